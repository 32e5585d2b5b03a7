#include "ListEdit.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace verzano::ui {

QString EditorText(const QTextDocument& document) {
    // The raw text keeps every character as typed (the plain text turns no-break spaces into
    // blanks); only the separators between lines change.
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

int LineCount(const QTextDocument& document) {
    const int blocks = document.blockCount();
    return document.lastBlock().length() == 1 ? blocks - 1 : blocks;
}

ListEdit::ListEdit(QPlainTextEdit& editor)
    : editor_(editor), before_(EditorText(*editor.document())), lines_(before_.toStdString()) {
    finalBreak_ = lines_.EndsWithBreak();
}

void ListEdit::Commit() {
    const QString after = QString::fromStdString(lines_.Text("\n", finalBreak_));
    if (after == before_) {
        return;
    }
    const int caret = editor_.textCursor().position();
    QTextCursor edit(editor_.document());
    edit.beginEditBlock();
    edit.select(QTextCursor::Document);
    edit.removeSelectedText();
    edit.insertText(after);
    edit.endEditBlock();

    // The caret stays where it was, as far as the new text reaches.
    QTextCursor kept(editor_.document());
    kept.setPosition(std::min(caret, static_cast<int>(after.size())));
    editor_.setTextCursor(kept);
}

}  // namespace verzano::ui
