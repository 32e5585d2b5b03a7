/*
 * Looks up published properties and collects the values that a form stores, walking the class
 * descriptors through their Parent links.
 */
#include "platform/classes/Published.h"

#include "platform/classes/Persistent.h"

namespace classes {

namespace {

void AddStored(const TPersistentClass& cls, const TPersistent& object,
               std::vector<std::pair<std::string_view, TPropValue>>& stored) {
    // Recursing before the loop puts the root class's properties first.
    if (cls.Parent) {
        AddStored(*cls.Parent, object, stored);
    }
    for (const TPropInfo& prop : cls.Published) {
        // The kind is tested first because a pkObject entry may have a null Get.
        if (prop.Kind != TPropKind::pkObject && IsStoredProperty(prop, object)) {
            stored.emplace_back(prop.Name, prop.Get(object));
        }
    }
}

}  // namespace

const TPropInfo* FindProperty(const TPersistentClass& cls, std::string_view name) {
    // The search runs from the derived class upwards, so a republished property hides the parent's
    // entry of that name.
    for (const TPersistentClass* c = &cls; c; c = c->Parent) {
        for (const TPropInfo& prop : c->Published) {
            if (prop.Name == name) {
                return &prop;
            }
        }
    }
    return nullptr;
}

bool IsStoredProperty(const TPropInfo& prop, const TPersistent& object) {
    if (prop.Stored && !prop.Stored(object)) {
        return false;
    }
    return !prop.Default || prop.Get(object) != *prop.Default;
}

std::vector<std::pair<std::string_view, TPropValue>> StoredProperties(const TPersistent& object) {
    std::vector<std::pair<std::string_view, TPropValue>> stored;
    AddStored(object.ClassType(), object, stored);
    return stored;
}

}  // namespace classes
