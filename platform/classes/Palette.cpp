/*
 * Keeps a program-wide list of named pages of component classes, filled by registration and
 * searched by page or class name.
 */
#include "platform/classes/Palette.h"

#include <string>
#include <utility>

namespace classes {

namespace {

using Page = std::pair<std::string, std::vector<const TComponentClass*>>;

// Built on the first call, so classes can be registered during static initialisation in whatever
// order the units start.
std::vector<Page>& Pages() {
    static std::vector<Page> pages;
    return pages;
}

}  // namespace

void RegisterComponents(std::string_view page,
                        std::initializer_list<const TComponentClass*> classes) {
    std::vector<Page>& pages = Pages();
    auto it = pages.begin();
    while (it != pages.end() && it->first != page) {
        ++it;
    }
    if (it == pages.end()) {
        // Inserting may move the pages, so `it` takes the returned iterator.
        it = pages.insert(it, Page(std::string(page), {}));
    }
    it->second.insert(it->second.end(), classes.begin(), classes.end());
}

std::vector<const TComponentClass*> PaletteClasses(std::string_view page) {
    for (const Page& p : Pages()) {
        if (p.first == page) {
            return p.second;
        }
    }
    return {};
}

// Matching is exact; on duplicate names the earliest page wins.
const TComponentClass* FindComponentClass(std::string_view name) {
    for (const Page& p : Pages()) {
        for (const TComponentClass* cls : p.second) {
            if (cls->ClassName == name) {
                return cls;
            }
        }
    }
    return nullptr;
}

}  // namespace classes
