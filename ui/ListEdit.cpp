/*
 * Copies the editor's lines when built; Commit moves them back, so call it once.
 */
#include "ui/ListEdit.h"

#include "ui/ListEditor.h"

#include <utility>

namespace verzano::ui {

ListEdit::ListEdit(ListEditor& editor) : editor_(editor), lines_(editor.Lines()) {}

void ListEdit::Commit() {
    editor_.ReplaceLines(std::move(lines_), editor_.FinalBreak());
}

}  // namespace verzano::ui
