/*
 * Turns what a check found into text: its status, failure reason, warning bits and totals. Each
 * status and each warning has a fixed word for scripts and a sentence looked up through i18n::Tr,
 * so a new warning bit needs an entry in both sets. WarningWords and WarningTexts test the bits
 * one by one in the same order and put the look-alike results last. A number or link target is
 * read only when its bit is set. Nothing is kept between calls.
 */
#include "engine/CheckLines.h"

#include "engine/LookAlikes.h"
#include "i18n/Messages.h"

// The check's results in words: stable ones for scripts, and the language in use for people.

namespace verzano {

// Refused leaves the switch and shares the final return, so a value that matches no enumerator
// also reads as "refused" and every path returns a string literal.
const char* StatusWord(LineStatus status) {
    switch (status) {
        case LineStatus::New:
            return "new";
        case LineStatus::Exists:
            return "exists";
        case LineStatus::Refused:
            break;
    }
    return "refused";
}

// SystemError takes the final return, as does a value matching no enumerator.
const char* ReasonWord(FailureReason reason) {
    switch (reason) {
        case FailureReason::FileInTheWay:
            return "file-in-the-way";
        case FailureReason::NoAccess:
            return "no-access";
        case FailureReason::InvalidName:
            return "invalid-name";
        case FailureReason::OutsideDestination:
            return "outside";
        case FailureReason::SystemError:
            break;
    }
    return "system-error";
}

std::string WarningWords(const CheckedLine& line) {
    std::string words;
    // The comma goes in front of every word but the first. With lwDuplicate, sameAs 3 and
    // lwThroughLink set, and no look-alikes, the result is "duplicate:3,link".
    const auto add = [&words](const std::string& word) {
        if (!words.empty()) {
            words += ',';
        }
        words += word;
    };
    if (line.warnings & lwWindowsName) {
        add("windows-name");
    }
    if (line.warnings & lwWindowsLength) {
        add("windows-length");
    }
    if (line.warnings & lwBlankName) {
        add("blank-name");
    }
    if (line.warnings & lwEdgeBlanks) {
        add("edge-blanks");
    }
    if (line.warnings & lwDuplicate) {
        add("duplicate:" + std::to_string(line.sameAs));
    }
    if (line.warnings & lwCaseTwin) {
        add("case:" + std::to_string(line.caseTwinOf));
    }
    if (line.warnings & lwThroughLink) {
        add("link");
    }
    // The bits from lwYenSign on are not tested here; their words come from LookAlikeWords.
    for (const std::string& word : LookAlikeWords(line)) {
        add(word);
    }
    return words.empty() ? "-" : words;
}

std::string StatusText(LineStatus status) {
    switch (status) {
        case LineStatus::New:
            return i18n::Tr("engine", "new");
        case LineStatus::Exists:
            return i18n::Tr("engine", "exists");
        case LineStatus::Refused:
            break;
    }
    return i18n::Tr("engine", "refused");
}

// Gives one entry per warning, in the order of WarningWords, and an empty vector where that
// function gives "-".
std::vector<std::string> WarningTexts(const CheckedLine& line) {
    std::vector<std::string> texts;
    if (line.warnings & lwWindowsName) {
        texts.push_back(i18n::Tr("engine", "a name Windows cannot hold"));
    }
    if (line.warnings & lwWindowsLength) {
        texts.push_back(i18n::Tr("engine", "a name or path too long for Windows"));
    }
    if (line.warnings & lwBlankName) {
        texts.push_back(i18n::Tr("engine", "a name made only of blanks"));
    }
    if (line.warnings & lwEdgeBlanks) {
        texts.push_back(i18n::Tr("engine", "blanks at the start or end of a name"));
    }
    if (line.warnings & lwDuplicate) {
        texts.push_back(i18n::Format(i18n::Tr("engine", "the same folder as line %1"),
                                     {std::to_string(line.sameAs)}));
    }
    if (line.warnings & lwCaseTwin) {
        texts.push_back(i18n::Format(i18n::Tr("engine", "differs only in letter case from line %1"),
                                     {std::to_string(line.caseTwinOf)}));
    }
    if (line.warnings & lwThroughLink) {
        texts.push_back(i18n::Format(i18n::Tr("engine", "passes through a symbolic link to %1"),
                                     {line.landsAt}));
    }
    for (std::string& text : LookAlikeTexts(line)) {
        texts.push_back(std::move(text));
    }
    return texts;
}

// The placeholders are numbered, so the order of the arguments must match %1 to %5. A line with
// warnings is also counted under its status, so the fourth number is not to be added to the first
// three.
std::string CheckSummary(const CheckTotals& totals) {
    return i18n::Format(i18n::Tr("engine",
                                 "%1 new, %2 existing, %3 refused, %4 with warnings; the run would "
                                 "make %5 folders"),
                        {std::to_string(totals.newLines), std::to_string(totals.existing),
                         std::to_string(totals.refused), std::to_string(totals.warned),
                         std::to_string(totals.foldersToMake)});
}

}  // namespace verzano
