#pragma once

#include "engine/FolderList.h"
#include "ui/ListText.h"

#include <QStringList>
#include <QUndoCommand>

namespace verzano::ui {

class ListEditor;

// Where the selection was before an edit and where it goes after.
struct Selection {
    TextPosition anchor;
    TextPosition caret;
};

// An edit of a run of rows: the rows it replaced and the rows it put there. Typing on one row
// merges with the typing just before it, so that one undo takes back a typed word, not a letter.
class RowsCommand : public QUndoCommand {
  public:
    RowsCommand(ListEditor& editor, int first, QStringList before, QStringList after,
                Selection selectionBefore, Selection selectionAfter, bool typing);

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

  private:
    ListEditor& editor_;
    int first_;
    QStringList before_;
    QStringList after_;
    Selection selectionBefore_;
    Selection selectionAfter_;
    bool typing_;
};

// A whole new text from a list command. The other text is kept whole, so both ways are a swap.
class ReplaceLinesCommand : public QUndoCommand {
  public:
    ReplaceLinesCommand(ListEditor& editor, FolderList lines, bool finalBreak);

    void redo() override { Swap(); }
    void undo() override { Swap(); }

  private:
    void Swap();

    ListEditor& editor_;
    FolderList lines_;
    bool finalBreak_;
};

}  // namespace verzano::ui
