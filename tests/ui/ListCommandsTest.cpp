// The list commands and the creation run, through the window's menus and buttons.
#include "tests/support/TempDir.h"
#include "tests/ui/Window.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using verzano::Answer;
using verzano::test::SetText;
using verzano::test::TempDir;
using verzano::test::Window;
using verzano::ui::TMainForm1;

namespace {

// Drives the list commands, the folder collection and the creation run from the window's own
// actions and buttons, then checks what they leave in the list, the undo history, the hidden list
// and the progress bar. A test builds a fresh Window, fills Memo1 and queues the prompts' answers
// in dialogs.script before it triggers anything, because the dialogs take their answers from
// there. The same script records the captions, positions and folders it was given, and the tests
// read them back afterwards. Creation runs go through RunToEnd, since the click returns before the
// run has asked its first question.
struct ListCase {
    const char* command;
    // A pointer to member names the action without a window, so the table can be built once and
    // applied to the new window of each case.
    QAction* TMainForm1::*item;
    const char* typed;  // the answer to the text prompt, or nullptr when there is none
    const char* before;
    const char* after;
};

const ListCase kListCases[] = {
    {"sort", &TMainForm1::S2, nullptr, "banana\n\nApple\ncherry\nbanana\n",
     "Apple\nbanana\nbanana\ncherry\n"},
    {"sort without final break", &TMainForm1::S2, nullptr, "b\na", "a\nb"},
    {"sort of empty lines only", &TMainForm1::S2, nullptr, "\n\n\n", ""},
    {"natural sort", &TMainForm1::NaturalSort1, nullptr, "資料10\n資料２\n\n資料1\n",
     "資料1\n資料２\n資料10\n"},
    {"numbers before", &TMainForm1::F2, nullptr, "A\n\nB\n\nC", "0001A\n\n0003B\n\n0005C"},
    {"numbers after", &TMainForm1::B2, nullptr, "A\n\nB\n\nC\n", "A0001\n\nB0003\n\nC0005\n"},
    {"text before", &TMainForm1::F1, "X", "A\n\nB\n", "XA\n\nXB\n"},
    {"text after", &TMainForm1::B1, " ", "A\n\nB\\C", "A \n\nB\\C "},
};

}  // namespace

TEST(ListCommands, RewriteTheListAsOneUndoableChange) {
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(c.command);
        Window window;
        verzano::ui::ListEditor& memo = *window->Memo1;
        SetText(memo, c.before);
        // The answer has to be waiting before the trigger, because the command asks for its text
        // while it runs.
        if (c.typed) {
            window.dialogs.script.inputs.push_back(c.typed);
        }

        (window.form.get()->*c.item)->trigger();
        EXPECT_EQ(memo.toPlainText(), QString::fromUtf8(c.after));
        EXPECT_TRUE(memo.isModified());

        window->Undo1->trigger();
        EXPECT_EQ(memo.toPlainText(), QString::fromUtf8(c.before));
        // One undo empties the history, so the command made a single step and filling the editor
        // with SetText made none.
        EXPECT_FALSE(memo.isUndoAvailable());
    }
}

// Typing b, Return, a leaves "b\na", and the button sorts it to "a\nb". The first undo must stop
// at "b\na"; only the second may reach into the typing, and how far it goes is left open here.
TEST(ListCommands, AnUndoTakesBackTheCommandOnlyNotTheTypingBefore) {
    Window window;
    verzano::ui::ListEditor& memo = *window->Memo1;
    QTest::keyClicks(&memo, "b");
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, "a");
    window->ToolButton10->click();
    EXPECT_EQ(memo.toPlainText(), "a\nb");
    window->Undo1->trigger();
    EXPECT_EQ(memo.toPlainText(), "b\na");
    window->Undo1->trigger();
    EXPECT_NE(memo.toPlainText(), "b\na");
}

// The hidden list keeps what the memo drops: the lines "b", "" and "a" come out as three sorted
// rows, the empty one first. The final break adds no fourth row.
TEST(ListCommands, TheSortLeavesEveryFormerLineInTheHiddenList) {
    Window window;
    SetText(*window->Memo1, "b\n\na\n");
    window->S2->trigger();
    const QAbstractItemModel& items = *window->ListBox1->model();
    ASSERT_EQ(items.rowCount(), 3);
    EXPECT_EQ(items.index(0, 0).data().toString(), "");
    EXPECT_EQ(items.index(1, 0).data().toString(), "a");
    EXPECT_EQ(items.index(2, 0).data().toString(), "b");
}

TEST(ListCommands, AnEmptyOrCancelledTextChangesNothing) {
    for (QAction* TMainForm1::*item : {&TMainForm1::F1, &TMainForm1::B1}) {
        Window window;
        SetText(*window->Memo1, "A\nB\n");
        window.dialogs.script.inputs.push_back("");
        (window.form.get()->*item)->trigger();
        EXPECT_EQ(window->Memo1->toPlainText(), "A\nB\n");
        EXPECT_FALSE(window->Memo1->isModified());
        EXPECT_FALSE(window->Memo1->isUndoAvailable());
        // The recorded caption proves that the prompt did open, so the unchanged text comes from
        // the answer and not from a command that never ran. It also tells the two commands apart.
        EXPECT_EQ(window.dialogs.script.inputCaptions,
                  std::vector<std::string>{item == &TMainForm1::F1 ? "文字列の結合(前)"
                                                                   : "文字列の結合(後)"});
    }
}

// "a\nb\n" is already in order and has no empty line to drop, so the result equals the input and
// must add neither an undo step nor the modified mark.
TEST(ListCommands, ASortThatChangesNothingLeavesTheDocumentUnmodified) {
    Window window;
    SetText(*window->Memo1, "a\nb\n");
    window->S2->trigger();
    EXPECT_FALSE(window->Memo1->isModified());
    EXPECT_FALSE(window->Memo1->isUndoAvailable());
}

TEST(Collection, AppendsTheSortedNamesBeneathThePickedFolderAsOneChange) {
    TempDir picked;
    // B is made first so that the expected order can only come from sorting. The pair a1 and A2
    // shows that case is ignored: by character code A2 would come before a1.
    for (const char* folder : {"B", "A/a1", "A/A2"}) {
        picked.MakeDirs(folder);
    }
    // A plain file among the folders must not turn up in the list.
    picked.WriteFile("A/file.txt", "");
    Window window;
    verzano::ui::ListEditor& memo = *window->Memo1;
    SetText(memo, "L1\nL2\n");
    window.dialogs.script.folders.push_back(picked.Path().string());

    window->ToolButton1->click();

    // Names are written relative to the picked folder with a leading slash, and a parent stands
    // before its subfolders.
    EXPECT_EQ(memo.toPlainText(), "L1\nL2\n/A\n/A/a1\n/A/A2\n/B\n");
    EXPECT_EQ(window.dialogs.script.browseTitles,
              std::vector<std::string>{"フォルダ名の取得(サブフォルダ含む)"});
    EXPECT_EQ(window->ListBox1->model()->rowCount(), 5);  // the picked folder's empty name too
    EXPECT_TRUE(memo.isModified());
    window->Undo1->trigger();
    EXPECT_EQ(memo.toPlainText(), "L1\nL2\n");

    // A second collection, of another folder, appends only that folder's names.
    TempDir other;
    other.MakeDirs("Q");
    window.dialogs.script.folders.push_back(other.Path().string());
    window->G1->trigger();
    // The undo above took the first folder's names away, so only /Q follows the two original
    // lines.
    EXPECT_EQ(memo.toPlainText(), "L1\nL2\n/Q\n");
}

TEST(Collection, CancellingTheBrowserChangesNothing) {
    Window window;
    // The text has no final break, so even a single break added by a cancelled collection would
    // show.
    SetText(*window->Memo1, "L1");
    window.dialogs.script.folders.push_back("");
    window->G1->trigger();
    EXPECT_EQ(window->Memo1->toPlainText(), "L1");
    EXPECT_FALSE(window->Memo1->isModified());
}

TEST(CreationRun, CreatesTheFoldersWhileTheBarAdvancesThenOffersTheDestination) {
    TempDir destination;
    Window window;
    SetText(*window->Memo1, QString::fromUtf8("資料/2026\n\n報告 書\n\n"));
    // The trailing slash is deliberate: the folder opened at the end is expected without it.
    window.dialogs.script.folders.push_back(destination.Path().string() + "/");
    window.dialogs.script.answers.push_back(Answer::Yes);
    // A bar cannot stand at -1 here, so this value would remain if the question were never asked.
    int barAtQuestion = -1;
    window.dialogs.whileAsking = [&] { barAtQuestion = window->ProgressBar1->value(); };

    window.RunToEnd([&] {
        window->BitBtn1->click();
        // The click returns at once: the window is held, and the run's first question waits for
        // the window's event loop.
        EXPECT_FALSE(window->Memo1->isEnabled());
        EXPECT_TRUE(window.dialogs.script.browseTitles.empty());
    });

    // The parent 資料 is not a line of its own in the list; it is created on the way to 資料/2026. The
    // space inside 報告 書 is kept.
    EXPECT_EQ(destination.Tree(), "報告 書\n資料\n資料/2026\n");
    const auto& script = window.dialogs.script;
    EXPECT_EQ(script.browseTitles, std::vector<std::string>{"作成先フォルダの選択"});
    EXPECT_EQ(script.maxima, std::vector<int>{4});
    // The maximum is the line count, 4 with both empty lines. The bar starts at 0, moves to 1 and
    // 3 after the two named lines, reports nothing for the empty ones, and returns to 0. The
    // question comes before that reset, which is why the bar still reads 3 then.
    EXPECT_EQ(script.positions, (std::vector<int>{0, 1, 3, 0}));
    EXPECT_EQ(barAtQuestion, 3);
    EXPECT_EQ(window->ProgressBar1->maximum(), 4);
    EXPECT_EQ(window->ProgressBar1->value(), 0);
    EXPECT_EQ(script.openedFolders, std::vector<std::string>{destination.Path().string()});
    EXPECT_FALSE(window->Memo1->isModified());
}

TEST(CreationRun, CancellingTheBrowserLeavesEverythingUntouched) {
    Window window;
    SetText(*window->Memo1, "a\n");
    window.dialogs.script.folders.push_back("");
    window.RunToEnd([&] { window->BitBtn1->click(); });
    EXPECT_TRUE(window.dialogs.script.positions.empty());
    // The bar still has its former maximum, so the run sets it up only after a folder has been
    // picked.
    EXPECT_EQ(window->ProgressBar1->maximum(), 100);
    EXPECT_TRUE(window.dialogs.script.questions.empty());
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        // Returning false passes the event on, so the bar still paints itself while it is being
        // counted.
        return false;
    }
};

TEST(CreationRun, TheBarIsRepaintedDuringTheRunOnlyWhenItsPictureChanges) {
    constexpr int kLines = 2000;
    TempDir destination;
    Window window;
    window->show();
    // A window that is not yet exposed gets no paint events, and the count would stay at 0.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.form.get()));
    QString list;
    for (int i = 0; i < kLines; ++i) {
        list += QString::number(i) + "\n";
    }
    SetText(*window->Memo1, list);
    window.dialogs.script.folders.push_back(destination.Path().string());
    window.dialogs.script.answers.push_back(Answer::No);
    PaintCounter counter;
    window->ProgressBar1->installEventFilter(&counter);
    int paintsAtQuestion = 0;
    // The count is taken while the question is open, which leaves out the repaint for the reset to
    // 0.
    window.dialogs.whileAsking = [&] { paintsAtQuestion = counter.paints; };

    window.RunToEnd([&] { window->BitBtn1Click(); });

    // There is one paint per visible step at most, far fewer than lines.
    EXPECT_GE(paintsAtQuestion, 10);
    EXPECT_LE(paintsAtQuestion, window->ProgressBar1->width());
    // Every line reports its position, plus the 0 at the start and the 0 at the end: 2002 reports
    // for 2000 lines. The paints stay below the bar's width in pixels because most reports do not
    // change the picture.
    EXPECT_EQ(window.dialogs.script.positions.size(), static_cast<std::size_t>(kLines + 2));
}
