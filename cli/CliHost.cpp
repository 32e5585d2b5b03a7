/*
 * Answers the engine's questions with values fixed at construction and turns its progress calls
 * into a single redrawn line on standard error. shownPercent_ ties the output methods together: -1
 * means no progress line is open. ShowMessage and ReportFailures close an open line before they
 * print, so that their text starts on a line of its own.
 */
#include "cli/CliHost.h"

#include "cli/Quote.h"
#include "i18n/Messages.h"

#include "platform/os/Interrupt.h"

#include <cstdio>

namespace verzano::cli {

CliHost::CliHost(std::string folder, std::string typedText, bool showProgress)
    : folder_(std::move(folder)), typedText_(std::move(typedText)), showProgress_(showProgress) {}

std::string CliHost::BrowseForFolder(std::string_view) {
    return folder_;
}

void CliHost::SetProgressMax(int max) {
    max_ = max;
    // No positive position gives -1 percent, so the first one after this is drawn even when it
    // rounds down to 0%.
    shownPercent_ = -1;
}

void CliHost::SetProgressPosition(int position) {
    if (!showProgress_ || max_ <= 0) {
        return;
    }
    if (position == 0) {  // the run is over: end the progress line
        if (shownPercent_ >= 0) {
            std::fputc('\n', stderr);
        }
        shownPercent_ = -1;
        return;
    }
    // Redraw only when the percentage moves: a terminal is slow next to a mkdir.
    const int percent = static_cast<int>(100LL * position / max_);
    // With max_ at 1000, positions 10 to 19 all give 1% and only the first of them is printed. The
    // 100LL makes the product 64-bit; in int it would overflow past position 21,474,836.
    if (percent != shownPercent_) {
        shownPercent_ = percent;
        std::fprintf(stderr, "\r%d / %d (%d%%)", position, max_, percent);
    }
}

Answer CliHost::Confirm(std::string_view, bool) {
    return Answer::No;
}

void CliHost::EndProgressLine() {
    if (shownPercent_ >= 0) {  // keep messages off the progress line
        std::fputc('\n', stderr);
        shownPercent_ = -1;
    }
}

void CliHost::ShowMessage(std::string_view text) {
    EndProgressLine();
    // The length is passed along because a string_view need not end in NUL.
    std::fprintf(stderr, "verzano-cli: %.*s\n", static_cast<int>(text.size()), text.data());
}

void CliHost::ReportFailures(const std::vector<LineFailure>& failures) {
    EndProgressLine();
    const std::string format = i18n::Tr("cli", "line %1: cannot create %2: %3");
    for (const LineFailure& f : failures) {
        const std::string text =
            i18n::Format(format, {std::to_string(f.lineNumber), Quote(f.line), ReasonText(f)});
        std::fprintf(stderr, "verzano-cli: %s\n", text.c_str());
    }
}

std::string CliHost::InputBox(std::string_view, std::string_view, std::string_view) {
    return typedText_;
}

void CliHost::OpenFolder(const std::string&) {}

void CliHost::FolderMade(const std::string& folder) {
    if (verbose_) {
        std::printf("verzano-cli: %s\n",
                    i18n::Format(i18n::Tr("cli", "created folder %1"), {Quote(folder)}).c_str());
    }
}

bool CliHost::StopRequested() {
    return os::Interrupted();
}

}  // namespace verzano::cli
