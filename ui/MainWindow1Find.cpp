// Find, find again and replace over the editor's text.
#include "engine/FindText.h"
#include "ui/FindReplaceDialog.h"
#include "ui/ListEditor.h"
#include "ui/MainWindow1.h"

#include <QMenuBar>

namespace verzano::ui {

namespace {

// Columns count UTF-16 units of a row; the engine finds byte offsets in its UTF-8 line.
std::size_t ByteOffset(std::string_view line, int column) {
    return static_cast<std::size_t>(
        QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()))
            .left(column)
            .toUtf8()
            .size());
}

int Column(std::string_view line, std::size_t offset) {
    return static_cast<int>(QString::fromUtf8(line.data(), static_cast<qsizetype>(offset)).size());
}

// Selects the hit of `text` as the editor's own selection, the caret after it, scrolled into view.
void SelectHit(ListEditor& editor, TextHit hit, const std::string& text) {
    const std::string_view line = editor.Lines().Line(hit.line);
    editor.SetSelection({hit.line, Column(line, hit.offset)},
                        {hit.line, Column(line, hit.offset + text.size())});
}

}  // namespace

QPoint TMainForm1::DialogPosition() const {
    // The client area begins below the menu bar; the tool bar is part of it.
    const QPoint topLeft = Memo1->mapTo(this, QPoint(0, 0)) - QPoint(0, menuBar()->height());
    return {topLeft.x() + Memo1->width(), topLeft.y()};
}

void TMainForm1::Find1Click() {
    FindDialog1->SetPosition(DialogPosition());
    FindDialog1->Execute();
}

void TMainForm1::Replace1Click() {
    ReplaceDialog1->SetPosition(DialogPosition());
    ReplaceDialog1->Execute();
}

void TMainForm1::FindDialog1Find() {
    FindFromSelection(FindDialog1->FindText());
}

void TMainForm1::ReplaceDialog1Find() {
    FindFromSelection(ReplaceDialog1->FindText());
}

void TMainForm1::FindFromSelection(const QString& text) {
    // A selection's end is where the search goes on; a bare caret starts again at the top.
    TextHit from;
    if (Memo1->HasSelection()) {
        const TextPosition end = Memo1->SelectionEnd();
        from.line = end.line;
        if (end.line < Memo1->LineCount()) {
            from.offset = ByteOffset(Memo1->Lines().Line(end.line), end.column);
        }
    }
    const std::string wanted = text.toStdString();
    const std::optional<TextHit> hit = FindText(Memo1->Lines(), wanted, from);
    if (!hit) {
        ShowNotFound(text);
        return;
    }
    // The focus goes to the editor even from an open dialog, and with it to the window.
    activateWindow();
    Memo1->setFocus();
    SelectHit(*Memo1, *hit, wanted);
}

void TMainForm1::ShowNotFound(const QString& text) {
    dialogs_.Beep();
    dialogs_.ShowMessage(
        (QStringLiteral("｢") + text + QStringLiteral("｣ が見つかりません。")).toStdString());
}

void TMainForm1::ReplaceDialog1Replace() {
    const QString text = ReplaceDialog1->FindText();
    const std::string wanted = text.toStdString();
    const std::string replacement = ReplaceDialog1->ReplaceText().toStdString();
    if (ReplaceDialog1->Options() & FindReplaceDialog::frReplace) {
        // Always the first occurrence in the whole text, wherever the caret stands; the editor
        // keeps its focus where it was.
        if (const std::optional<TextHit> hit = FindText(Memo1->Lines(), wanted, {})) {
            SelectHit(*Memo1, *hit, wanted);
            Memo1->Insert(ReplaceDialog1->ReplaceText());
        } else {
            ShowNotFound(text);
        }
    }
    if (ReplaceDialog1->Options() & FindReplaceDialog::frReplaceAll) {
        // One undo step; without any occurrence nothing happens and nothing is said.
        if (std::optional<FolderList> replaced = ReplaceAll(Memo1->Lines(), wanted, replacement)) {
            Memo1->ReplaceLines(std::move(*replaced), Memo1->FinalBreak());
            // A selection made before would now lie over replaced text it never held.
            const TextPosition caret = Memo1->Caret();
            Memo1->SetSelection(caret, caret);
        }
    }
}

}  // namespace verzano::ui
