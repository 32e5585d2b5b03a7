#pragma once

#include "platform/classes/Event.h"
#include "platform/classes/Published.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace classes {

// The root of the objects that send events (`Sender`).
class TObject {
  public:
    virtual ~TObject() = default;
};

// The plain change and click event: who sent it.
using TNotifyEvent = TEvent<void(TObject* Sender)>;

// A value conversion that cannot be made, such as assigning one kind of object to another.
class EConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An object whose state can be copied from another object (`Assign`) and kept in a form file
// through its published properties.
//
// `Dest.Assign(Source)` lets the destination copy what it knows; what it does not know it hands
// to `Source.AssignTo(Dest)`, and when neither side knows the other the standard assignment error
// is raised: "Cannot assign a TFont to a TShineBtnColors", with "nil" for a missing source.
class TPersistent : public TObject {
  public:
    virtual void Assign(const TPersistent* Source);

    // The class of this instance, for the designer, the form file and the assignment error.
    virtual const TPersistentClass& ClassType() const { return ClassInfo; }
    std::string_view ClassName() const { return ClassType().ClassName; }
    // Whether this instance is of `cls` or of a class derived from it.
    bool InheritsFrom(const TPersistentClass& cls) const;
    static const TPersistentClass ClassInfo;

  protected:
    virtual void AssignTo(TPersistent* Dest) const;
    [[noreturn]] void AssignError(const TPersistent* Source) const;
};

}  // namespace classes
