/*
 * Undo steps for the list editor, which hold the data and leave changing the text to the editor's
 * ApplyRows() and SwapLines(). QUndoStack calls redo() on push, so that first call makes the edit
 * itself.
 */
#include "ui/ListEditorCommands.h"

#include "ui/ListEditor.h"

#include <utility>

namespace verzano::ui {

namespace {
constexpr int kTypingId = 1;
}

RowsCommand::RowsCommand(ListEditor& editor, int first, QStringList before, QStringList after,
                         Selection selectionBefore, Selection selectionAfter, bool typing)
    : editor_(editor),
      first_(first),
      before_(std::move(before)),
      after_(std::move(after)),
      selectionBefore_(selectionBefore),
      selectionAfter_(selectionAfter),
      typing_(typing) {}

void RowsCommand::redo() {
    // The count is of the rows now in the text: splitting one row replaces 1 with 2 here, and
    // undo() replaces 2 with 1.
    editor_.ApplyRows(first_, static_cast<int>(before_.size()), after_, selectionAfter_);
}

void RowsCommand::undo() {
    editor_.ApplyRows(first_, static_cast<int>(after_.size()), before_, selectionBefore_);
}

int RowsCommand::id() const {
    // Qt does not try to merge commands whose id is -1.
    return typing_ ? kTypingId : -1;
}

bool RowsCommand::mergeWith(const QUndoCommand* other) {
    // Qt offers only commands with an equal id, and here only typing has one.
    const auto* next = static_cast<const RowsCommand*>(other);
    // Only typing on the same single row continues where this one left off.
    if (next->first_ != first_ || before_.size() != 1 || after_.size() != 1 ||
        next->before_.size() != 1 || next->after_.size() != 1 || next->before_ != after_ ||
        next->selectionBefore_.caret != selectionAfter_.caret ||
        next->selectionBefore_.anchor != selectionAfter_.anchor) {
        return false;
    }
    // The first step's before_ and selectionBefore_ stay, so one undo goes back past all the
    // merged typing.
    after_ = next->after_;
    selectionAfter_ = next->selectionAfter_;
    return true;
}

ReplaceLinesCommand::ReplaceLinesCommand(ListEditor& editor, FolderList lines, bool finalBreak)
    : editor_(editor), lines_(std::move(lines)), finalBreak_(finalBreak) {}

void ReplaceLinesCommand::Swap() {
    // Afterwards the members hold the text just taken out, ready for the opposite step.
    editor_.SwapLines(lines_, finalBreak_);
}

}  // namespace verzano::ui
