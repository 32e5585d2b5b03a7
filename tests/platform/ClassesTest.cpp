/*
 * Checks how components are owned and freed, how a typed event calls a bound method, and how the
 * palette gathers classes by page. Each Piece writes its name to the shared list "freed" as its
 * destructor starts, which makes the order of destruction visible; the list outlives a test, so it
 * is cleared first.
 */
#include "platform/classes/Component.h"
#include "platform/classes/Event.h"
#include "platform/classes/Palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> freed;

struct Piece : classes::TComponent {
    std::string name;
    Piece(classes::TComponent* owner, std::string n) : TComponent(owner), name(std::move(n)) {}
    ~Piece() override { freed.push_back(name); }
};

struct Listener {
    std::vector<std::string> heard;
    int Heard(classes::TObject* sender, const std::string& what, bool& answer) {
        heard.push_back(what + (sender ? " from someone" : ""));
        answer = true;
        return static_cast<int>(heard.size());
    }
};

}  // namespace

TEST(Component, OwnerFreesItsComponentsLastFirst) {
    freed.clear();
    {
        Piece form(nullptr, "form");
        new Piece(&form, "a");
        auto* b = new Piece(&form, "b");
        new Piece(b, "b.inner");
        auto* c = new Piece(&form, "c");
        delete c;  // leaves its owner's list
        EXPECT_EQ(form.ComponentCount(), 2);
        EXPECT_EQ(form.Components(1), b);
        EXPECT_EQ(b->Owner(), &form);
    }
    // c was deleted by hand. The form's own destructor body runs before its base class frees what
    // the form owns, so "form" precedes b; b then frees b.inner before a's turn comes.
    EXPECT_EQ(freed, (std::vector<std::string>{"c", "form", "b", "b.inner", "a"}));
}

TEST(Event, CallsTheBoundMethodOfItsObject) {
    using Event = classes::TEvent<int(classes::TObject*, const std::string&, bool&)>;
    Event event;
    EXPECT_FALSE(event.Assigned());
    Listener first;
    Listener second;
    event = Event::Bind<&Listener::Heard>(&second);
    ASSERT_TRUE(event.Assigned());
    classes::TComponent sender(nullptr);
    bool answer = false;
    // The result is the listener's count of calls so far, here its first.
    EXPECT_EQ(event(&sender, "ping", answer), 1);
    EXPECT_TRUE(answer);
    EXPECT_TRUE(first.heard.empty());
    EXPECT_EQ(second.heard, std::vector<std::string>{"ping from someone"});
}

TEST(Palette, KeepsPagesAndTheirOrder) {
    classes::RegisterComponents("Test page", {&classes::TComponent::ClassInfo});
    classes::RegisterComponents("Other page", {});
    classes::RegisterComponents("Test page", {&classes::TComponent::ClassInfo});
    // Registering a page again adds to it, and the same class is listed twice.
    EXPECT_EQ(classes::PaletteClasses("Test page").size(), 2u);
    EXPECT_TRUE(classes::PaletteClasses("Other page").empty());
    EXPECT_TRUE(classes::PaletteClasses("Unknown").empty());
}
