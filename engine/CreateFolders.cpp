#include "CreateFolders.h"

#include "rtl/FileAttributes.h"
#include "rtl/Paths.h"

#include <cerrno>

namespace verzano {

namespace {

std::string Beneath(const std::string& destination, const std::string& relative) {
    return destination + rtl::PathDelim + relative;
}

// The system takes a path only up to its first NUL: the name is refused rather than cut short.
bool HoldsNul(std::string_view line) {
    return line.find('\0') != std::string_view::npos;
}

}  // namespace

std::optional<std::string> ResolveLine(std::string_view line) {
    std::vector<std::string_view> levels;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find_first_of("/\\", start), line.size());
        const std::string_view name = line.substr(start, end - start);
        if (name == "..") {
            if (levels.empty()) {
                return std::nullopt;
            }
            levels.pop_back();
        } else if (!name.empty() && name != ".") {
            levels.push_back(name);
        }
        start = end + 1;
    }
    std::string path;
    path.reserve(line.size());
    for (const std::string_view name : levels) {
        if (!path.empty()) {
            path += rtl::PathDelim;
        }
        path.append(name);
    }
    return path;
}

CreationResult CreateFolders(const FolderList& lines, Host& host) {
    CreationResult result;
    const std::string chosen = host.BrowseForFolder(kCreateBrowseTitle);
    if (chosen.empty()) {
        return result;
    }
    result.ran = true;
    result.destination = rtl::ExcludeTrailingBackslash(chosen);

    host.SetProgressPosition(0);
    host.SetProgressMax(lines.Count());
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        if (line.empty()) {
            continue;
        }
        const std::optional<std::string> relative = ResolveLine(line);
        if (HoldsNul(line)) {
            result.failures.push_back({i + 1, std::string(line), FailureReason::InvalidName, {}});
        } else if (!relative) {
            result.failures.push_back(
                {i + 1, std::string(line), FailureReason::OutsideDestination, {}});
        } else if (std::error_code error;
                   !rtl::ForceDirectories(Beneath(result.destination, *relative), &error)) {
            result.failures.push_back({i + 1, std::string(line), ReasonFor(error), error});
        }
        host.SetProgressPosition(i + 1);
    }

    if (!result.failures.empty()) {
        host.ReportFailures(result.failures);
    }
    if (host.Confirm(kCreateDoneQuestion, false) == Answer::Yes) {
        // The root's destination is the empty string once its separator is removed.
        host.OpenFolder(result.destination.empty() ? std::string(1, rtl::PathDelim)
                                                   : result.destination);
    }
    host.SetProgressPosition(0);
    return result;
}

PlannedLine PlanLine(const std::string& destination, std::string_view line) {
    if (HoldsNul(line)) {
        return {LinePlan::Refused, FailureReason::InvalidName};
    }
    const std::optional<std::string> relative = ResolveLine(line);
    if (!relative) {
        return {LinePlan::Refused, FailureReason::OutsideDestination};
    }
    const std::string path = Beneath(rtl::ExcludeTrailingBackslash(destination), *relative);
    std::error_code error;
    if (const std::optional<bool> directory = rtl::IsDirectoryAt(path, error)) {
        return *directory ? PlannedLine{LinePlan::Exists, {}}
                          : PlannedLine{LinePlan::Refused, FailureReason::FileInTheWay};
    }
    if (error.value() == ENOENT) {
        return {LinePlan::New, {}};
    }
    return {LinePlan::Refused, ReasonFor(error)};
}

}  // namespace verzano
