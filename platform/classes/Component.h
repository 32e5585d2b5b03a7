#pragma once

#include "classes/Published.h"

#include <vector>

namespace classes {

// The root of the objects that send events (`Sender`).
class TObject {
  public:
    virtual ~TObject() = default;
};

// A non-visual part of a form. Its owner (a form, or another component) keeps it in its list and
// frees it, last added first, when the owner itself is freed; a component freed earlier leaves its
// owner's list. Components are neither copied nor moved: the owner holds their addresses.
class TComponent : public TObject {
  public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const;

    // The class of this instance, for the designer and the form file.
    virtual const TComponentClass& ClassType() const { return ClassInfo; }
    static const TComponentClass ClassInfo;

  private:
    TComponent* FOwner;
    std::vector<TComponent*> FComponents;
};

}  // namespace classes
