#include "engine/FolderMaker.h"

#include "engine/CreateFolders.h"
#include "engine/FolderLevels.h"

#include <algorithm>
#include <optional>

namespace verzano {

namespace {

using Clock = std::chrono::steady_clock;

// A batch grows while it takes less than this and shrinks when it takes twice as long, so that
// a stop and the progress bar are never far behind. Each batch waits for its deepest folders'
// chain of round trips (a share takes the calls in one folder one after another), so a small
// batch leaves the pool waiting.
constexpr Clock::duration kBatchTime = std::chrono::milliseconds(500);
constexpr int kFirstBatch = 1024;
constexpr int kMinBatch = 256;
constexpr int kMaxBatch = 8192;

// The system takes a path only up to its first NUL: the name is refused rather than cut short.
bool HoldsNul(std::string_view line) {
    return line.find('\0') != std::string_view::npos;
}

// Why a line is refused before any call, if it is.
std::optional<FailureReason> Refusal(std::string_view line,
                                     const std::optional<std::string>& relative) {
    if (HoldsNul(line)) {
        return FailureReason::InvalidName;
    }
    if (!relative) {
        return FailureReason::OutsideDestination;
    }
    return std::nullopt;
}

}  // namespace

FolderMaker::FolderMaker(std::string destination, Separators separators, rtl::MadeNote made)
    : destination_(std::move(destination)),
      separators_(separators),
      made_(std::move(made)),
      choice_(os::ConfiguredWorkers()),
      batchLines_(kFirstBatch) {
    if (!choice_.measure && choice_.workers > 1) {
        pool_ = std::make_unique<os::WorkerPool>(choice_.workers);
    }
}

FolderMaker::~FolderMaker() = default;

int FolderMaker::Step(const FolderList& lines, int first, std::vector<LineFailure>& failures) {
    int line = first;
    while (line < lines.Count() && lines.Line(line).empty()) {
        ++line;
    }
    if (line == lines.Count()) {
        return first;  // only empty lines are left: the run's progress ends at its last line
    }
    return pool_ ? Batch(lines, line, failures) : OneLine(lines, line, failures);
}

int FolderMaker::OneLine(const FolderList& lines, int index, std::vector<LineFailure>& failures) {
    const std::string_view line = lines.Line(index);
    const std::optional<std::string> relative = ResolveLine(line, separators_);
    if (const std::optional<FailureReason> refused = Refusal(line, relative)) {
        failures.push_back({index + 1, std::string(line), *refused, {}});
        return index + 1;
    }
    const bool timed = choice_.measure && !timer_.Complete();
    if (timed) {
        timer_.Begin();
    }
    std::error_code error;
    if (!rtl::ForceDirectories(destination_ + rtl::PathDelim + *relative, &error, made_)) {
        failures.push_back({index + 1, std::string(line), ReasonFor(error), error});
    }
    if (timed) {
        timer_.End();
        if (timer_.Slow()) {
            pool_ = std::make_unique<os::WorkerPool>(os::kShareWorkers);
        }
    }
    return index + 1;
}

int FolderMaker::Batch(const FolderList& lines, int first, std::vector<LineFailure>& failures) {
    struct Pending {
        int index;
        int relative;  // into `relatives`; -1 when refused
        FailureReason refused;
    };
    std::vector<Pending> pending;
    std::vector<std::string> relatives;
    int next = first;  // after the last non-empty line of the batch
    for (int i = first; i < lines.Count() && static_cast<int>(pending.size()) < batchLines_; ++i) {
        const std::string_view line = lines.Line(i);
        if (line.empty()) {
            continue;
        }
        next = i + 1;
        std::optional<std::string> relative = ResolveLine(line, separators_);
        if (const std::optional<FailureReason> refused = Refusal(line, relative)) {
            pending.push_back({i, -1, *refused});
        } else {
            pending.push_back({i, static_cast<int>(relatives.size()), {}});
            relatives.push_back(std::move(*relative));
        }
    }

    const Clock::time_point start = Clock::now();
    const std::vector<std::error_code> errors =
        MakeFolderLevels(destination_, relatives, *pool_, made_);
    const Clock::duration took = Clock::now() - start;
    if (took < kBatchTime) {
        batchLines_ = std::min(batchLines_ * 2, kMaxBatch);
    } else if (took > 2 * kBatchTime) {
        batchLines_ = std::max(batchLines_ / 2, kMinBatch);
    }

    for (const Pending& p : pending) {
        const std::string_view line = lines.Line(p.index);
        if (p.relative < 0) {
            failures.push_back({p.index + 1, std::string(line), p.refused, {}});
        } else if (const std::error_code& error = errors[p.relative]) {
            failures.push_back({p.index + 1, std::string(line), ReasonFor(error), error});
        }
    }
    return next;
}

}  // namespace verzano
