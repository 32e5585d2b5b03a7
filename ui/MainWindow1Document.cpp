// The document commands: New, Open, Save, Save As, dropped files and closing the window.
//
// Unsaved text is never lost: when the changes question is answered Yes and the save it leads to
// is cancelled, declined or fails, the command that asked is abandoned. The current file name
// (the open dialog's) changes only when a load succeeds, and after Save As it names the file saved.
#include "ui/MainWindow1.h"

#include "i18n/Messages.h"
#include "platform/rtl/AnsiCompare.h"
#include "platform/rtl/Paths.h"
#include "ui/CreationRun.h"
#include "ui/FileDialog.h"
#include "ui/ListEditor.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace verzano::ui {

namespace {

std::string NativePath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

QString FromNative(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

TMainForm1::Gate TMainForm1::MaybeSaveChanges(SaveWith yesSaves, Gate onCancel) {
    if (!Memo1->isModified()) {
        return Gate::Proceed;
    }
    dialogs_.Beep();
    const QString text = QStringLiteral("ファイル ") + OpenDialog1->FileName +
                         QStringLiteral(" の内容が変更されています。\n\n変更を保存しますか？");
    switch (dialogs_.Confirm(text.toStdString(), true)) {
        case Answer::Yes: {
            const bool saved = yesSaves == SaveWith::Save ? SaveDocument() : SaveDocumentAs();
            return saved ? Gate::Proceed : Gate::Abandon;
        }
        case Answer::No:
            return Gate::Proceed;
        case Answer::Cancel:
            break;
    }
    return onCancel;
}

void TMainForm1::ShowFileError(const ListFileError& error) {
    const QString path = FromNative(error.path);
    // The system's reason in the window's language, whatever the locale of the environment.
    const QString reason = error.error != 0 ? QString::fromStdString(i18n::ErrorText(error.error))
                                            : QString::fromLocal8Bit(error.reason.c_str());
    QString text;
    switch (error.kind) {
        case ListFileError::Kind::CannotRead:
            text = QStringLiteral("ファイル \"%1\" を開けません。\n%2").arg(path, reason);
            break;
        case ListFileError::Kind::NotText:
            text = QStringLiteral(
                       "ファイル \"%1\" はテキストファイルとして読めません。\n"
                       "UTF-8、UTF-16、Shift-JIS のどれでもないか、NUL 文字を含んでいます。")
                       .arg(path);
            break;
        case ListFileError::Kind::CannotWrite:
            text = QStringLiteral("ファイル \"%1\" に保存できません。\n%2").arg(path, reason);
            break;
        case ListFileError::Kind::Unencodable:
            text = QStringLiteral(
                       "ファイル \"%1\" に保存できません。\n%2 行目に %3 "
                       "で保存できない文字があります。")
                       .arg(path)
                       .arg(error.line)
                       .arg(QString::fromUtf8(EncodingName(error.encoding)));
            break;
    }
    dialogs_.ShowException(text.toStdString());
}

void TMainForm1::LoadDocument(const QString& fileName) {
    DecodedList list = ReadList(NativePath(fileName));
    const bool finalBreak = list.lines.EndsWithBreak();
    Memo1->SetLines(std::move(list.lines), finalBreak);
    Memo1->setModified(false);
    OpenDialog1->FileName = fileName;
    documentFormat_ = list.format;
}

bool TMainForm1::WriteDocument(const QString& fileName) {
    ListFormat format = documentFormat_;
    try {
        try {
            SaveList(NativePath(fileName), Memo1->Lines(), Memo1->FinalBreak(), format);
        } catch (const ListFileError& error) {
            if (error.kind != ListFileError::Kind::Unencodable) {
                throw;
            }
            // Nothing is written yet; a character is never replaced without asking.
            const QString question =
                QStringLiteral(
                    "%1 行目に %2 で保存できない文字があります。\n\nUTF-8 で保存しますか？")
                    .arg(error.line)
                    .arg(QString::fromUtf8(EncodingName(error.encoding)));
            if (dialogs_.Confirm(question.toStdString(), false) != Answer::Yes) {
                return false;
            }
            format.encoding = ListEncoding::Utf8;
            SaveList(NativePath(fileName), Memo1->Lines(), Memo1->FinalBreak(), format);
        }
    } catch (const ListFileError& error) {
        ShowFileError(error);
        return false;
    }
    Memo1->setModified(false);
    documentFormat_ = format;
    return true;
}

bool TMainForm1::SaveDocument() {
    if (OpenDialog1->FileName == QString::fromUtf8(kUnnamedDocument)) {
        return SaveDocumentAs();
    }
    return WriteDocument(OpenDialog1->FileName);
}

bool TMainForm1::SaveDocumentAs() {
    // A name from the command line may be relative to the working folder; the dialog would take
    // it as relative to the folder it showed last.
    const bool named = OpenDialog1->FileName != QString::fromUtf8(kUnnamedDocument);
    SaveDialog1->FileName =
        named ? QFileInfo(OpenDialog1->FileName).absoluteFilePath() : OpenDialog1->FileName;
    const QString fileName = SaveDialog1->Execute();
    if (fileName.isEmpty()) {
        return false;
    }
    if (QFileInfo(fileName).isFile()) {
        const QString question = fileName + QStringLiteral(" は既に存在します。\n上書きしますか？");
        if (dialogs_.Confirm(question.toStdString(), false) != Answer::Yes) {
            return false;
        }
    }
    if (!WriteDocument(fileName)) {
        return false;
    }
    OpenDialog1->FileName = fileName;
    return true;
}

void TMainForm1::N3Click() {
    if (MaybeSaveChanges(SaveWith::SaveAs, Gate::Abandon) != Gate::Proceed) {
        return;
    }
    OpenDialog1->FileName = QString::fromUtf8(kUnnamedDocument);
    Memo1->SetLines(FolderList(), false);
    Memo1->setModified(false);
    documentFormat_ = ListFormat{};
}

void TMainForm1::Open1Click() {
    if (MaybeSaveChanges(SaveWith::SaveAs, Gate::Abandon) != Gate::Proceed) {
        return;
    }
    const QString fileName = OpenDialog1->Execute();
    if (fileName.isEmpty()) {
        return;
    }
    try {
        LoadDocument(fileName);
    } catch (const ListFileError& error) {
        ShowFileError(error);
    }
}

void TMainForm1::Save1Click() {
    SaveDocument();
}

void TMainForm1::A1Click() {
    SaveDocumentAs();
}

void TMainForm1::WMDropFiles(const QStringList& files) {
    for (const QString& file : files) {
        const std::string ext = rtl::ExtractFileExt(file.toStdString());
        if (rtl::AnsiCompareText(ext, ".TXT") != 0) {
            continue;
        }
        // Cancel passes this file over and asks again for the next.
        const Gate gate = MaybeSaveChanges(SaveWith::SaveAs, Gate::PassOver);
        if (gate == Gate::Abandon) {
            return;
        }
        if (gate == Gate::PassOver) {
            continue;
        }
        try {
            LoadDocument(file);
        } catch (const ListFileError& error) {
            // The files after the one that failed are not taken.
            ShowFileError(error);
            return;
        }
    }
}

// A drop is always a copy: a source that deletes what it moved would lose the user's files.
void TMainForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!run_ && event->mimeData()->hasUrls() && (event->possibleActions() & Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void TMainForm1::dropEvent(QDropEvent* event) {
    if (!(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            files.append(url.toLocalFile());
        }
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    WMDropFiles(files);
}

void TMainForm1::Exit1Click() {
    close();
}

void TMainForm1::FormCloseQuery(bool& CanClose) {
    CanClose = MaybeSaveChanges(SaveWith::Save, Gate::Abandon) == Gate::Proceed;
}

void TMainForm1::FormClose(TCloseAction& Action) {
    Action = TCloseAction::caFree;
}

void TMainForm1::closeEvent(QCloseEvent* event) {
    if (run_) {
        // A run under way is stopped, when the user wants that, before anything closes.
        event->ignore();
        run_->AskToStop();
        return;
    }
    bool canClose = true;
    FormCloseQuery(canClose);
    TCloseAction action = TCloseAction::caNone;
    if (canClose) {
        FormClose(action);
    }
    if (action == TCloseAction::caNone) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace verzano::ui
