/*
 * Keeps the ownership tree: a component enters its owner's list when constructed and leaves it
 * when destroyed, and an owner destroys what is still on its list. `FOwner` is set exactly while
 * the component is on that list, and both ways of destruction rely on this.
 */
#include "platform/classes/Component.h"

#include <algorithm>

namespace classes {

namespace {

const TPropInfo kComponentProperties[] = {
    {"Tag", TPropValue(std::int64_t{0}), ReadProperty<TComponent, &TComponent::Tag>,
     WriteProperty<TComponent, &TComponent::SetTag>},
};

}  // namespace

const TPersistentClass TComponent::ClassInfo{
    "TComponent", &TPersistent::ClassInfo, kComponentProperties,
    [](TComponent* owner) { return new TComponent(owner); }};

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
    if (FOwner) {
        FOwner->FComponents.push_back(this);
    }
}

TComponent::~TComponent() {
    FComponentState |= csDestroying;
    // Each one is taken off the list before it is freed, so its own destructor finds nothing of
    // itself left to remove.
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        FComponents.pop_back();
        // Cleared so that the destructor called next skips the search in this list, where it no
        // longer stands.
        last->FOwner = nullptr;
        delete last;
    }
    if (FOwner) {
        auto& siblings = FOwner->FComponents;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
}

TComponent* TComponent::Components(int index) const {
    // A negative index becomes a huge one in the cast, so `at` throws for it as for one past the
    // end.
    return FComponents.at(static_cast<std::size_t>(index));
}

void TComponent::SetName(std::string value) {
    const auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    // Checked in full before the assignment, so a refused name leaves the old one in place. "a1"
    // passes and "1a" does not; an empty name passes since the loop has nothing to look at.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!letter(value[i]) && !(i > 0 && value[i] >= '0' && value[i] <= '9')) {
            throw EComponentError("'" + value + "' is not a valid component name");
        }
    }
    FName = std::move(value);
}

void TComponent::Loaded() {
    FComponentState &= ~csLoading;
}

void TComponent::SetParentComponent(TComponent*) {}

}  // namespace classes
