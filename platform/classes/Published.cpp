#include "classes/Published.h"

#include "classes/Component.h"

namespace classes {

namespace {

void AddStored(const TComponentClass& cls, const TComponent& component,
               std::vector<std::pair<std::string_view, TPropValue>>& stored) {
    if (cls.Parent) {
        AddStored(*cls.Parent, component, stored);
    }
    for (const TPropInfo& prop : cls.Published) {
        TPropValue value = prop.Get(component);
        if (!prop.Default || value != *prop.Default) {
            stored.emplace_back(prop.Name, std::move(value));
        }
    }
}

}  // namespace

std::vector<std::pair<std::string_view, TPropValue>> StoredProperties(const TComponent& component) {
    std::vector<std::pair<std::string_view, TPropValue>> stored;
    AddStored(component.ClassType(), component, stored);
    return stored;
}

}  // namespace classes
