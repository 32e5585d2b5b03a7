#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace classes {

class TPersistent;
class TComponent;

// The value of a published property as a form file keeps it. Enumerations, sets and colours are
// integers here; their names come from the property's idents.
using TPropValue = std::variant<bool, std::int64_t, std::string>;

// A name for an integer value: the members of an enumeration, the bits of a set, named colours.
struct TIdent {
    std::int64_t Value;
    std::string_view Name;
};

enum class TPropKind : std::uint8_t {
    pkValue,   // a Boolean, integer, string or enumeration (an integer written by its ident)
    pkSet,     // an integer whose bits are the idents' values, written as [name, name]
    pkObject,  // an owned sub-object; its own published properties are stored as Name.Sub
    pkBinary,  // a string of bytes, written as hexadecimal data
};

// One published property: its name, its default, and how to read and write it on an instance.
struct TPropInfo {
    std::string_view Name;
    // A form file leaves a property out while it holds its default; a property without a default
    // (every string property) is always stored.
    std::optional<TPropValue> Default;
    TPropValue (*Get)(const TPersistent&);
    // Null for properties a form file cannot set and for sub-objects.
    void (*Set)(TPersistent&, const TPropValue&) = nullptr;
    TPropKind Kind = TPropKind::pkValue;
    // Names of integer values: an enumeration's members must all be here; a colour may have one.
    std::span<const TIdent> Idents = {};
    // pkObject: the owned sub-object of an instance.
    TPersistent* (*Object)(TPersistent&) = nullptr;
    // When set, the property is stored only where this holds (besides differing from its default).
    bool (*Stored)(const TPersistent&) = nullptr;
};

// Reads a published property of T through its public reader, for a TPropInfo table. Enumerations
// and other integral values become integers.
template <typename T, auto Reader>
TPropValue ReadProperty(const TPersistent& object) {
    const auto value = std::invoke(Reader, static_cast<const T&>(object));
    using V = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<V, bool> || std::is_convertible_v<V, std::string>) {
        return TPropValue(value);
    } else {
        return TPropValue(static_cast<std::int64_t>(value));
    }
}

namespace detail {
template <typename M>
struct SetterArg;
template <typename C, typename A>
struct SetterArg<void (C::*)(A)> {
    using type = std::decay_t<A>;
};
}  // namespace detail

// Writes a published property of T through its setter (a member taking one value).
template <typename T, auto Setter>
void WriteProperty(TPersistent& object, const TPropValue& value) {
    using A = typename detail::SetterArg<decltype(Setter)>::type;
    T& target = static_cast<T&>(object);
    if constexpr (std::is_same_v<A, bool>) {
        std::invoke(Setter, target, std::get<bool>(value));
    } else if constexpr (std::is_same_v<A, std::string>) {
        std::invoke(Setter, target, std::get<std::string>(value));
    } else {
        std::invoke(Setter, target, static_cast<A>(std::get<std::int64_t>(value)));
    }
}

// The owned sub-object that T's `Reader` returns, for a pkObject property.
template <typename T, auto Reader>
TPersistent* SubObject(TPersistent& object) {
    return std::invoke(Reader, static_cast<T&>(object));
}

// A class as the form designer sees it: its name, its own published properties (those of
// `Parent` come before them), and, for components, how to make an instance for an owner.
struct TPersistentClass {
    std::string_view ClassName;
    const TPersistentClass* Parent;
    std::span<const TPropInfo> Published;
    TComponent* (*Create)(TComponent* owner);
};
using TComponentClass = TPersistentClass;

// The published property `name` of `cls` or of one of its parents; null when there is none.
const TPropInfo* FindProperty(const TPersistentClass& cls, std::string_view name);

// Whether a form file stores the value property `prop` of `object`: its stored rule holds and it
// has no default or a value other than its default.
bool IsStoredProperty(const TPropInfo& prop, const TPersistent& object);

// What a form file stores for `object`'s own value properties: every published property,
// inherited ones first, that IsStoredProperty accepts, with its value. Sub-objects are stored
// with their own properties (see FormFile.h). Events are bound to objects, not to names, so they
// are not stored.
std::vector<std::pair<std::string_view, TPropValue>> StoredProperties(const TPersistent& object);

}  // namespace classes
