#include "classes/Component.h"

#include <algorithm>

namespace classes {

const TComponentClass TComponent::ClassInfo{
    "TComponent", nullptr, {}, [](TComponent* owner) { return new TComponent(owner); }};

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
    if (FOwner) {
        FOwner->FComponents.push_back(this);
    }
}

TComponent::~TComponent() {
    // Each one is taken off the list before it is freed, so its own destructor finds nothing of
    // itself left to remove.
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        FComponents.pop_back();
        last->FOwner = nullptr;
        delete last;
    }
    if (FOwner) {
        auto& siblings = FOwner->FComponents;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
}

TComponent* TComponent::Components(int index) const {
    return FComponents.at(static_cast<std::size_t>(index));
}

}  // namespace classes
