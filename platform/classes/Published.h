#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace classes {

class TComponent;

// The value of a published property as a form file keeps it.
using TPropValue = std::variant<bool, std::int64_t, std::string>;

// One published property: its name, its default, and how to read it from an instance.
struct TPropInfo {
    std::string_view Name;
    // A form file leaves a property out while it holds its default; a property without a default
    // (every string property) is always stored.
    std::optional<TPropValue> Default;
    TPropValue (*Get)(const TComponent&);
};

// Reads a published property of T through its public reader, for a TPropInfo table.
template <typename T, auto Reader>
TPropValue ReadProperty(const TComponent& component) {
    return TPropValue(std::invoke(Reader, static_cast<const T&>(component)));
}

// A component class as the form designer sees it: its name, its own published properties (those
// of `Parent` come before them), and how to make an instance for an owner.
struct TComponentClass {
    std::string_view ClassName;
    const TComponentClass* Parent;
    std::span<const TPropInfo> Published;
    TComponent* (*Create)(TComponent* owner);
};

// What a form file stores for `component`: every published property, inherited ones first, that
// has no default or holds a value other than its default, with that value. Events are bound to
// objects, not to names, so they are not stored.
std::vector<std::pair<std::string_view, TPropValue>> StoredProperties(const TComponent& component);

}  // namespace classes
