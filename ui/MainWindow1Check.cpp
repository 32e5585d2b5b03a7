// The commands around the creation run: check the list against a destination, take the last
// run back, and the run itself with its journal while the window is held.
#include "CheckDialog.h"
#include "CreateFolders.h"
#include "CreationRun.h"
#include "ListEditor.h"
#include "MainWindow1.h"
#include "Messages.h"
#include "RunJournal.h"
#include "UndoRun.h"
#include "WindowHost.h"

#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace verzano::ui {

namespace {

constexpr std::string_view kCheckBrowseTitle = "照合する作成先フォルダの選択";

}  // namespace

void TMainForm1::BuildRunCommands() {
    N13 = O1->addSeparator();
    N13->setObjectName(QStringLiteral("N13"));
    Check1 = O1->addAction(QStringLiteral("作成先と照合(&C)..."), this, &TMainForm1::Check1Click);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setStatusTip(QStringLiteral("作成先と照合"));
    UndoRun1 =
        O1->addAction(QStringLiteral("作成の取り消し(&U)..."), this, &TMainForm1::UndoRun1Click);
    UndoRun1->setObjectName(QStringLiteral("UndoRun1"));
    UndoRun1->setStatusTip(QStringLiteral("作成の取り消し"));

    ToolButton14 = new QToolButton(ToolBar1);
    ToolButton14->setObjectName(QStringLiteral("ToolButton14"));
    ToolButton14->setAutoRaise(true);
    ToolButton14->setFixedSize(23, 22);
    ToolButton14->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ToolButton14->setToolTip(QStringLiteral("作成先と照合"));
    ToolButton14->setStatusTip(QStringLiteral("作成先と照合"));
    ToolButton14->setFocusPolicy(Qt::NoFocus);
    connect(ToolButton14, &QToolButton::clicked, this, &TMainForm1::Check1Click);
    ToolBar1->addWidget(ToolButton14);
}

void TMainForm1::RunCreation(Host& host) {
    // A copy: the run shows dialogs, and the editor's lines must not change under it.
    const FolderList lines = Memo1->Lines();
    RunGuard guard(*this, dialogs_, *StatusBar1);
    host_->SetRunGuard(&guard);
    try {
        CreateFolders(lines, host, JournalFolder());
    } catch (...) {
        host_->SetRunGuard(nullptr);
        throw;
    }
    host_->SetRunGuard(nullptr);
}

void TMainForm1::Check1Click() {
    const std::string destination = dialogs_.BrowseForFolder(kCheckBrowseTitle);
    if (destination.empty()) {
        return;
    }
    const CheckResult result = CheckLines(Memo1->Lines(), destination, documentFormat_.encoding);
    CheckDialog dialog(result, destination, this);
    switch (dialog.exec()) {
        case CheckDialog::JumpToLine:
            GoToLine(dialog.ChosenLine());
            break;
        case CheckDialog::StartCreation: {
            ChosenDestinationHost chosen(*host_, destination);
            RunCreation(chosen);
            break;
        }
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
    dialogs_.ShowMessage(UndoReport(*run, UndoRun(folder, *run)));
}

}  // namespace verzano::ui
