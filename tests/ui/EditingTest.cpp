// Typing in the editor: the line display, the creation button, and the edit commands.
#include "tests/ui/Window.h"
#include "ui/StatusBar.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using verzano::test::Select;
using verzano::test::SetText;
using verzano::test::Window;
using verzano::ui::TextPosition;

// Drives the editor by keys, actions and tool buttons, then reads back the text, the status panel,
// the enabled states and the clipboard. Each test builds its own window, but the clipboard is
// shared by the whole process, so a test fills it before relying on what it holds. Most checks
// follow the action directly, so the window must update within the call; only the paste state at
// start needs the event loop.
TEST(LineDisplay, ShowsTheSelectionStartLineAndTheLineCount) {
    const struct {
        const char* text;
        int anchor;
        int position;
        // Line of the selection's start, counted from one, then the line count. A final line break
        // opens no counted line, so the first number can exceed the second.
        const char* shown;
    } cases[] = {
        {"a\nb\n", 4, 4, "3 / 2"},  // the caret after the final line break
        {"a\nb\n", 1, 1, "1 / 2"},
        {"a\nb", 3, 3, "2 / 2"},
        {"\n\n", 1, 1, "2 / 2"},
        // From line 5 back up to line 2, and the other way round.
        {"1\n2\n3\n4\n5\n6", 9, 3, "2 / 6"},
        {"1\n2\n3\n4\n5\n6", 3, 9, "2 / 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Window window;
        SetText(*window->Memo1, c.text);
        Select(*window->Memo1, c.anchor, c.position);
        EXPECT_EQ(window->StatusBar1->PanelText(1), c.shown);
    }
}

TEST(LineDisplay, AnEmptiedEditorShowsLineOneOfNone) {
    Window window;
    EXPECT_EQ(window->StatusBar1->PanelText(1), "0 / 0");
    QTest::keyClicks(window->Memo1, "x");
    EXPECT_EQ(window->StatusBar1->PanelText(1), "1 / 1");
    QTest::keyClick(window->Memo1, Qt::Key_Backspace);
    // The text is as empty as at the start, yet the display differs: "0 / 0" holds only until the
    // first edit.
    EXPECT_EQ(window->StatusBar1->PanelText(1), "1 / 0");
}

TEST(CreationButton, IsEnabledExactlyWhenTheTextIsNotEmpty) {
    Window window;
    verzano::ui::ListEditor& memo = *window->Memo1;
    const struct {
        const char* text;
        bool enabled;
    } cases[] = {{" ", true}, {"\n", true}, {"", false}, {"name", true}, {"", false}};
    // One window serves all cases, so each empty text follows a filled one and must switch the
    // button off again.
    for (const auto& c : cases) {
        SetText(memo, c.text);
        EXPECT_EQ(window->BitBtn1->isEnabled(), c.enabled) << '"' << c.text << '"';
    }
    QTest::keyClicks(&memo, "ab");
    EXPECT_TRUE(window->BitBtn1->isEnabled());
    QTest::keyClick(&memo, Qt::Key_Backspace);
    // The first Backspace leaves "a"; only this one empties the text.
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_FALSE(window->BitBtn1->isEnabled());
}

TEST(EditCommands, DeleteTakesTheSelectionOrTheNextCharacterAndNeverTheClipboard) {
    Window window;
    verzano::ui::ListEditor& memo = *window->Memo1;
    // A known text, so that a delete which went through the clipboard would show.
    QGuiApplication::clipboard()->setText("kept");
    SetText(memo, "abcdef");

    Select(memo, 1, 3);
    window->L1->trigger();
    EXPECT_EQ(memo.toPlainText(), "adef");

    // Offset 2 in "adef" lies before "e", which goes while the caret stays.
    Select(memo, 2, 2);  // no selection: the character after the caret goes
    window->L1->trigger();
    EXPECT_EQ(memo.toPlainText(), "adf");
    EXPECT_EQ(memo.Caret(), (TextPosition{0, 2}));

    Select(memo, 3, 3);  // at the end there is nothing after the caret
    window->L1->trigger();
    EXPECT_EQ(memo.toPlainText(), "adf");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");

    // The delete at the end changed nothing and left no undo step, so this brings back "e".
    window->Undo1->trigger();
    EXPECT_EQ(memo.toPlainText(), "adef");

    // The Del key in the editor does the same.
    Select(memo, 0, 0);
    QTest::keyClick(&memo, Qt::Key_Delete);
    EXPECT_EQ(memo.toPlainText(), "def");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST(EditCommands, CutAndCopyNeedASelectionPasteNeedsClipboardText) {
    Window window;
    verzano::ui::ListEditor& memo = *window->Memo1;
    SetText(memo, "one two");
    for (QObject* client :
         {static_cast<QObject*>(window->Cut1), static_cast<QObject*>(window->Copy1)}) {
        EXPECT_FALSE(qobject_cast<QAction*>(client)->isEnabled());
    }
    EXPECT_FALSE(window->ToolButton3->isEnabled());

    Select(memo, 0, 3);
    EXPECT_TRUE(window->Cut1->isEnabled());
    EXPECT_TRUE(window->Copy1->isEnabled());
    EXPECT_TRUE(window->ToolButton4->isEnabled());
    window->Cut1->trigger();
    EXPECT_EQ(memo.toPlainText(), " two");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "one");
    // Cutting took the selected text away, and with it the selection that copying needs.
    EXPECT_FALSE(window->Copy1->isEnabled());

    EXPECT_TRUE(window->Paste1->isEnabled());
    // The end of " two", so the pasted "one" is appended.
    Select(memo, 4, 4);
    window->ToolButton5->click();
    EXPECT_EQ(memo.toPlainText(), " twoone");

    // The clipboard takes ownership of the object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);  // nothing that is text
    EXPECT_FALSE(window->Paste1->isEnabled());
    EXPECT_FALSE(window->ToolButton5->isEnabled());
    QGuiApplication::clipboard()->setText("x");
    EXPECT_TRUE(window->Paste1->isEnabled());
}

TEST(EditCommands, SelectAllAndUndoActOnTheEditor) {
    Window window;
    verzano::ui::ListEditor& memo = *window->Memo1;
    QTest::keyClicks(&memo, "abc");
    window->SelectAll1->trigger();
    EXPECT_EQ(memo.SelectedText(), "abc");
    // A single undo removes all three letters: typing in a row forms one step, and selecting adds
    // none.
    window->ToolButton7->click();
    EXPECT_EQ(memo.toPlainText(), "");
}

// A new window learns what the clipboard holds once its event loop runs.
TEST(EditCommands, PasteAtStartFollowsWhatTheClipboardHolds) {
    // Trying both contents keeps a fixed default from passing.
    for (const bool text : {true, false}) {
        if (text) {
            QGuiApplication::clipboard()->setText("held");
        } else {
            QGuiApplication::clipboard()->setMimeData(new QMimeData);
        }
        Window window;
        QCoreApplication::processEvents();
        EXPECT_EQ(window->EditPaste1->isEnabled(), text);
        EXPECT_EQ(window->ToolButton5->isEnabled(), text);
    }
}
