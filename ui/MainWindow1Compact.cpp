// The commands that turn compact forms into plain lines: ranges and alternatives, and outlines.
// Each works on the selected lines, or on all lines when nothing is selected, as one undo step.
#include "engine/ExpandGroups.h"
#include "engine/ListProblemText.h"
#include "engine/OutlinePaths.h"
#include "ui/ListEditor.h"
#include "ui/MainWindow1.h"

namespace verzano::ui {

namespace {

// An expansion beyond this many lines asks first; beyond the ceiling it is refused, as the editor
// could not hold it.
constexpr std::uint64_t kAskAbove = 100'000;
constexpr std::uint64_t kCeiling = 20'000'000;
// The editor holds the whole expansion; a long line times a large range would not fit.
constexpr std::uint64_t kByteCeiling = std::uint64_t{1} << 30;

struct LineSpan {
    int first;
    int count;
};

// The lines the selection touches; a selection that ends at the start of a line leaves that line
// out. Without a selection, every line.
LineSpan SelectedLines(const ListEditor& editor) {
    if (!editor.HasSelection()) {
        return {0, editor.LineCount()};
    }
    const TextPosition start = editor.SelectionStart();
    TextPosition end = editor.SelectionEnd();
    int last = end.column == 0 && end.line > start.line ? end.line - 1 : end.line;
    last = std::min(last, editor.LineCount() - 1);
    return {start.line, std::max(0, last - start.line + 1)};
}

FolderList Part(const FolderList& lines, LineSpan span) {
    FolderList part;
    for (int i = span.first; i < span.first + span.count; ++i) {
        part.Append(lines.Line(i));
    }
    return part;
}

// `lines` with the span's lines in place of `replacement`'s.
FolderList Spliced(const FolderList& lines, LineSpan span, const FolderList& replacement) {
    FolderList result;
    result.Reserve(static_cast<std::size_t>(lines.Count() - span.count + replacement.Count()),
                   lines.TextBytes() + replacement.TextBytes());
    for (int i = 0; i < span.first; ++i) {
        result.Append(lines.Line(i));
    }
    for (int i = 0; i < replacement.Count(); ++i) {
        result.Append(replacement.Line(i));
    }
    for (int i = span.first + span.count; i < lines.Count(); ++i) {
        result.Append(lines.Line(i));
    }
    return result;
}

}  // namespace

void TMainForm1::Expand1Click() {
    const LineSpan span = SelectedLines(*Memo1);
    const Expansion expansion(Part(Memo1->Lines(), span));
    const std::uint64_t count = expansion.Count();
    if (count == Expansion::kSaturated) {
        dialogs_.ShowMessage(std::string("展開すると ") + std::to_string(count - 1) +
                             " 行を超え、多すぎるため展開しません。");
        return;
    }
    if (count > kCeiling) {
        dialogs_.ShowMessage(std::string("展開すると ") + std::to_string(count) +
                             " 行になり、多すぎるため展開しません。");
        return;
    }
    if (expansion.Bytes() > kByteCeiling) {
        dialogs_.ShowMessage(std::string("展開すると ") + std::to_string(kByteCeiling >> 20) +
                             " MiB を超え、多すぎるため展開しません。");
        return;
    }
    if (count > kAskAbove && dialogs_.Confirm(std::string("展開すると ") + std::to_string(count) +
                                                  " 行になります。\n\n" + "展開しますか？",
                                              false) != Answer::Yes) {
        return;
    }
    FolderList expanded = expansion.Lines();
    if (span.first > 0 || span.count < Memo1->LineCount()) {
        expanded = Spliced(Memo1->Lines(), span, expanded);
    }
    Memo1->ReplaceLines(std::move(expanded), Memo1->FinalBreak());
    if (!expansion.Problems().empty()) {
        // The groups that could not be read stay as typed; the user should know which.
        std::vector<ListProblem> problems = expansion.Problems();
        for (ListProblem& problem : problems) {
            problem.line += span.first;
        }
        dialogs_.ShowMessage(ProblemReport(std::string("展開できなかった括弧が ") +
                                               std::to_string(problems.size()) +
                                               " 件あります。そのまま残しました。",
                                           problems));
    }
}

void TMainForm1::Outline1Click() {
    const LineSpan span = SelectedLines(*Memo1);
    OutlineResult outline = OutlineToPaths(Part(Memo1->Lines(), span));
    if (!outline.problems.empty()) {
        for (ListProblem& problem : outline.problems) {
            problem.line += span.first;
        }
        dialogs_.ShowMessage(ProblemReport(std::string("字下げの合わない行が ") +
                                               std::to_string(outline.problems.size()) +
                                               " 件あります。リストは変更していません。",
                                           outline.problems));
        return;
    }
    if (span.first > 0 || span.count < Memo1->LineCount()) {
        outline.paths = Spliced(Memo1->Lines(), span, outline.paths);
    }
    Memo1->ReplaceLines(std::move(outline.paths), Memo1->FinalBreak());
}

}  // namespace verzano::ui
