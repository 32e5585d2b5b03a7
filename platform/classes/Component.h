#pragma once

#include "platform/classes/Persistent.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace classes {

// A component operation that cannot be done, such as an invalid name.
class EComponentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a component is going through.
enum TComponentStateFlag : std::uint8_t {
    csLoading = 1,     // its properties are being read from a form file; `Loaded` ends this
    csDestroying = 2,  // its destructor runs
};

// A non-visual part of a form. Its owner (a form, or another component) keeps it in its list and
// frees it, last added first, when the owner itself is freed; a component freed earlier leaves its
// owner's list. Components are neither copied nor moved: the owner holds their addresses.
//
// Published: `Name` (kept in a form file's object header, not as a property) and `Tag` (0).
class TComponent : public TPersistent {
  public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const;

    const std::string& Name() const { return FName; }
    // Empty or an identifier (letters, digits and '_', not starting with a digit), as a form
    // file can hold it; anything else raises EComponentError.
    void SetName(std::string value);
    std::int32_t Tag() const { return FTag; }
    void SetTag(std::int32_t value) { FTag = value; }
    std::uint8_t ComponentState() const { return FComponentState; }

    // Called once a form file's values are all read, for every component the reading made (and
    // the root it read into); clears csLoading. Overrides run the inherited one.
    virtual void Loaded();
    // The component a form file nests this one in (a control's parent); none by default.
    virtual TComponent* GetParentComponent() const { return nullptr; }
    // Called by the form file reader before the properties are read: a control takes `parent` as
    // its parent when it can hold controls. Does nothing by default.
    virtual void SetParentComponent(TComponent* parent);

    const TPersistentClass& ClassType() const override { return ClassInfo; }
    static const TPersistentClass ClassInfo;

  protected:
    void SetComponentState(std::uint8_t state) { FComponentState = state; }

  private:
    friend class TFormReader;
    TComponent* FOwner;
    std::vector<TComponent*> FComponents;
    std::string FName;
    std::int32_t FTag = 0;
    std::uint8_t FComponentState = 0;
};

}  // namespace classes
