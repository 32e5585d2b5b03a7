#pragma once

#include "engine/FolderList.h"

namespace verzano::ui {

class ListEditor;

// The editor's lines for one list command: a copy for the engine to work on, then put back whole
// as one edit that undo takes back in one step and that marks the text as changed.
class ListEdit {
  public:
    explicit ListEdit(ListEditor& editor);

    FolderList& Lines() { return lines_; }

    // Hands the lines to the editor, ending in a line break when the text did. Nothing happens
    // when they are the lines already there.
    void Commit();

  private:
    ListEditor& editor_;
    FolderList lines_;
};

}  // namespace verzano::ui
