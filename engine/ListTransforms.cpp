#include "engine/ListTransforms.h"

#include "platform/rtl/Format.h"

#include <string>

namespace verzano {

namespace {

// Every line of `lines`, each non-empty one with `text(i)` joined at `position`; `addedBytes` is
// about what the joins add in all.
template <typename TextFor>
FolderList JoinEach(const FolderList& lines, JoinPosition position, std::size_t addedBytes,
                    TextFor text) {
    FolderList joined;
    joined.Reserve(static_cast<std::size_t>(lines.Count()), lines.TextBytes() + addedBytes);
    std::string line;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view original = lines.Line(i);
        if (original.empty()) {
            joined.Append(original);
            continue;
        }
        const std::string_view added = text(i);
        line.clear();
        if (position == JoinPosition::Before) {
            line.append(added).append(original);
        } else {
            line.append(original).append(added);
        }
        joined.Append(line);
    }
    return joined;
}

}  // namespace

void SortLines(FolderList& lines, SortedList& listBox, bool natural) {
    listBox.Clear();
    listBox.SetNaturalOrder(natural);
    listBox.Reserve(static_cast<std::size_t>(lines.Count()), lines.TextBytes());
    for (int i = 0; i < lines.Count(); ++i) {
        listBox.Add(lines.Line(i));
    }
    // The list's own bytes in the sorted order: the same text as the sorted items, without
    // encoding each back from UTF-16.
    lines.Reorder(listBox.AddedOrder());
    lines.RemoveEmptyLines();
}

FolderList JoinSerialNumbers(const FolderList& lines, JoinPosition position) {
    const auto count = static_cast<std::size_t>(lines.Count());
    std::string number;
    return JoinEach(lines, position, count * rtl::FormatFloat0000(count).size(),
                    [&number](int i) -> std::string_view {
                        number = rtl::FormatFloat0000(static_cast<unsigned long long>(i) + 1);
                        return number;
                    });
}

std::optional<FolderList> JoinText(const FolderList& lines, JoinPosition position, Host& host) {
    const std::string text =
        host.InputBox(position == JoinPosition::Before ? "文字列の結合(前)" : "文字列の結合(後)",
                      " 文字列 ：", "");
    if (text.empty()) {
        return std::nullopt;
    }
    return JoinEach(lines, position, static_cast<std::size_t>(lines.Count()) * text.size(),
                    [&text](int) -> std::string_view { return text; });
}

}  // namespace verzano
