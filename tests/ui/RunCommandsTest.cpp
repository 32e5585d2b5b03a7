// The check dialog, taking a run back, and stopping a run, in the real window.
#include "tests/support/TempDir.h"
#include "tests/ui/Window.h"
#include "ui/CheckDialog.h"
#include "ui/RunRequests.h"
#include "ui/StatusBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>

using namespace verzano;
using verzano::test::SetText;
using verzano::test::TempDir;
using verzano::test::Window;

namespace {

constexpr const char* kStopQuestion = "フォルダの作成を中止しますか？";
constexpr const char* kDoneQuestion =
    "処理が終了しました。\n作成したフォルダを今すぐ参照しますか？";

// Counts the wake-ups of a run's calls as they come to the window's thread.
class CallArrivals : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        count += event->type() == QEvent::MetaCall && dynamic_cast<ui::RunRequests*>(watched);
        return false;
    }
};

// Runs `body` on the modal dialog once it is open.
void OnDialog(std::function<void(ui::CheckDialog&)> body) {
    QTimer::singleShot(0, [body] {
        auto* dialog = dynamic_cast<ui::CheckDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        body(*dialog);
    });
}

int VisibleRows(const QTableWidget& table) {
    int rows = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        rows += table.isRowHidden(row) ? 0 : 1;
    }
    return rows;
}

}  // namespace

TEST(CheckCommand, ShowsEachLineFiltersToProblemsAndJumpsToALine) {
    TempDir dest;
    dest.MakeDirs("old");
    Window window;
    SetText(*window->Memo1, QString::fromUtf8("old\nnew\n\n../up\nCON\nnew\n"));
    window.dialogs.script.folders.push_back(dest.Path().string());
    OnDialog([](ui::CheckDialog& dialog) {
        QTableWidget& table = *dialog.Table();
        EXPECT_EQ(table.rowCount(), 5);
        EXPECT_EQ(table.item(0, 1)->text(), QStringLiteral("既存"));
        EXPECT_EQ(table.item(1, 1)->text(), QStringLiteral("新規"));
        EXPECT_EQ(table.item(2, 1)->text(), QStringLiteral("不可"));
        EXPECT_EQ(table.item(2, 3)->text(), QStringLiteral("作成先フォルダの外を指しています"));
        EXPECT_EQ(table.item(4, 3)->text(), QStringLiteral("2 行目と同じフォルダです"));
        dialog.findChild<QCheckBox*>(QStringLiteral("ProblemsOnly"))->click();
        EXPECT_EQ(VisibleRows(table), 3);
        table.setCurrentCell(3, 0);  // CON, line 5
        dialog.findChild<QPushButton*>(QStringLiteral("JumpButton"))->click();
    });
    window->Check1->trigger();
    EXPECT_EQ(window->Memo1->Caret().line, 4);
    EXPECT_EQ(dest.Tree(), "old\n") << "the check made something";
    EXPECT_EQ(window.dialogs.script.browseTitles,
              std::vector<std::string>{"照合する作成先フォルダの選択"});
}

TEST(CheckCommand, StartsTheRunIntoTheCheckedDestinationAndUndoTakesItBack) {
    TempDir dest;
    Window window;
    SetText(*window->Memo1, "a/b\nc\n");
    window.dialogs.script.folders.push_back(dest.Path().string());
    window.dialogs.script.answers = {Answer::No, Answer::Yes};
    OnDialog([](ui::CheckDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("CreateButton"))->click();
    });
    window.RunToEnd([&] { window->Check1->trigger(); });
    EXPECT_EQ(dest.Tree(), "a\na/b\nc\n");
    EXPECT_EQ(window.dialogs.script.browseTitles.size(), 1u);  // the run asked for none

    window->UndoRun1->trigger();  // answered Yes
    EXPECT_EQ(dest.Tree(), "");
    ASSERT_EQ(window.dialogs.script.messages.size(), 1u);
    EXPECT_NE(window.dialogs.script.messages[0].find("3 個のフォルダを削除しました"),
              std::string::npos)
        << window.dialogs.script.messages[0];
}

TEST(CreationRun, EscStopsTheRunAfterALineAndTheEditorTakesNoInputMeanwhile) {
    TempDir dest;
    Window window;
    QString list;
    for (int i = 0; i < 20000; ++i) {
        list += QStringLiteral("f%1\n").arg(i);
    }
    SetText(*window->Memo1, list);
    window->Memo1->setFocus();
    window.dialogs.script.folders.push_back(dest.Path().string());
    window.dialogs.script.answers = {Answer::Yes};  // stop
    // The first panel tells how far the run is and how to stop it, then shows its hint again.
    window->StatusBar1->SetPanelText(0, QString::fromUtf8("フォルダ作成を開始"));
    QString progress;
    window.dialogs.whileAsking = [&] { progress = window->StatusBar1->PanelText(0); };
    // The keys come once the run has started, from the window's event loop.
    QTimer::singleShot(0, [&] {
        QTest::keyClick(window->Memo1, Qt::Key_X);
        QTest::keyClick(window->Memo1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window->Memo1, Qt::Key_Escape);
    });
    window.RunToEnd([&] { window->BitBtn1->click(); });
    const QRegularExpression shown(
        QString::fromUtf8("^作成中 ([0-9,]+) / 20,000 行 \\(Esc で中止\\)$"));
    EXPECT_TRUE(shown.match(progress).hasMatch()) << progress.toStdString();
    EXPECT_EQ(window->StatusBar1->PanelText(0), QString::fromUtf8("フォルダ作成を開始"));

    EXPECT_EQ(window->Memo1->toPlainText(), list);
    EXPECT_FALSE(window->Memo1->HasSelection());
    const auto& script = window.dialogs.script;
    ASSERT_EQ(script.questions.size(), 1u);
    EXPECT_EQ(script.questions[0], "フォルダの作成を中止しますか？");
    ASSERT_EQ(script.messages.size(), 1u);
    const int unprocessed = std::stoi(script.messages[0].substr(script.messages[0].find("。") + 3));
    EXPECT_GT(unprocessed, 0);
    int made = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dest.Path())) {
        made += entry.is_directory() ? 1 : 0;
    }
    EXPECT_EQ(made + unprocessed, 20000);
    EXPECT_EQ(window->ProgressBar1->value(), 0);
}

// The run goes on its own thread; the window's thread asks every question and takes no input but
// Esc and a close meanwhile: a menu shortcut, a tool button and a drop do nothing, a close asks
// whether to stop (No here) and leaves the window open.
TEST(CreationRun, TheWindowTakesOnlyEscAndCloseWhileTheRunAsksOnItsThread) {
    TempDir dest;
    TempDir dropped;
    const std::string list = dropped.WriteFile("other.txt", "other\n");
    Window window;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.form.get()));
    QString text;
    for (int i = 0; i < 5000; ++i) {
        text += QStringLiteral("f%1\n").arg(i);
    }
    SetText(*window->Memo1, text);
    window.dialogs.script.folders.push_back(dest.Path().string());
    window.dialogs.script.answers = {Answer::No, Answer::No};  // do not stop; do not open
    std::vector<bool> onWindowThread;
    window.dialogs.whileAsking = [&] {
        onWindowThread.push_back(QThread::currentThread() ==
                                 QCoreApplication::instance()->thread());
    };
    bool closedDuringRun = true;
    QTimer::singleShot(0, [&] {
        QTest::keyClick(window.form.get(), Qt::Key_N, Qt::ControlModifier);  // New
        window->ToolButton2->click();                                        // New
        QTest::mouseClick(window->ToolButton10, Qt::LeftButton);             // sort
        // A drag is not let in.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(list))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window.form.get(), &enter);
        EXPECT_FALSE(enter.isAccepted());
        closedDuringRun = window->close();
    });
    window.RunToEnd([&] { window->BitBtn1->click(); });
    EXPECT_FALSE(closedDuringRun);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Memo1->toPlainText(), text);
    EXPECT_EQ(window.dialogs.script.questions,
              (std::vector<std::string>{kStopQuestion, kDoneQuestion}));
    EXPECT_EQ(onWindowThread, std::vector<bool>(2, true));
    int made = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dest.Path())) {
        made += entry.is_directory() ? 1 : 0;
    }
    EXPECT_EQ(made, 5000);
    // Afterwards the window takes input again, and the editor has the focus back.
    EXPECT_TRUE(window->Memo1->isEnabled());
    EXPECT_TRUE(window->menuBar()->isEnabled());
    EXPECT_TRUE(window->BitBtn1->isEnabled());
}

// The stop question's dialog runs an event loop of its own. The run's first call (its folder
// browser) comes to the window while the question is open, and waits until it has closed.
TEST(CreationRun, WhatTheRunAsksWhileTheStopQuestionIsOpenWaitsUntilItCloses) {
    TempDir dest;
    Window window;
    SetText(*window->Memo1, "a\nb\n");
    window.dialogs.script.folders.push_back(dest.Path().string());
    window.dialogs.script.answers = {Answer::No, Answer::No};  // go on; do not open
    CallArrivals arrivals;
    QCoreApplication::instance()->installEventFilter(&arrivals);
    std::vector<std::string> browsedWhileAsking{"not asked"};
    window.dialogs.whileAsking = [&] {
        if (window.dialogs.script.questions.empty()) {
            while (arrivals.count == 0) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            browsedWhileAsking = window.dialogs.script.browseTitles;
        }
    };
    window.RunToEnd([&] {
        window->BitBtn1->click();
        QTest::keyClick(window.form.get(), Qt::Key_Escape);
    });
    QCoreApplication::instance()->removeEventFilter(&arrivals);
    EXPECT_TRUE(browsedWhileAsking.empty());
    EXPECT_EQ(window.dialogs.script.browseTitles.size(), 1u);
    EXPECT_EQ(window.dialogs.script.questions,
              (std::vector<std::string>{kStopQuestion, kDoneQuestion}));
    EXPECT_EQ(dest.Tree(), "a\nb\n");
}

// The application ends while the stop question is open (a dialog's loop ends with the
// application's): exec returns, the run ends with it without showing the folder browser it was
// waiting to show, and the window takes input again.
TEST(CreationRun, EndingTheApplicationEndsTheRunWithIt) {
    Window window;
    SetText(*window->Memo1, "a\n");
    window.dialogs.script.answers = {Answer::No};
    window.dialogs.whileAsking = [] { QCoreApplication::exit(7); };
    QSignalSpy ended(window.form.get(), &ui::TMainForm1::RunEnded);
    QTimer::singleShot(0, [&] {
        window->BitBtn1->click();
        QTest::keyClick(window.form.get(), Qt::Key_Escape);
    });
    EXPECT_EQ(QCoreApplication::exec(), 7);
    EXPECT_EQ(ended.size(), 1);
    EXPECT_TRUE(window->Memo1->isEnabled());
    EXPECT_TRUE(window->BitBtn1->isEnabled());
    EXPECT_EQ(window.dialogs.script.questions, std::vector<std::string>{kStopQuestion});
    EXPECT_TRUE(window.dialogs.script.browseTitles.empty());
}
