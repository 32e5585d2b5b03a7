#pragma once

#include "platform/classes/Published.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace classes {

// The form designer's component palette: pages of component classes, filled by the `Register`
// functions of component units.

// Adds `classes` to the page `page` (made when new), after the classes already on it.
void RegisterComponents(std::string_view page,
                        std::initializer_list<const TComponentClass*> classes);

// The classes on `page` in the order they were registered; none for an unknown page.
std::vector<const TComponentClass*> PaletteClasses(std::string_view page);

// The registered class named `name` (on any page), for the form file reader; null when none is.
const TComponentClass* FindComponentClass(std::string_view name);

}  // namespace classes
