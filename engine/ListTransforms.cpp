#include "ListTransforms.h"

#include "rtl/Format.h"

#include <string>

namespace verzano {

namespace {

// Replaces every non-empty line with itself and `text(i)` joined at `position`.
template <typename TextFor>
void JoinEach(FolderList& lines, JoinPosition position, TextFor text) {
    std::string joined;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        if (line.empty()) {
            continue;
        }
        const std::string_view added = text(i);
        joined.clear();
        if (position == JoinPosition::Before) {
            joined.append(added).append(line);
        } else {
            joined.append(line).append(added);
        }
        lines.Replace(i, joined);
    }
}

}  // namespace

void SortLines(FolderList& lines, SortedList& listBox) {
    listBox.Clear();
    listBox.Reserve(static_cast<std::size_t>(lines.Count()), lines.TextBytes());
    for (int i = 0; i < lines.Count(); ++i) {
        listBox.Add(lines.Line(i));
    }
    lines.Clear();
    for (int i = 0; i < listBox.Count(); ++i) {
        if (!listBox.ItemIsEmpty(i)) {
            lines.Append(listBox.Item(i));
        }
    }
}

void JoinSerialNumbers(FolderList& lines, JoinPosition position) {
    std::string number;
    JoinEach(lines, position, [&number](int i) -> std::string_view {
        number = rtl::FormatFloat0000(static_cast<unsigned long long>(i) + 1);
        return number;
    });
}

bool JoinText(FolderList& lines, JoinPosition position, Host& host) {
    const std::string text =
        host.InputBox(position == JoinPosition::Before ? "文字列の結合(前)" : "文字列の結合(後)",
                      " 文字列 ：", "");
    if (text.empty()) {
        return false;
    }
    JoinEach(lines, position, [&text](int) -> std::string_view { return text; });
    return true;
}

}  // namespace verzano
