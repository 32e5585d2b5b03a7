/*
 * Implements assignment with a fallback to the source, the error when neither side can copy, and
 * the class test.
 */
#include "platform/classes/Persistent.h"

namespace classes {

const TPersistentClass TPersistent::ClassInfo{"TPersistent", nullptr, {}, nullptr};

void TPersistent::Assign(const TPersistent* Source) {
    if (!Source) {
        // Throws, so the null source is never dereferenced below.
        AssignError(nullptr);
    }
    Source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* Dest) const {
    Dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent* Source) const {
    const std::string source = Source ? std::string(Source->ClassName()) : "nil";
    throw EConvertError("Cannot assign a " + source + " to a " + std::string(ClassName()));
}

// Compares descriptor addresses, not names, so each class needs its own ClassInfo returned by
// ClassType.
bool TPersistent::InheritsFrom(const TPersistentClass& cls) const {
    for (const TPersistentClass* c = &ClassType(); c; c = c->Parent) {
        if (c == &cls) {
            return true;
        }
    }
    return false;
}

}  // namespace classes
