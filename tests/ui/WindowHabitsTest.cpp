// What people expect of a desktop window: the keyboard's way through it, the status line at
// start, the editor's context menu and word keys, the text a screen reader reads, and messages
// after the results they are about.
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tests/ui/Window.h"
#include "ui/StatusBar.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

using verzano::test::Select;
using verzano::test::SetText;
using verzano::test::TempDir;
using verzano::test::U;
using verzano::test::Window;
using verzano::ui::TextPosition;

namespace {

// The window shown and active, with the keyboard in the editor.
void ShowActive(verzano::ui::TMainForm1& form) {
    // QTest's wait spins the event loop until the window is active, and ASSERT_TRUE can stand here
    // only because the helper returns void.
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The focus comes last: QApplication::focusWidget() names a widget only while its window is
    // active, and the keyboard tests send their keys to that widget.
    form.Memo1->setFocus();
}

}  // namespace

// A fresh window per case, so that no focus carries over. With "a" in the editor, Tab goes from
// Memo1 to BitBtn1 and a second Tab comes round to Memo1 again.
TEST(WindowKeyboard, TabAndShiftTabMoveTheFocusBetweenEditorAndButton) {
    const struct {
        const char* text;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        const char* focused;
    } cases[] = {
        {"a", {{Qt::Key_Tab, Qt::NoModifier}}, "BitBtn1"},
        {"a", {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier}}, "Memo1"},
        {"a", {{Qt::Key_Backtab, Qt::ShiftModifier}}, "BitBtn1"},
        {"a", {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}}, "Memo1"},
        // A disabled button takes no focus: the editor keeps it and types nothing.
        {"", {{Qt::Key_Tab, Qt::NoModifier}}, "Memo1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.size());
        Window window;
        SetText(*window->Memo1, c.text);
        ShowActive(*window.form);
        for (const auto& [key, modifiers] : c.keys) {
            // The focus widget is asked for again before each key, so the second key goes to
            // wherever the first one moved the focus.
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        }
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focused) << c.text;
        // The text must be unchanged: a Tab that the editor took as input would show up here as an
        // added character.
        EXPECT_EQ(window->Memo1->toPlainText(), c.text);
    }
}

// The panel reads "line / line count", with "0 / 0" until the selection first changes. The second
// half of the test shows that a change of the text alone leaves the old figures standing.
TEST(WindowStatus, TheLineDisplayStartsAtNoneAndFollowsOnlySelectionChanges) {
    TempDir dir;
    dir.WriteFile("three.txt", "a\nb\nc\n");
    const QString previous = QDir::currentPath();
    // The list is named by a relative path, so the current folder has to be the temporary one
    // while the windows are built. It belongs to the whole process and is put back below, before
    // later tests run.
    QDir::setCurrent(QString::fromStdString(dir.Path().string()));
    const struct {
        QStringList arguments;
        const char* atStart;
    } cases[] = {{{}, "0 / 0"}, {{"three.txt"}, "0 / 0"}};
    for (const auto& c : cases) {
        Window window(c.arguments);
        EXPECT_EQ(window->StatusBar1->PanelText(1), c.atStart);
    }
    QDir::setCurrent(previous);

    Window window;
    verzano::ui::ListEditor& memo = *window->Memo1;
    SetText(memo, "ab\ncd");
    EXPECT_EQ(window->StatusBar1->PanelText(1), "0 / 0");  // a load moves no selection
    Select(memo, 2, 2);
    EXPECT_EQ(window->StatusBar1->PanelText(1), "1 / 2");
    // Delete joins the lines and leaves the caret where it was: no selection change, no update.
    QTest::keyClick(&memo, Qt::Key_Delete);
    EXPECT_EQ(memo.toPlainText(), "abcd");
    EXPECT_EQ(window->StatusBar1->PanelText(1), "1 / 2");
    QTest::keyClick(&memo, Qt::Key_Right);
    EXPECT_EQ(window->StatusBar1->PanelText(1), "1 / 1");
}

TEST(EditorContextMenu, HoldsTheEditItemsEnabledAsTheEditMenuHasThem) {
    Window window;
    verzano::ui::ListEditor& memo = *window->Memo1;
    ShowActive(*window.form);
    SetText(memo, "alpha beta");

    // Cut and copy follow the selection and paste follows the clipboard. Undo, delete and select
    // all are expected enabled in all three cases, even with nothing selected.
    const struct {
        bool selection;
        bool clipboardText;
        std::vector<bool> enabled;  // undo, cut, copy, paste, delete, select all
    } cases[] = {
        {false, false, {true, false, false, false, true, true}},
        {true, false, {true, true, true, false, true, true}},
        {false, true, {true, false, false, true, true, true}},
    };
    for (const auto& c : cases) {
        // The trace number tells the cases apart: 0 for neither, 2 for a selection, 1 for text on
        // the clipboard.
        SCOPED_TRACE(c.selection * 2 + c.clipboardText);
        QGuiApplication::clipboard()->setText(c.clipboardText ? "x" : "");
        // An empty string set as text is still an entry on the clipboard; clear() takes the entry
        // itself away, so that there is nothing to paste.
        if (!c.clipboardText) {
            QGuiApplication::clipboard()->clear();
        }
        Select(memo, 0, c.selection ? 5 : 0);
        // The event carries the same point twice, in the viewport's coordinates and in the
        // screen's, and goes to the viewport, where a real right click on the text would arrive.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 10),
                                memo.viewport()->mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(memo.viewport(), &event);
        QMenu* menu = memo.ContextMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));

        QStringList captions;
        std::vector<bool> enabled;
        // Separators count among the captions, as "-", but have no enabled flag: eight captions
        // stand against six flags.
        for (QAction* action : menu->actions()) {
            captions.append(action->isSeparator() ? "-" : action->text());
            if (!action->isSeparator()) {
                enabled.push_back(action->isEnabled());
            }
        }
        EXPECT_EQ(captions,
                  (QStringList{U("元に戻す(&U)"), "-", U("切り取り(&T)"), U("コピー(&C)"),
                               U("貼り付け(&P)"), U("削除(&L)"), "-", U("すべて選択(&A)")}));
        EXPECT_EQ(enabled, c.enabled);
        menu->hide();
    }

    // The items do what the Edit menu's do; the menu key opens the menu too.
    Select(memo, 0, 0);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), memo.mapToGlobal(QPoint()));
    // The keyboard's event goes to the editor itself, which holds the focus, and not to its
    // viewport.
    QApplication::sendEvent(&memo, &key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return memo.ContextMenu()->isVisible(); }));
    // Select all is the last item and undo the first. trigger() runs an action without closing the
    // menu, hence the hide() after it. Undo then has the cut to take back, which restores the
    // whole text.
    memo.ContextMenu()->actions().last()->trigger();
    memo.ContextMenu()->hide();
    EXPECT_EQ(memo.SelectedText(), "alpha beta");
    window->Cut1->trigger();
    EXPECT_EQ(memo.toPlainText(), "");
    memo.ContextMenu()->actions().first()->trigger();
    EXPECT_EQ(memo.toPlainText(), "alpha beta");
}

TEST(EditorAccessibility, AScreenReaderReadsTheTextAndFollowsTheCaret) {
    Window window;
    verzano::ui::ListEditor& memo = *window->Memo1;
    SetText(memo, U("資料\nab cd\n"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&memo);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().multiLine);
    EXPECT_TRUE(accessible->state().editable);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);

    // Offsets count UTF-16 units, not UTF-8 bytes: two for 資料, one for the break, five for "ab cd"
    // and one for the last break make 9. The second line therefore starts at 3.
    EXPECT_EQ(text->characterCount(), 9);
    EXPECT_EQ(text->text(0, 9), U("資料\nab cd\n"));
    EXPECT_EQ(text->text(3, 5), "ab");
    EXPECT_EQ(accessible->text(QAccessible::Value), U("資料\nab cd\n"));
    int start = -1;
    int end = -1;
    // A line includes its closing break, and offset 4, the "b", lies inside the second one.
    EXPECT_EQ(text->textAtOffset(4, QAccessible::LineBoundary, &start, &end), "ab cd\n");

    // The caret is the second offset, so the cursor is reported at 7, the end of the selection.
    // The end is exclusive: 4 to 7 covers "b c".
    Select(memo, 4, 7);
    EXPECT_EQ(text->cursorPosition(), 7);
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(4, 7));

    // Setting the caret through the interface moves the editor's.
    text->setCursorPosition(2);
    EXPECT_EQ(memo.Caret(), (TextPosition{0, 2}));
    EXPECT_EQ(text->selectionCount(), 0);
    // The first argument is the index of the selection, the others its offsets. Ending at 8 leaves
    // out the final break.
    text->setSelection(0, 0, 8);
    EXPECT_EQ(memo.SelectedText(), U("資料\nab cd"));

    // The character under a point, and where a character is.
    const QRect second = text->characterRect(4);
    // Offset 4 is the "b" again. The centre of its rectangle, handed back, must lead to the same
    // offset, so both calls have to use the same coordinates.
    EXPECT_GT(second.width(), 0);
    EXPECT_EQ(text->offsetAtPoint(second.center()), 4);
}

// A chain of folders whose deepest path is longer than the system takes: the walk finds that
// folder but cannot list it. Made and removed relative to open folders.
class TooDeepChain {
  public:
    // Each folder is made and opened by its name alone, relative to its parent's descriptor, so no
    // call after the first sees a long path. The parent is closed once the child is open. If a
    // step fails, the descriptor turns negative and the loop ends with a shorter chain.
    explicit TooDeepChain(const std::string& base) : base_(base) {
        int fd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (int level = 0; level < kLevels && fd >= 0; ++level) {
            ::mkdirat(fd, kName.c_str(), 0755);
            const int next = ::openat(fd, kName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = next;
        }
        ::close(fd);
    }
    // Removing the top folder takes the whole chain with it; the base stays for its owner to
    // remove.
    ~TooDeepChain() { verzano::test::RunProcess({"/bin/rm", "-rf", base_ + "/" + kName}); }

    // With a base shorter than 80 bytes, level 16 ends at 16 x 251 = 4016 bytes past it, still
    // within PATH_MAX (4096), so it can be listed and yields level 17. Level 17, at 4267, cannot
    // be listed, which hides level 18. The test's count of kLevels - 1 depends on exactly one
    // hidden level.
    static constexpr int kLevels = 18;  // 18 x 251 bytes is past PATH_MAX
    inline static const std::string kName = std::string(250, 'd');

  private:
    std::string base_;
};

TEST(Collection, SaysWhatItCouldNotListOnceTheNamesAreInTheEditor) {
    // The chain is declared after the folder that holds it, so it is removed first.
    TempDir picked;
    const TooDeepChain chain(picked.Path().string());
    Window window;
    window.dialogs.script.folders.push_back(picked.Path().string());
    QString textWhileTold;
    // Runs while the message is being told and keeps the editor's text of that moment. Had the
    // message come before the names, this copy would differ from the final text compared below.
    window.dialogs.whileTelling = [&] { textWhileTold = window->Memo1->toPlainText(); };

    window->G1->trigger();

    const std::vector<std::string>& messages = window.dialogs.script.messages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("一覧を取得できなかったフォルダが 1 件あります。"))
        << messages[0];
    // The folder that cannot be listed is named; the one inside it is never reached.
    EXPECT_EQ(window->Memo1->LineCount(), TooDeepChain::kLevels - 1);
    EXPECT_EQ(textWhileTold, window->Memo1->toPlainText());
}

// The manual page is made from these answers, on a build machine without a display.
TEST(ProgramStart, HelpAndVersionAnswerWithoutADisplayInTheLocalesLanguage) {
    // An option counts after a list's name too, as the second case shows, and the version line is
    // expected unchanged under a Japanese locale.
    const struct {
        std::vector<std::string> arguments;
        const char* locale;
        const char* start;  // of standard output
    } cases[] = {
        {{"--help"}, "C", "Usage: verzano [OPTION]... [LIST.txt]...\nOpens the window"},
        {{"list.txt", "-h"}, "en_US.UTF-8", "Usage: verzano [OPTION]..."},
        {{"--help"}, "ja_JP.UTF-8", "使い方: verzano [OPTION]... [LIST.txt]..."},
        {{"--version"}, "ja_JP.UTF-8", "verzano (Verzano) " VERZANO_VERSION "\n"},
    };
    for (const auto& c : cases) {
        verzano::test::ProcessOptions options;
        // The test program itself sets QT_QPA_PLATFORM to offscreen, which a child could inherit
        // and then open a window without a display, so the variable is overridden here. LC_ALL
        // outranks LANG and the other LC_ variables, so it alone settles the locale.
        options.environment = {{"DISPLAY", {}},
                               {"WAYLAND_DISPLAY", {}},
                               {"QT_QPA_PLATFORM", {}},
                               {"LANGUAGE", {}},
                               {"LC_ALL", c.locale}};
        std::vector<std::string> command{VERZANO_PROGRAM};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        const verzano::test::ProcessResult r = verzano::test::RunProcess(command, options);
        EXPECT_EQ(r.exitCode, 0) << c.arguments[0];
        EXPECT_TRUE(r.out.starts_with(c.start)) << r.out;
        EXPECT_EQ(r.err, "");
    }
    // After "--" it is a list's name like any other, and without a display the window cannot
    // open.
    verzano::test::ProcessOptions options;
    options.environment = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"QT_QPA_PLATFORM", {}}};
    // Exit code 1 tells the two readings apart: taken as an option, "--help" would have answered
    // with 0.
    EXPECT_EQ(verzano::test::RunProcess({VERZANO_PROGRAM, "--", "--help"}, options).exitCode, 1);
}

// Standard error is compared whole, not by its start, so an extra line from Qt about its platform
// plugins would fail the test.
TEST(ProgramStart, WithoutADisplayOneLineSaysSoAndPointsToTheCommandLine) {
    const char* const english =
        "verzano: cannot open a window: no graphical display could be reached (DISPLAY, "
        "WAYLAND_DISPLAY); verzano-cli does the same work on the command line\n";
    const char* const japanese =
        "verzano: ウィンドウを開けません: グラフィカルなディスプレイに接続できません (DISPLAY、"
        "WAYLAND_DISPLAY)。コマンドラインでは verzano-cli で同じ作業ができます\n";
    const struct {
        std::optional<std::string> display;
        const char* locale;
        const char* err;
    } cases[] = {
        {std::nullopt, "C", english},
        {std::nullopt, "ja_JP.UTF-8", japanese},
        {":93", "en_US.UTF-8", english},  // a display nobody serves
    };
    for (const auto& c : cases) {
        verzano::test::ProcessOptions options;
        // Without WAYLAND_DISPLAY a Wayland client still tries the default socket in
        // XDG_RUNTIME_DIR. Pointing that at /tmp keeps it from finding the socket of the session
        // the tests run in.
        options.environment = {{"DISPLAY", c.display},
                               {"WAYLAND_DISPLAY", {}},
                               {"QT_QPA_PLATFORM", {}},
                               {"LC_ALL", c.locale},
                               {"XDG_RUNTIME_DIR", "/tmp"}};
        const verzano::test::ProcessResult r =
            verzano::test::RunProcess({VERZANO_PROGRAM}, options);
        EXPECT_EQ(r.exitCode, 1) << c.locale;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}
