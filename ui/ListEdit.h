#pragma once

#include "FolderList.h"

#include <QString>

class QPlainTextEdit;
class QTextDocument;

namespace verzano::ui {

// The editor's text as the folder list, for one command: read once, worked on by the engine, then
// written back whole as one edit that undo takes back in one step and that marks the text as
// changed. A million lines cost two conversions of the text, never an edit per line.
class ListEdit {
  public:
    explicit ListEdit(QPlainTextEdit& editor);

    FolderList& Lines() { return lines_; }

    // Replaces the editor's text with the lines, ending in a line break when the text did. Nothing
    // happens when the text comes out as it was.
    void Commit();

  private:
    QPlainTextEdit& editor_;
    QString before_;
    FolderList lines_;
    bool finalBreak_;
};

// The editor's whole text with a line feed between lines.
QString EditorText(const QTextDocument& document);

// The lines of the editor's text, where the empty piece after a final line break is no line.
int LineCount(const QTextDocument& document);

}  // namespace verzano::ui
