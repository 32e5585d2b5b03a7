#pragma once

#include "engine/FolderList.h"

#include <QString>
#include <QStringList>

#include <compare>

namespace verzano::ui {

// A place in the editor's text: the row, and the column in UTF-16 units of that row's text.
struct TextPosition {
    int line = 0;
    int column = 0;
    auto operator<=>(const TextPosition&) const = default;
};

// The editor's text as rows: the lines of the folder list, and one more empty row after a final
// line break (or in an empty text) for the caret to stand on. The rows are the text split at each
// line break; the lines follow the line-count rule.
//
// Edits replace a run of rows, so only the rows an edit touches are converted between UTF-8 and
// UTF-16.
class ListText {
  public:
    const FolderList& Lines() const { return lines_; }
    bool FinalBreak() const { return finalBreak_; }

    int RowCount() const { return lines_.Count() + (finalBreak_ || lines_.Count() == 0 ? 1 : 0); }
    QString Row(int row) const;
    QStringList Rows(int first, int count) const;

    // Replaces rows [first, first + count) with `rows` (at least one).
    void ReplaceRows(int first, int count, const QStringList& rows);
    // Trades the whole text with `lines` and `finalBreak`.
    void Swap(FolderList& lines, bool& finalBreak);

    TextPosition End() const;
    // The nearest position inside the text.
    TextPosition Clamp(TextPosition position) const;
    // The text from `from` to `to` (from <= to), with a line feed between rows.
    QString Text(TextPosition from, TextPosition to) const;

    // Character offsets into the whole text (a line feed between rows counts one): the offset of
    // a position, and the position of an offset (moved inside the text). Each reads the rows
    // before the place, so they are for occasional use, not for every row.
    int Offset(TextPosition position) const;
    TextPosition PositionOf(int offset) const;

  private:
    FolderList lines_;
    bool finalBreak_ = false;
};

}  // namespace verzano::ui
