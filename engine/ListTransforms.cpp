#include "ListTransforms.h"

#include "rtl/Format.h"

#include <string>

namespace verzano {

namespace {

// Replaces every non-empty line with itself and `text(i)` joined at `position`; `addedBytes` is
// about what the joins add in all.
template <typename TextFor>
void JoinEach(FolderList& lines, JoinPosition position, std::size_t addedBytes, TextFor text) {
    lines.Reserve(0, lines.TextBytes() + addedBytes);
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
    const auto count = static_cast<std::size_t>(lines.Count());
    const std::size_t bytes = lines.TextBytes();
    listBox.Clear();
    listBox.Reserve(count, bytes);
    for (int i = 0; i < lines.Count(); ++i) {
        listBox.Add(lines.Line(i));
    }
    lines.Clear();
    lines.Reserve(count, bytes);
    for (int i = 0; i < listBox.Count(); ++i) {
        if (!listBox.ItemIsEmpty(i)) {
            lines.Append(listBox.Item(i));
        }
    }
}

void JoinSerialNumbers(FolderList& lines, JoinPosition position) {
    const auto count = static_cast<std::size_t>(lines.Count());
    std::string number;
    JoinEach(lines, position, count * rtl::FormatFloat0000(count).size(),
             [&number](int i) -> std::string_view {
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
    JoinEach(lines, position, static_cast<std::size_t>(lines.Count()) * text.size(),
             [&text](int) -> std::string_view { return text; });
    return true;
}

}  // namespace verzano
