// The list editor on its own: keys, mouse, undo, clipboard and input method, against the text and
// caret they leave.
#include "engine/FolderList.h"
#include "ui/ListEditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using verzano::FolderList;
using verzano::ui::ListEditor;
using verzano::ui::TextPosition;

namespace {

// An editor with the window's font and size, holding a loaded text.
struct Editor {
    // Font and size are set before the text is loaded, so rows, page size and the points from Over
    // are all measured with the same metrics.
    explicit Editor(const char* text = "") {
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(12);
        editor.setFont(font);
        editor.resize(300, 200);
        Load(QString::fromUtf8(text));
    }
    void Load(const QString& text) {
        FolderList lines(text.toStdString());
        // The flag is read into a variable first because the next call moves the list away. It has
        // to travel separately, since "a\n" and "a" both hold the one line "a" and differ only in
        // the final break.
        const bool finalBreak = lines.EndsWithBreak();
        editor.SetLines(std::move(lines), finalBreak);
    }
    // The point in the viewport over `column` of `row` (the first rows, not scrolled).
    QPoint Over(int row, int column) const {
        const QString text = QString::fromStdString(std::string(editor.Lines().Line(row)));
        const QFontMetrics metrics = editor.fontMetrics();
        // The point lies one pixel right of the column's left edge and halfway down the row. For
        // column 3 of "second line" that is the fixed offset, the width of "sec" and 1, which is
        // nearer to column 3 than to column 4.
        return {4 + metrics.horizontalAdvance(text.left(column)) + 1,
                4 + row * metrics.lineSpacing() + metrics.lineSpacing() / 2};
    }
    ListEditor editor;
};

// The defaults let a table write just {Qt::Key_Return}. Once `typed` is set, Press ignores the key
// and the modifiers.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* typed = nullptr;  // typed text instead of a key
};

// Keys are delivered one after another and each is handled before the next is sent, so a later key
// acts on the selection and caret that the earlier ones left.
void Press(ListEditor& editor, const std::vector<Key>& keys) {
    for (const Key& k : keys) {
        if (k.typed) {
            // QTest types Latin-1 only; a key with text is what a keyboard sends for the rest.
            for (const QChar ch : QString::fromUtf8(k.typed)) {
                // One event is sent per UTF-16 unit. A character outside the basic plane would
                // arrive as two halves, so the typed texts should stay within it.
                QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QCoreApplication::sendEvent(&editor, &key);
            }
        } else {
            QTest::keyClick(&editor, k.key, k.modifiers);
        }
    }
}

// The unknown key only fills the first field; the text decides what is sent.
Key Typed(const char* text) {
    return {Qt::Key_unknown, Qt::NoModifier, text};
}

}  // namespace

// Each case starts from a bare caret, presses its keys and compares text, caret and selection.
// Several end by typing a letter, which makes the caret's place visible in the text as well: in
// "Up and Down keep to their column" the caret goes from column 3 to the end of the short row "x"
// and back to column 3, so the underscore lands in "abc_d".
TEST(ListEditor, KeysEditTheTextAndMoveTheCaret) {
    const auto shift = Qt::ShiftModifier;
    const auto ctrl = Qt::ControlModifier;
    const struct {
        const char* name;
        const char* before;
        // Line and column count from 0. After a final break the caret can stand one row past the
        // last line, so {1, 0} is a valid place in "a\n".
        TextPosition caret;
        // Selections are made with Shift keys inside the case itself. From {0, 1} in "ab\ncd\nef",
        // Shift+Down reaches {1, 1}, and Delete then removes "b\nc" and joins the rest to "ad".
        std::vector<Key> keys;
        const char* after;
        // For word deletion the caret shows where the removed part began: Ctrl+Backspace at column
        // 8 of "alpha beta" takes only "be" and leaves the caret at 6.
        TextPosition caretAfter;
    } cases[] = {
        {"typing into an empty text", "", {0, 0}, {Typed("ab")}, "ab", {0, 2}},
        {"typing Japanese", "", {0, 0}, {Typed("資料"), {Qt::Key_Backspace}}, "資", {0, 1}},
        {"Enter splits the line", "abcd", {0, 2}, {{Qt::Key_Return}}, "ab\ncd", {1, 0}},
        {"Enter at the end makes a final break", "a", {0, 1}, {{Qt::Key_Enter}}, "a\n", {1, 0}},
        {"Backspace at a line start joins",
         "ab\ncd",
         {1, 0},
         {{Qt::Key_Backspace}},
         "abcd",
         {0, 2}},
        {"Backspace at the start does nothing", "ab", {0, 0}, {{Qt::Key_Backspace}}, "ab", {0, 0}},
        {"Backspace takes the final break", "a\n", {1, 0}, {{Qt::Key_Backspace}}, "a", {0, 1}},
        {"Delete at a line end joins", "ab\ncd", {0, 2}, {{Qt::Key_Delete}}, "abcd", {0, 2}},
        {"Delete at the end does nothing", "ab\n", {1, 0}, {{Qt::Key_Delete}}, "ab\n", {1, 0}},
        {"Tab moves the focus and types nothing", "ab", {0, 1}, {{Qt::Key_Tab}}, "ab", {0, 1}},
        {"Shift+Tab types nothing", "ab", {0, 1}, {{Qt::Key_Backtab, shift}}, "ab", {0, 1}},
        {"Ctrl+Backspace deletes the word before",
         "alpha beta",
         {0, 10},
         {{Qt::Key_Backspace, ctrl}},
         "alpha ",
         {0, 6}},
        {"Ctrl+Backspace inside a word deletes its start",
         "alpha beta",
         {0, 8},
         {{Qt::Key_Backspace, ctrl}},
         "alpha ta",
         {0, 6}},
        {"Ctrl+Backspace at a line start joins",
         "ab\ncd",
         {1, 0},
         {{Qt::Key_Backspace, ctrl}},
         "abcd",
         {0, 2}},
        {"Ctrl+Delete deletes the word after",
         "alpha beta",
         {0, 0},
         {{Qt::Key_Delete, ctrl}},
         "beta",
         {0, 0}},
        {"Ctrl+Delete inside a word deletes its end",
         "alpha beta",
         {0, 2},
         {{Qt::Key_Delete, ctrl}},
         "albeta",
         {0, 2}},
        {"Ctrl+Delete at a line end joins",
         "ab\ncd",
         {0, 2},
         {{Qt::Key_Delete, ctrl}},
         "abcd",
         {0, 2}},
        {"Ctrl+Backspace takes a selection only",
         "alpha beta",
         {0, 10},
         {{Qt::Key_Left, shift}, {Qt::Key_Backspace, ctrl}},
         "alpha bet",
         {0, 9}},
        {"typing replaces a selection",
         "abcd",
         {0, 1},
         {{Qt::Key_Right, shift}, {Qt::Key_Right, shift}, Typed("X")},
         "aXd",
         {0, 2}},
        {"Shift+Down and Delete across lines",
         "ab\ncd\nef",
         {0, 1},
         {{Qt::Key_Down, shift}, {Qt::Key_Delete}},
         "ad\nef",
         {0, 1}},
        {"Shift+End and Backspace",
         "abc\nd",
         {0, 1},
         {{Qt::Key_End, shift}, {Qt::Key_Backspace}},
         "a\nd",
         {0, 1}},
        {"Shift+Home", "abc", {0, 2}, {{Qt::Key_Home, shift}, Typed("x")}, "xc", {0, 1}},
        {"Ctrl+End goes past the final break",
         "a\nb\n",
         {0, 0},
         {{Qt::Key_End, ctrl}, Typed("c")},
         "a\nb\nc",
         {2, 1}},
        {"Ctrl+Shift+Home selects to the start",
         "ab\ncd",
         {1, 1},
         {{Qt::Key_Home, ctrl | shift}, Typed("x")},
         "xd",
         {0, 1}},
        {"Left at a line start goes to the line above",
         "ab\ncd",
         {1, 0},
         {{Qt::Key_Left}, Typed("x")},
         "abx\ncd",
         {0, 3}},
        {"Right with a selection goes to its end",
         "abcd",
         {0, 3},
         {{Qt::Key_Left, shift}, {Qt::Key_Left, shift}, {Qt::Key_Right}, Typed("x")},
         "abcxd",
         {0, 4}},
        {"Up and Down keep to their column",
         "abcd\nx\nabcd",
         {0, 3},
         {{Qt::Key_Down}, {Qt::Key_Down}, Typed("_")},
         "abcd\nx\nabc_d",
         {2, 4}},
        {"Down on the last row goes nowhere", "ab", {0, 1}, {{Qt::Key_Down}}, "ab", {0, 1}},
        {"Ctrl+A then typing replaces everything",
         "a\nb\n",
         {1, 0},
         {{Qt::Key_A, ctrl}, Typed("z")},
         "z",
         {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh editor per case keeps the undo history, the selection and the column remembered
        // by Up and Down from leaking into the next one.
        Editor e(c.before);
        // Equal ends set the caret without selecting anything.
        e.editor.SetSelection(c.caret, c.caret);
        Press(e.editor, c.keys);
        EXPECT_EQ(e.editor.toPlainText(), QString::fromUtf8(c.after));
        EXPECT_EQ(e.editor.Caret(), c.caretAfter);
        // Cases that made a selection must have used it up or dropped it by their last key.
        EXPECT_FALSE(e.editor.HasSelection());
    }
}

// A page key moves by one row less than a page, so one row stays in sight from one page to the
// next. With Shift the anchor stays at page - 1 while the caret goes on to twice that.
TEST(ListEditor, PageKeysMoveByTheVisibleRows) {
    QString text;
    for (int i = 0; i < 100; ++i) {
        text += QString::number(i) + u'\n';
    }
    Editor e;
    e.Load(text);
    const int page = e.editor.verticalScrollBar()->pageStep();
    // With a page of one row the expected move would be 0 and the checks below would prove
    // nothing.
    ASSERT_GT(page, 2);
    QTest::keyClick(&e.editor, Qt::Key_PageDown);
    EXPECT_EQ(e.editor.Caret().line, page - 1);
    QTest::keyClick(&e.editor, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(e.editor.Caret().line, 2 * (page - 1));
    EXPECT_EQ(e.editor.Anchor().line, page - 1);
    // The caret is kept in view.
    const int top = e.editor.verticalScrollBar()->value();
    EXPECT_LE(top, e.editor.Caret().line);
    // The rows in view run from `top` to top + page - 1, so the caret's row must be strictly below
    // the sum.
    EXPECT_LT(e.editor.Caret().line, top + page);
}

// The scroll bars come and go as the text changes: each shows only while the text overflows that
// way.
TEST(ListEditor, ScrollBarsShowOnlyWhileTheTextOverflows) {
    QString tall;
    for (int i = 0; i < 100; ++i) {
        tall += QString::number(i) + u'\n';
    }
    const QString wide(400, u'あ');
    const struct {
        QString text;
        bool vertical;
        bool horizontal;
    } cases[] = {
        {QString(), false, false}, {QStringLiteral("a\nb\n"), false, false},
        {tall, true, false},       {wide, false, true},
        {tall + wide, true, true}, {QString(), false, false},
    };
    // One editor serves all the cases on purpose: a bar shown for one text has to disappear again
    // for the next, as in the step from both bars to the empty text.
    Editor e;
    for (const auto& c : cases) {
        e.Load(c.text);
        // Updates that were posted rather than made at once are delivered here, before the bars
        // are looked at.
        QCoreApplication::sendPostedEvents();
        SCOPED_TRACE(c.text.left(20).toStdString());
        // The editor is never shown in this test, so isVisible would be false for both bars.
        // isVisibleTo tells whether a bar would appear along with the editor.
        EXPECT_EQ(e.editor.verticalScrollBar()->isVisibleTo(&e.editor), c.vertical);
        EXPECT_EQ(e.editor.horizontalScrollBar()->isVisibleTo(&e.editor), c.horizontal);
    }
    // The last row, the wide one, is brought into view above the horizontal bar.
    e.Load(tall + wide);
    QCoreApplication::sendPostedEvents();
    QTest::keyClick(&e.editor, Qt::Key_End, Qt::ControlModifier);
    const QScrollBar& vertical = *e.editor.verticalScrollBar();
    // The tall text fills rows 0 to 99 and ends with a break, so the wide line is row 100.
    EXPECT_EQ(e.editor.Caret().line, 100);
    EXPECT_EQ(vertical.value(), vertical.maximum());
    // The horizontal bar takes height from the viewport. If the page step did not allow for it,
    // the last row could count as visible while hidden behind the bar.
    EXPECT_LT(e.editor.Caret().line, vertical.value() + vertical.pageStep());
}

// A final break ends the last line and does not begin another: "a\n" is one line and "a\n\n" is
// two, the second of them empty. The caret can still go to the row after the break, which is why
// the end of "a\n" is {1, 0}.
TEST(ListEditor, TheLineCountFollowsTheFinalBreakRule) {
    const struct {
        const char* text;
        int lines;
        bool finalBreak;
        TextPosition end;
    } cases[] = {
        {"", 0, false, {0, 0}},     {"a", 1, false, {0, 1}}, {"a\n", 1, true, {1, 0}},
        {"a\n\n", 2, true, {2, 0}}, {"\n", 1, true, {1, 0}}, {"a\nbc", 2, false, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Editor e(c.text);
        EXPECT_EQ(e.editor.LineCount(), c.lines);
        EXPECT_EQ(e.editor.FinalBreak(), c.finalBreak);
        // Emptiness follows the line count, so "\n", with its one empty line, is not empty.
        EXPECT_EQ(e.editor.IsEmpty(), c.lines == 0);
        QTest::keyClick(&e.editor, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(e.editor.Caret(), c.end);
    }
    // Edits that make and take away the final break and the last line.
    Editor e("a");
    QTest::keyClick(&e.editor, Qt::Key_End);
    QTest::keyClick(&e.editor, Qt::Key_Return);
    QTest::keyClick(&e.editor, Qt::Key_Return);
    // The first Return only gives "a" its final break and the count stays at 1; the second adds an
    // empty line and makes it 2.
    EXPECT_EQ(e.editor.LineCount(), 2);
    EXPECT_TRUE(e.editor.FinalBreak());
    e.editor.selectAll();
    QTest::keyClick(&e.editor, Qt::Key_Delete);
    EXPECT_EQ(e.editor.LineCount(), 0);
    // Without lines there is no final break either, so deleting everything has to clear the flag
    // too.
    EXPECT_FALSE(e.editor.FinalBreak());
    EXPECT_EQ(e.editor.Lines().Count(), 0);
}

TEST(ListEditor, TypingIsOneUndoStepUntilTheCaretMovesOrAnotherEditComes) {
    Editor e;
    // The spy is attached before the first edit, or it would miss the signal that undo has become
    // available.
    QSignalSpy undoAvailable(&e.editor, &ListEditor::undoAvailable);
    EXPECT_FALSE(e.editor.isModified());
    // This makes four steps: "ab", the Return, "cd" and "x". The Left key changes no text, yet it
    // closes the step, so "x" does not join "cd".
    Press(e.editor, {Typed("ab"), {Qt::Key_Return}, Typed("cd"), {Qt::Key_Left}, Typed("x")});
    EXPECT_EQ(e.editor.toPlainText(), "ab\ncxd");
    EXPECT_TRUE(e.editor.isModified());
    const char* const steps[] = {"ab\ncd", "ab\n", "ab", ""};
    for (const char* step : steps) {
        e.editor.undo();
        EXPECT_EQ(e.editor.toPlainText(), step);
    }
    EXPECT_FALSE(e.editor.isUndoAvailable());
    // The signal comes only when availability changes, not with each step. The assertion also
    // guards last() below, which needs at least one recorded signal.
    ASSERT_EQ(undoAvailable.count(), 2);  // on with the first step, off when all are undone
    EXPECT_FALSE(undoAvailable.last().at(0).toBool());
    // Undoing back to the loaded text clears the modified flag without a call to setModified.
    EXPECT_FALSE(e.editor.isModified());
    EXPECT_EQ(e.editor.Caret(), (TextPosition{0, 0}));
    QTest::keyClick(&e.editor, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&e.editor, Qt::Key_Y, Qt::ControlModifier);
    // Two redos bring back "ab" and the Return, with the caret where the Return had left it.
    EXPECT_EQ(e.editor.toPlainText(), "ab\n");
    EXPECT_EQ(e.editor.Caret(), (TextPosition{1, 0}));

    // The modified flag as set from outside: a save clears it, an undo past the save raises it.
    e.editor.setModified(false);
    EXPECT_FALSE(e.editor.isModified());
    QTest::keyClick(&e.editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(e.editor.isModified());
    // The redo returns to the very state that setModified(false) had marked as saved. The flag
    // must stay raised all the same, so setting it to true makes the editor forget that mark.
    e.editor.setModified(true);
    e.editor.redo();
    EXPECT_TRUE(e.editor.isModified());
}

TEST(ListEditor, AWholeNewListIsOneStepThatSwapsBack) {
    Editor e("b\na\nc\n");
    e.editor.SetSelection({2, 1}, {2, 1});
    // The list is built without a final break and the second argument supplies it, so this is
    // exactly the loaded text. It is reported as no change and leaves no undo step.
    EXPECT_FALSE(e.editor.ReplaceLines(FolderList("b\na\nc"), true));
    EXPECT_FALSE(e.editor.isUndoAvailable());

    // The caret stood at {2, 1}, a row that "x\n" does not have, so it is brought back to the last
    // place there is.
    EXPECT_TRUE(e.editor.ReplaceLines(FolderList("x"), true));
    EXPECT_EQ(e.editor.toPlainText(), "x\n");
    EXPECT_TRUE(e.editor.isModified());
    EXPECT_EQ(e.editor.Caret(), (TextPosition{1, 0}));  // as far as the new text reaches
    EXPECT_TRUE(e.editor.ReplaceLines(FolderList(), true));
    EXPECT_EQ(e.editor.toPlainText(), "");  // no lines, so no final break
    // Two undos are enough: one for each replacement that changed something, none for the refused
    // one.
    e.editor.undo();
    e.editor.undo();
    EXPECT_EQ(e.editor.toPlainText(), "b\na\nc\n");
    EXPECT_FALSE(e.editor.isModified());
}

TEST(ListEditor, CutCopyAndPasteCarryLinesThroughTheClipboard) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    Editor e("ab\ncd\nef");
    QSignalSpy copyAvailable(&e.editor, &ListEditor::copyAvailable);
    e.editor.SetSelection({0, 1}, {2, 1});
    // The signal reports a change between having a selection and having none. Selecting raises it
    // once, copying does not raise it, and the cut raises it again with false.
    EXPECT_EQ(copyAvailable.count(), 1);
    QTest::keyClick(&e.editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), "b\ncd\ne");
    e.editor.cut();
    // The cut takes "b", the whole middle line and "e", and what is left of the first and last
    // lines joins to "af".
    EXPECT_EQ(e.editor.toPlainText(), "af");
    EXPECT_EQ(copyAvailable.count(), 2);
    EXPECT_FALSE(copyAvailable.last().at(0).toBool());

    QTest::keyClick(&e.editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.editor.toPlainText(), "ab\ncd\nef");
    // The caret ends after the pasted text, in the row that holds "ef" again.
    EXPECT_EQ(e.editor.Caret(), (TextPosition{2, 1}));

    clipboard.setText("1\r\n2\r3\n");  // any line breaks become rows
    EXPECT_TRUE(e.editor.canPaste());
    e.editor.paste();
    // A carriage return with its line feed counts as one break. Pasted after the "e" of "ef", the
    // first piece joins that row, "2" and "3" become rows of their own, and the final break pushes
    // the "f" to row 5, where the caret stands at column 0.
    EXPECT_EQ(e.editor.toPlainText(), "ab\ncd\ne1\n2\n3\nf");
    EXPECT_EQ(e.editor.Caret(), (TextPosition{5, 0}));
    // A paste of several lines is taken back in one step.
    e.editor.undo();
    EXPECT_EQ(e.editor.toPlainText(), "ab\ncd\nef");
}

TEST(ListEditor, TheInputMethodCommitsAtTheCaretAndShowsItsPreedit) {
    Editor e("ab");
    e.editor.SetSelection({0, 1}, {0, 1});
    EXPECT_TRUE(e.editor.testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(e.editor.inputMethodQuery(Qt::ImEnabled).toBool());

    // The rectangle is taken before any preedit, as the reference for the shift measured below.
    const QRect plain = e.editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QInputMethodEvent preedit(QString::fromUtf8("にほん"), {});
    QCoreApplication::sendEvent(&e.editor, &preedit);
    EXPECT_EQ(e.editor.toPlainText(), "ab");  // the preedit is shown, not in the text
    // The candidate window goes after the preedit.
    EXPECT_GT(e.editor.inputMethodQuery(Qt::ImCursorRectangle).toRect().x(), plain.x() + 20);

    // This event carries no preedit of its own, so the commit also ends the one being shown.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("日本"));
    QCoreApplication::sendEvent(&e.editor, &commit);
    EXPECT_EQ(e.editor.toPlainText(), QString::fromUtf8("a日本b"));
    // The two committed characters follow the "a" at column 0, which puts the caret at column 3.
    // Columns count characters, not UTF-8 bytes.
    EXPECT_EQ(e.editor.Caret(), (TextPosition{0, 3}));
    EXPECT_EQ(e.editor.inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);
    EXPECT_EQ(e.editor.inputMethodQuery(Qt::ImSurroundingText).toString(),
              QString::fromUtf8("a日本b"));
    EXPECT_EQ(e.editor.inputMethodQuery(Qt::ImFont).value<QFont>(), e.editor.font());

    // A commit that replaces the character before the caret.
    QInputMethodEvent replace;
    // The replacement starts one character before the caret and is one character long, so 本 gives
    // way to 語 and the caret stays at column 3.
    replace.setCommitString(QString::fromUtf8("語"), -1, 1);
    QCoreApplication::sendEvent(&e.editor, &replace);
    EXPECT_EQ(e.editor.toPlainText(), QString::fromUtf8("a日語b"));

    // The anchor is given first and the caret second. The selection runs backwards here, so the
    // anchor position must be reported as 3 although the selected text starts at 1.
    e.editor.SetSelection({0, 3}, {0, 1});
    EXPECT_EQ(e.editor.inputMethodQuery(Qt::ImCurrentSelection).toString(),
              QString::fromUtf8("日語"));
    EXPECT_EQ(e.editor.inputMethodQuery(Qt::ImAnchorPosition).toInt(), 3);
    // One undo takes back both commits, the replacing one included, and selecting in between adds
    // no step.
    e.editor.undo();
    EXPECT_EQ(e.editor.toPlainText(), "ab");  // commits are typing: one step
}

TEST(ListEditor, TheMouseSetsTheCaretAndSelects) {
    Editor e("foo bar\nsecond line");
    e.editor.show();
    // Mouse events go to the viewport, not to the editor, because Over gives its points in
    // viewport coordinates.
    QWidget* viewport = e.editor.viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, e.Over(1, 3));
    EXPECT_EQ(e.editor.Caret(), (TextPosition{1, 3}));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, e.Over(0, 5));
    // The Shift+click keeps the anchor at {1, 3} and moves the caret back to {0, 5}. The text
    // still reads from the earlier end to the later one, with the line break between.
    EXPECT_EQ(e.editor.SelectedText(), QString("ar\nsec"));

    // A plain press drops the old selection and sets a new anchor at column 1. The move then
    // carries the caret to column 6, so columns 1 to 5, "oo ba", are selected.
    QTest::mousePress(viewport, Qt::LeftButton, {}, e.Over(0, 1));
    QTest::mouseMove(viewport, e.Over(0, 6));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, e.Over(0, 6));
    EXPECT_EQ(e.editor.SelectedText(), QString("oo ba"));

    // Column 5 lies inside "bar", and a double click selects the whole word around it, without the
    // space before.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, e.Over(0, 5));
    EXPECT_EQ(e.editor.SelectedText(), QString("bar"));
}

TEST(ListEditor, ALongListLoadsAndIsEditedAtItsEnd) {
    constexpr int kLines = 100000;
    std::string text;
    for (int i = 0; i < kLines; ++i) {
        text += "folder/" + std::to_string(i) + "\n";
    }
    Editor e;
    e.editor.show();
    e.editor.SetLines(FolderList(text), true);
    EXPECT_EQ(e.editor.LineCount(), kLines);
    // Loading sets the starting state and does not count as an edit, whatever the length.
    EXPECT_FALSE(e.editor.isModified());

    QTest::keyClick(&e.editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&e.editor, Qt::Key_Backspace);
    QTest::keyClicks(&e.editor, "x");
    // Backspace in the row after the final break removes only that break, so the count stays the
    // same and the "x" joins the last line.
    EXPECT_EQ(e.editor.LineCount(), kLines);
    EXPECT_EQ(e.editor.Lines().Line(kLines - 1), "folder/99999x");
    EXPECT_EQ(e.editor.Lines().Line(0), "folder/0");
    EXPECT_FALSE(e.editor.FinalBreak());
    EXPECT_EQ(e.editor.verticalScrollBar()->value(), e.editor.verticalScrollBar()->maximum());
    QTest::keyClick(&e.editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&e.editor, Qt::Key_Delete);
    QTest::keyClick(&e.editor, Qt::Key_Return);
    EXPECT_EQ(e.editor.LineCount(), kLines + 1);
    EXPECT_EQ(e.editor.Lines().Line(0), "");
    EXPECT_EQ(e.editor.Lines().Line(1), "older/0");
    EXPECT_EQ(e.editor.Lines().Line(kLines), "folder/99999x");
    EXPECT_EQ(e.editor.verticalScrollBar()->value(), 0);
    // The four steps are the Return, the Delete, the "x" and the Backspace. The last one also
    // brings the final break back, which the comparison below includes.
    for (int step = 0; step < 4; ++step) {
        e.editor.undo();
    }
    EXPECT_EQ(e.editor.Lines().Text("\n", e.editor.FinalBreak()), text);
}

TEST(ListEditor, PaintsTheSelectionInTheHighlightColour) {
    Editor e("selected text\nnext");
    e.editor.show();
    const QColor highlight = e.editor.palette().color(QPalette::Highlight);
    const auto highlighted = [&] {
        // The viewport is drawn anew into a picture on each call, so the count reflects the
        // selection at that moment.
        const QImage picture = e.editor.viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Only exact matches count. Smoothed edges of the letters are blends and fall out,
                // while the plain background of the selection remains.
                count += picture.pixelColor(x, y) == highlight;
            }
        }
        return count;
    };
    // With nothing selected the colour must not occur at all; otherwise the count below could come
    // from something other than the selection.
    EXPECT_EQ(highlighted(), 0);
    e.editor.SetSelection({0, 0}, {0, 8});
    // Eight selected characters cover far more than 100 pixels, so the limit is loose enough not
    // to depend on the shapes of the letters.
    EXPECT_GT(highlighted(), 100);
}
