#pragma once

#include "engine/CreateFolders.h"
#include "engine/CreationFailures.h"
#include "engine/FolderList.h"
#include "engine/ListCodec.h"

#include "platform/os/Width.h"

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace verzano {

// What a creation run into a destination would do with each line, found without making
// anything: the check of a list before it is created.
enum class LineStatus { New, Exists, Refused };

// Things a run does not stop at, but that a person likely did not mean.
enum LineWarning : unsigned {
    lwWindowsName = 1u << 0,    // <>:"|?*, a control character, a trailing dot or blank, CON...
    lwWindowsLength = 1u << 1,  // a name over 255 UTF-16 units, a path of 260 or more
    lwBlankName = 1u << 2,      // a name made only of blanks
    lwEdgeBlanks = 1u << 3,     // blanks at the start or end of a name
    lwDuplicate = 1u << 4,      // the same folder as an earlier line, spelt alike or not
    lwCaseTwin = 1u << 5,       // differs from an earlier folder only in letter case
    lwThroughLink = 1u << 6,    // the path passes through a symbolic link
    // Characters that look like others (LookAlikes.h).
    lwYenSign = 1u << 7,
    lwWaveDash = 1u << 8,
    lwFullwidthTilde = 1u << 9,
    lwNotShiftJis = 1u << 10,
};

struct CheckedLine {
    int lineNumber = 0;     // counted from 1
    std::string_view line;  // the list's own line: valid while the list is unchanged
    LineStatus status = LineStatus::New;
    FailureReason reason{};  // with Refused
    std::error_code error;   // the system's error behind the reason, when there is one
    unsigned warnings = 0;
    int sameAs = 0;       // lwDuplicate: the earlier line
    int caseTwinOf = 0;   // lwCaseTwin: the line that brought the other spelling
    std::string landsAt;  // lwThroughLink: where the folder really is
};

struct CheckTotals {
    int newLines = 0;
    int existing = 0;
    int refused = 0;
    int warned = 0;  // lines with at least one warning
    long long foldersToMake = 0;
};

struct CheckResult {
    std::vector<CheckedLine> lines;  // the non-empty lines, in order
    CheckTotals totals;
};

// Checks every non-empty line of `lines` against the folder `destination` (as the run takes it:
// one trailing separator removed), in line order, as the run would meet them: a folder an
// earlier line makes is there for the later ones. `listEncoding` is the encoding the list was
// read in; `separators` as the run takes them. The result's lines are views of `lines`, which
// must stay unchanged while the result is used. `work` says how wide its looks may go on a slow
// file system (os::TreeWalk).
CheckResult CheckLines(const FolderList& lines, const std::string& destination,
                       ListEncoding listEncoding = ListEncoding::Utf8,
                       Separators separators = Separators::SlashAndBackslash,
                       os::WorkOptions work = {});

// Stable words for scripts.
const char* StatusWord(LineStatus status);
const char* ReasonWord(FailureReason reason);
// The warnings as comma-separated words ("duplicate:3,case:5,link"), "-" when there are none.
std::string WarningWords(const CheckedLine& line);

// The same in the language in use.
std::string StatusText(LineStatus status);
std::vector<std::string> WarningTexts(const CheckedLine& line);
std::string CheckSummary(const CheckTotals& totals);

}  // namespace verzano
