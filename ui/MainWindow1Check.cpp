// The commands around the creation run: check the list against a destination, take the last
// run back, and the run itself with its journal on a thread of its own while the window is held.
#include "engine/CreateFolders.h"
#include "engine/RunJournal.h"
#include "engine/UndoRun.h"
#include "i18n/Messages.h"
#include "ui/Application.h"
#include "ui/CheckDialog.h"
#include "ui/CreationRun.h"
#include "ui/FindReplaceDialog.h"
#include "ui/ListEditor.h"
#include "ui/MainWindow1.h"
#include "ui/WindowHost.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include <exception>
#include <utility>

namespace verzano::ui {

namespace {

constexpr std::string_view kCheckBrowseTitle = "照合する作成先フォルダの選択";

}  // namespace

void TMainForm1::RunCreation(const std::string& destination) {
    run_ = new CreationRun({menuBar(), ToolBar1, Memo1, BitBtn1, FindDialog1, ReplaceDialog1},
                           dialogs_, *StatusBar1, *host_, this);
    connect(run_, &CreationRun::Ended, this, &TMainForm1::CreationRunEnded);
    // The run reads its own copy of the lines on its thread while the window goes on painting.
    FolderList lines = Memo1->Lines();
    // Shown at once: Esc may come before the run has told its first line.
    run_->ShowProgress(0, lines.Count());
    // The window never waits for the run: this returns at once, the run's calls are served from
    // the window's event loop in the order the run made them, and its end comes the same way.
    run_->Start([lines = std::move(lines), journal = JournalFolder(), destination,
                 work = work_](Host& worker) {
        const auto create = [&](Host& host) {
            CreateFolders(lines, host, journal, false, Separators::SlashAndBackslash, work);
        };
        if (destination.empty()) {
            create(worker);
            return;
        }
        ChosenDestinationHost chosen(worker, destination);
        create(chosen);
    });
}

void TMainForm1::CreationRunEnded() {
    CreationRun* run = std::exchange(run_, nullptr);
    run->deleteLater();  // it is sending the notice that brought us here
    if (const std::exception_ptr error = run->Error()) {
        try {
            std::rethrow_exception(error);
        } catch (...) {
            dialogs_.ShowException(CurrentExceptionMessage());
        }
    }
    emit RunEnded();
}

// While a run goes, no widget of the window has the focus: its keys come here.
void TMainForm1::keyPressEvent(QKeyEvent* event) {
    if (run_ && event->key() == Qt::Key_Escape) {
        run_->AskToStop();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TMainForm1::Check1Click() {
    const std::string destination = dialogs_.BrowseForFolder(kCheckBrowseTitle);
    if (destination.empty()) {
        return;
    }
    const CheckResult result = CheckLines(Memo1->Lines(), destination, documentFormat_.encoding,
                                          Separators::SlashAndBackslash, work_);
    CheckDialog dialog(result, destination, this);
    switch (dialog.exec()) {
        case CheckDialog::JumpToLine:
            GoToLine(dialog.ChosenLine());
            break;
        case CheckDialog::StartCreation:
            RunCreation(destination);
            break;
        default:
            break;
    }
}

void TMainForm1::GoToLine(int lineNumber) {
    const TextPosition start{lineNumber - 1, 0};
    Memo1->SetSelection(start, start);
    Memo1->ScrollTo(start);
    Memo1->setFocus();
}

void TMainForm1::UndoRun1Click() {
    const std::string folder = JournalFolder();
    const std::optional<RunRecord> run = LastRunToUndo(folder);
    if (!run) {
        dialogs_.ShowMessage("取り消せる作成がありません。");
        return;
    }
    const std::string question =
        i18n::Format("作成 %1 (%2) で %3 に作ったフォルダ %4 個を取り消しますか？",
                     {std::to_string(run->number), run->started, run->destination,
                      std::to_string(run->folders.size())});
    if (dialogs_.Confirm(question, false) != Answer::Yes) {
        return;
    }
    dialogs_.ShowMessage(UndoReport(*run, UndoRun(folder, *run, work_)));
}

}  // namespace verzano::ui
