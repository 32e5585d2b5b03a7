#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace verzano {

// Why a line of the list could not be created.
enum class FailureReason {
    FileInTheWay,        // a file (not a folder) stands where a level should be
    NoAccess,            // permission denied or a read-only file system
    InvalidName,         // a name the file system refuses, or too long
    OutsideDestination,  // ".." levels would climb above the destination
    SystemError,         // anything else; `error` tells what
};

struct LineFailure {
    int lineNumber;  // counted from 1
    std::string line;
    FailureReason reason;
    std::error_code error;  // the system's error, when one caused it
};

FailureReason ReasonFor(const std::error_code& error);

// The reason in plain Japanese, as the failure report shows it.
std::string ReasonText(const LineFailure& failure);

// The message shown before the closing question when lines failed: how many, then the first ten
// with their line numbers and reasons.
std::string FailureReport(const std::vector<LineFailure>& failures);

}  // namespace verzano
