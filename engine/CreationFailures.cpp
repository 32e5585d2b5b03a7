/*
 * Sorts system errors into a few reasons a user can act on and words them, singly or as one report
 * for a whole run. Callers store the reason in a LineFailure; the report then needs nothing but
 * those records.
 */
#include "engine/CreationFailures.h"

#include "i18n/Messages.h"

#include <cerrno>

namespace verzano {

namespace {
constexpr std::size_t kListedFailures = 10;
}

// Only the numeric value is compared, so the error must carry errno numbers. OutsideDestination is
// never returned: it stems from the line's own levels, not from a system call.
FailureReason ReasonFor(const std::error_code& error) {
    switch (error.value()) {
        case EEXIST:
        case ENOTDIR:
            return FailureReason::FileInTheWay;
        case EACCES:
        case EPERM:
        case EROFS:
            return FailureReason::NoAccess;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return FailureReason::InvalidName;
        default:
            return FailureReason::SystemError;
    }
}

std::string ReasonText(const LineFailure& failure) {
    switch (failure.reason) {
        case FailureReason::FileInTheWay:
            return i18n::Tr("engine", "a file of the same name is in the way");
        case FailureReason::NoAccess:
            return i18n::Tr("engine", "access denied");
        case FailureReason::InvalidName:
            return i18n::Tr("engine", "the name is invalid or too long");
        case FailureReason::OutsideDestination:
            return i18n::Tr("engine", "it points outside the destination folder");
        case FailureReason::SystemError:
            break;
    }
    // The only reason whose text reads failure.error; the others are worded from the reason alone.
    return i18n::Format(i18n::Tr("engine", "system error: %1"),
                        {i18n::ErrorText(failure.error.value())});
}

std::string FailureReport(const std::vector<LineFailure>& failures) {
    std::string text = i18n::Format(i18n::Tr("engine", "Folders that could not be created: %1"),
                                    {std::to_string(failures.size())});
    text.append("\n");
    // Looked up once, then filled in for each failure.
    const std::string line = i18n::Tr("engine", "line %1: %2 (%3)");
    for (std::size_t k = 0; k < failures.size() && k < kListedFailures; ++k) {
        const LineFailure& f = failures[k];
        text.append("\n").append(
            i18n::Format(line, {std::to_string(f.lineNumber), f.line, ReasonText(f)}));
    }
    // With 13 failures, ten are listed and this line stands for the remaining 3.
    if (failures.size() > kListedFailures) {
        text.append("\n").append(i18n::Format(i18n::Tr("engine", "and %1 more"),
                                              {std::to_string(failures.size() - kListedFailures)}));
    }
    return text;
}

}  // namespace verzano
