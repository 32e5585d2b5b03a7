#include "ui/ListText.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace verzano::ui {

QString ListText::Row(int row) const {
    if (row >= lines_.Count()) {
        return QString();
    }
    const std::string_view line = lines_.Line(row);
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

QStringList ListText::Rows(int first, int count) const {
    QStringList rows;
    rows.reserve(count);
    for (int row = first; row < first + count; ++row) {
        rows.append(Row(row));
    }
    return rows;
}

void ListText::ReplaceRows(int first, int count, const QStringList& rows) {
    const bool toEnd = first + count == RowCount();
    // The replaced rows that are lines are overwritten in place as far as the new rows go, so
    // typing on one line of a long list moves no other line; only a difference in the number of
    // rows moves the lines after them.
    const int lines = std::max(0, std::min(first + count, lines_.Count()) - first);
    const int given = static_cast<int>(rows.size());
    const int overwritten = std::min(lines, given);
    for (int i = 0; i < overwritten; ++i) {
        lines_.Replace(first + i, rows[i].toStdString());
    }
    if (lines > given) {
        lines_.Erase(first + given, lines - given);
    } else if (given > lines) {
        std::vector<std::string> utf8;
        utf8.reserve(static_cast<std::size_t>(given - lines));
        for (int i = lines; i < given; ++i) {
            utf8.push_back(rows[i].toStdString());
        }
        const std::vector<std::string_view> views(utf8.begin(), utf8.end());
        lines_.Insert(first + lines, views);
    }
    // Up to the end of the text, every new row went in as a line; an empty last one is the piece
    // after a final line break, which is no line.
    if (toEnd) {
        const bool emptyLast = lines_.Count() > 0 && lines_.Line(lines_.Count() - 1).empty();
        if (emptyLast) {
            lines_.Erase(lines_.Count() - 1, 1);
        }
        finalBreak_ = emptyLast && lines_.Count() > 0;
    }
}

void ListText::Swap(FolderList& lines, bool& finalBreak) {
    std::swap(lines_, lines);
    std::swap(finalBreak_, finalBreak);
}

TextPosition ListText::End() const {
    const int last = RowCount() - 1;
    return {last, static_cast<int>(Row(last).size())};
}

TextPosition ListText::Clamp(TextPosition position) const {
    const int line = std::clamp(position.line, 0, RowCount() - 1);
    const int length = static_cast<int>(Row(line).size());
    return {line, std::clamp(position.column, 0, length)};
}

QString ListText::Text(TextPosition from, TextPosition to) const {
    if (from.line == to.line) {
        return Row(from.line).mid(from.column, to.column - from.column);
    }
    QString text = Row(from.line).mid(from.column);
    for (int row = from.line + 1; row < to.line; ++row) {
        text += u'\n';
        text += Row(row);
    }
    text += u'\n';
    text += Row(to.line).left(to.column);
    return text;
}

int ListText::Offset(TextPosition position) const {
    position = Clamp(position);
    int offset = position.column;
    for (int row = 0; row < position.line; ++row) {
        offset += static_cast<int>(Row(row).size()) + 1;
    }
    return offset;
}

TextPosition ListText::PositionOf(int offset) const {
    offset = std::max(offset, 0);
    const int last = RowCount() - 1;
    for (int row = 0; row < last; ++row) {
        const int length = static_cast<int>(Row(row).size());
        if (offset <= length) {
            return {row, offset};
        }
        offset -= length + 1;
    }
    return Clamp({last, offset});
}

}  // namespace verzano::ui
