// Expanding ranges and outlines from the 補助 menu: selected lines or all, one undo step, the
// guard.
#include "tests/support/TempDir.h"
#include "tests/ui/Window.h"

#include <QAction>

#include <gtest/gtest.h>

using verzano::Answer;
using verzano::test::Select;
using verzano::test::SetText;
using verzano::test::Window;
using verzano::ui::TMainForm1;

// Each case gets a window of its own, runs one command through its menu action and then undoes it.
// A partly selected line counts whole: offsets 6 to 9 cover only "x{1-" of the second line, yet it
// becomes x1 and x2 while its neighbours stay.
TEST(CompactForms, ActOnTheSelectedLinesOrAllAsOneUndoStep) {
    const struct {
        const char* name;
        QAction* TMainForm1::*item;
        const char* before;
        // A selection that ends at offset 6 of "{1-2}\n{3-4}\n" touches only the start of the
        // second line, so that line is left out.
        std::pair<int, int> selection;  // character offsets; equal for none
        const char* after;
    } cases[] = {
        {"expand all",
         &TMainForm1::Expand1,
         "第{01-03}回\n{A-B}\n",
         {0, 0},
         "第01回\n第02回\n第03回\nA\nB\n"},
        {"expand selected",
         &TMainForm1::Expand1,
         "{1-2}\nx{1-2}\n{1-2}",
         {6, 9},
         "{1-2}\nx1\nx2\n{1-2}"},
        {"selection ending at a line's start",
         &TMainForm1::Expand1,
         "{1-2}\n{3-4}\n",
         {0, 6},
         "1\n2\n{3-4}\n"},
        {"outline all",
         &TMainForm1::Outline1,
         "2027\n  企画\n    資料\n",
         {0, 0},
         "2027\n2027/企画\n2027/企画/資料\n"},
        {"outline selected", &TMainForm1::Outline1, "keep\na\n\tb\n", {5, 9}, "keep\na\na/b\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window window;
        verzano::ui::ListEditor& memo = *window->Memo1;
        SetText(memo, QString::fromUtf8(c.before));
        Select(memo, c.selection.first, c.selection.second);
        (window.form.get()->*c.item)->trigger();
        EXPECT_EQ(memo.toPlainText(), QString::fromUtf8(c.after));
        EXPECT_TRUE(memo.isModified());
        EXPECT_TRUE(window.dialogs.script.messages.empty());
        window->Undo1->trigger();
        EXPECT_EQ(memo.toPlainText(), QString::fromUtf8(c.before));
        // One undo must use up the whole history: the command adds a single step however many
        // lines it writes, and filling the editor beforehand adds none.
        EXPECT_FALSE(memo.isUndoAvailable());
    }
}

// Two ranges of 400 multiply to 400 × 400 = 160000 lines, enough for the command to ask before it
// writes.
TEST(CompactForms, ALargeExpansionAsksFirstAndNoLeavesTheList) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        Window window;
        SetText(*window->Memo1, "{1-400}/{1-400}\n");
        window.dialogs.script.answers.push_back(answer);
        window->Expand1->trigger();
        ASSERT_EQ(window.dialogs.script.questions.size(), 1u);
        EXPECT_NE(window.dialogs.script.questions[0].find("160000"), std::string::npos);
        // After No the editor still holds its one line; the final line break does not count as
        // another.
        EXPECT_EQ(window->Memo1->LineCount(), answer == Answer::Yes ? 160000 : 1);
        EXPECT_EQ(window->Memo1->isModified(), answer == Answer::Yes);
    }
}

// A brace group that is no range stays as literal text while the range beside it still expands,
// and the message names the group.
TEST(CompactForms, ProblemsAreReported) {
    Window window;
    SetText(*window->Memo1, "ok\n{abc}/{1-2}\n");
    window->Expand1->trigger();
    EXPECT_EQ(window->Memo1->toPlainText(), "ok\n{abc}/1\n{abc}/2\n");
    ASSERT_EQ(window.dialogs.script.messages.size(), 1u);
    EXPECT_NE(window.dialogs.script.messages[0].find("{abc}"), std::string::npos);

    Window outline;
    // The second line sets a step of two spaces, and three spaces on the third fit no level.
    // Unlike the expansion above, the outline is then left whole, its valid lines included.
    SetText(*outline->Memo1, "a\n  b\n   c\n");
    outline->Outline1->trigger();
    EXPECT_EQ(outline->Memo1->toPlainText(), "a\n  b\n   c\n");  // nothing changes
    EXPECT_FALSE(outline->Memo1->isModified());
    ASSERT_EQ(outline.dialogs.script.messages.size(), 1u);
    EXPECT_NE(outline.dialogs.script.messages[0].find("   c"), std::string::npos);
}

TEST(CompactForms, TheCollectionWithOptionsAsksThemFirst) {
    verzano::test::TempDir dir;
    dir.MakeDirs("T/A/a1");
    dir.MakeDirs("T/.hidden");
    Window window;
    window.dialogs.collectOptions.push_back(std::nullopt);  // cancelled: nothing happens
    window->CollectOptions1->trigger();
    EXPECT_TRUE(window->Memo1->IsEmpty());

    // With these options the result is /A alone: neither a1, one level further down, nor .hidden
    // is listed.
    window.dialogs.collectOptions.push_back(verzano::CollectOptions{1, true, {}});
    window.dialogs.script.folders.push_back(dir / "T");
    window->CollectOptions1->trigger();
    EXPECT_EQ(window->Memo1->toPlainText(), "/A");
    EXPECT_TRUE(window->Memo1->isModified());
}
