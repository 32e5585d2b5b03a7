// The check of a list against a destination, and its output for scripts.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/ListFile.h"
#include "cli/Quote.h"
#include "engine/CheckLines.h"
#include "i18n/Messages.h"

#include "platform/os/PathProbe.h"

#include <cerrno>
#include <cstdio>

namespace verzano::cli {

namespace {

// Throws unless the destination is a folder or a link to one.
void RequireFolder(const std::string& destination) {
    const os::EntryProbe probe = os::ProbeEntry(destination);
    if (probe.kind == os::EntryKind::Folder || probe.kind == os::EntryKind::LinkToFolder) {
        return;
    }
    // Something that exists but is no folder is reported as ENOTDIR; otherwise the probe's own
    // error gives the reason.
    const int error = probe.kind == os::EntryKind::Other ? ENOTDIR : probe.error;
    throw std::runtime_error(i18n::Format(i18n::Tr("cli", "cannot create folders in %1: %2"),
                                          {Quote(destination), i18n::ErrorText(error)}));
}

}  // namespace

// Writes one tab-separated record per checked line to standard output and the readable messages to
// standard error, so a script can take the records alone. Only refused lines make the exit status
// a failure; warnings do not.
int PrintCheck(const DecodedList& list, const std::string& destination, Records records,
               os::WorkOptions work, bool mayBeMissing) {
    // Comes before the check, so an unusable destination throws before any record is written.
    if (!mayBeMissing) {
        RequireFolder(destination);
    }
    const CheckResult result =
        CheckLines(list.lines, destination, list.format.encoding, SeparatorsOf(records), work);
    // With NUL records the name may hold line breaks: each record ends with a NUL instead.
    const char end = records == Records::Nul ? '\0' : '\n';
    const std::string problem = i18n::Tr("cli", "line %1: %2: %3");
    for (const CheckedLine& c : result.lines) {
        // Line, status, reason, warnings, and the line itself last, as it is (tabs included).
        std::printf("%d\t%s\t%s\t%s\t", c.lineNumber, StatusWord(c.status),
                    c.status == LineStatus::Refused ? ReasonWord(c.reason) : "-",
                    WarningWords(c).c_str());
        // Written by its length, so the text needs no terminator and a NUL inside it would not cut
        // it short.
        std::fwrite(c.line.data(), 1, c.line.size(), stdout);
        std::putchar(end);
        if (c.status == LineStatus::Refused) {
            const LineFailure failure{c.lineNumber, std::string(c.line), c.reason, c.error};
            std::fprintf(stderr, "verzano-cli: %s\n",
                         i18n::Format(problem, {std::to_string(c.lineNumber), Quote(c.line),
                                                ReasonText(failure)})
                             .c_str());
        }
        // Each warning gets a message of its own, and a refused line can have them as well.
        for (const std::string& warning : WarningTexts(c)) {
            std::fprintf(
                stderr, "verzano-cli: %s\n",
                i18n::Format(problem, {std::to_string(c.lineNumber), Quote(c.line), warning})
                    .c_str());
        }
    }
    // Standard output is buffered: flushing it first puts the summary after the records when both
    // streams go to the same place.
    std::fflush(stdout);
    std::fprintf(stderr, "verzano-cli: %s\n", CheckSummary(result.totals).c_str());
    return result.totals.refused > 0 ? kExitFailures : kExitOk;
}

// With one operand and piped input, LIST becomes "-" and the word given is DEST.
int CheckCommand(const std::vector<std::string>& words, const Settings& settings) {
    const Arguments args = Arguments::Parse(
        words, WithNullOption({.operands = {"LIST", "DEST"}, .fromInput = "LIST"}));
    // Settled before reading, since the same choice governs how the list is split and how the
    // output records end.
    const Records records = RecordsOf(args);
    const DecodedList list = ReadListFile(args.positional[0], records);
    return PrintCheck(list, args.positional[1], records, settings.work);
}

}  // namespace verzano::cli
