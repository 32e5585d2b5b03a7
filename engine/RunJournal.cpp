/*
 * Keeps a text journal of the folders a run makes and reads such journals back. Start picks a
 * number, writes the header and sets up what later calls rely on; for each folder, Entry builds a
 * line with its identity and Append writes it; Finish adds the closing line. Meanwhile a thread
 * syncs the file at intervals, keeping its error apart from the writer's until Finish has joined
 * it. Fields are separated by tabs and lines by LF, so paths are escaped on the way out and
 * unescaped by ReadRun, which skips damaged entries and keeps the rest.
 */
#include "engine/RunJournal.h"

#include <QDateTime>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <concepts>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace verzano {

namespace {

// Start writes this form; ReadRun takes both and learns from the first line whether identities
// carry a handle.
constexpr std::string_view kMagic = "verzano-journal 2";
constexpr std::string_view kFirstMagic = "verzano-journal 1";  // identities without a handle
constexpr std::string_view kSuffix = ".journal";
// Lines written since the last sync may be lost when the power fails; a shorter interval loses
// less but syncs more often.
constexpr auto kSyncEvery = std::chrono::milliseconds(250);
constexpr int kCreateAttempts = 100;

}  // namespace

namespace {

// Tab and line ends would split a field or a line, and '%' is escaped too so that the text can be
// restored exactly: "a%b" followed by a tab becomes "a%25b%09". Stretches without such characters
// are copied whole.
void AppendEscaped(std::string& out, std::string_view text) {
    for (;;) {
        const auto special = std::find_if(text.begin(), text.end(), [](char c) {
            return c == '%' || c == '\t' || c == '\r' || c == '\n';
        });
        out.append(text.begin(), special);
        if (special == text.end()) {
            return;
        }
        switch (*special) {
            case '%':
                out += "%25";
                break;
            case '\t':
                out += "%09";
                break;
            case '\r':
                out += "%0D";
                break;
            default:
                out += "%0A";
        }
        text.remove_prefix(static_cast<std::size_t>(special - text.begin()) + 1);
    }
}

}  // namespace

std::string EscapeJournalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text);
    return out;
}

namespace {

// Nothing when a '%' lacks its two hex digits, so a damaged path is refused and not taken for
// another folder.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        // Both digits must be used: for "%2G" the parse succeeds with 2 but stops one character
        // early.
        if (ec != std::errc() || end != text.data() + i + 3) {
            return std::nullopt;
        }
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

// Gives at least one field, even for an empty line, so callers may read f[0] unchecked. A tab at
// the end gives an empty last field. The views point into `line` and must not outlive its text.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// The whole text must be a number that fits the type: "", "12x" and an overflowing value all fail.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The identity in fields f[at] on: five fields, or four in a journal of the first form.
std::optional<os::FolderId> ParseId(const std::vector<std::string_view>& f, std::size_t at,
                                    bool withHandle) {
    os::FolderId id;
    // Reads without checking the count, so callers must have made sure that the fields are there.
    if (!ParseNumber(f[at], id.device) || !ParseNumber(f[at + 1], id.inode) ||
        !ParseNumber(f[at + 2], id.bornSeconds) || !ParseNumber(f[at + 3], id.bornNanoseconds)) {
        return std::nullopt;
    }
    // "-" stands for an identity without a handle, which leaves id.handle as it was made.
    if (withHandle && f[at + 4] != "-") {
        if (f[at + 4].find_first_not_of("0123456789abcdef:") != std::string_view::npos) {
            return std::nullopt;
        }
        id.handle = f[at + 4];
    }
    return id;
}

std::optional<MadeFolder> ParseMade(const std::vector<std::string_view>& f, bool withHandle) {
    // The word "made", four numbers, the handle in the newer form, and the path.
    const std::size_t fields = withHandle ? 7 : 6;
    if (f.size() != fields) {
        return std::nullopt;
    }
    std::optional<os::FolderId> id = ParseId(f, 1, withHandle);
    std::optional<std::string> path = Unescape(f.back());
    if (!id || !path || path->empty()) {
        return std::nullopt;
    }
    return MadeFolder{std::move(*id), std::move(*path)};
}

void AppendNumber(std::string& line, std::integral auto number) {
    // Room enough: a 64-bit number takes at most 20 characters, its sign included.
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
    line.append(digits, end);
    line += '\t';
}

void AppendId(std::string& line, const os::FolderId& id) {
    AppendNumber(line, id.device);
    AppendNumber(line, id.inode);
    AppendNumber(line, id.bornSeconds);
    AppendNumber(line, id.bornNanoseconds);
    // The placeholder shows a missing handle plainly, where ParseId would take an empty field for
    // an empty handle.
    line += id.handle.empty() ? std::string_view("-") : std::string_view(id.handle);
    line += '\t';
}

}  // namespace

std::string JournalPath(const std::string& folder, int number) {
    return folder + "/" + std::to_string(number) + std::string(kSuffix);
}

// Ascending, which Start needs to find the highest number at the back and ListRuns to give runs in
// order. A folder that cannot be opened gives an empty list.
std::vector<int> JournalNumbers(const std::string& folder) {
    std::vector<int> numbers;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        int number = 0;
        // "12.journal" gives 12; "x.journal", "12a.journal" and "0.journal" are passed over.
        if (name.ends_with(kSuffix) &&
            ParseNumber(std::string_view(name).substr(0, name.size() - kSuffix.size()), number) &&
            number > 0) {
            numbers.push_back(number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Gives null with `error` set when the folder, the file or the header cannot be made; the thread
// starts only once the header is synced, so nothing before that needs to stop it.
std::unique_ptr<RunJournal> RunJournal::Start(const std::string& folder,
                                              const std::string& destination,
                                              std::error_code& error) {
    if (!os::MakePrivateFolder(folder, &error)) {
        return nullptr;
    }
    std::unique_ptr<RunJournal> journal(new RunJournal);
    // The root keeps its separator: the run's destination "" is "/".
    const std::string whole = destination.empty() ? std::string("/") : destination;
    // A destination given relative to the working folder is kept whole: undo may run elsewhere.
    if (!whole.starts_with('/')) {
        std::error_code cwdError;
        journal->workingFolder_ = std::filesystem::current_path(cwdError).string();
        if (cwdError) {
            error = cwdError;
            return nullptr;
        }
    }
    const std::vector<int> numbers = JournalNumbers(folder);
    // One past the highest, so gaps are not filled: after 1, 2 and 5 comes 6.
    int number = numbers.empty() ? 1 : numbers.back() + 1;
    // Another run may take the same number at the same moment: the file is made exclusively.
    for (int attempt = 0;; ++attempt, ++number) {
        error.clear();
        if (journal->file_.Create(JournalPath(folder, number), &error)) {
            break;
        }
        // Only a file that already exists is worth the next number; another error would meet each
        // number alike.
        if (error.value() != EEXIST || attempt == kCreateAttempts) {
            return nullptr;
        }
    }
    journal->number_ = number;
    const QDateTime now = QDateTime::currentDateTime();
    // Going through the offset makes the ISO text carry it, so the time stays clear when read in
    // another time zone.
    const std::string started =
        now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate).toStdString();
    std::string header = std::string(kMagic) + "\ndestination\t";
    // A destination given as a link is the folder it leads to.
    if (const std::optional<os::FolderId> id = os::FolderIdOf(whole, nullptr, true)) {
        AppendId(header, *id);
    } else {
        // Without an identity the line has three fields, not seven, and ReadRun tells the forms
        // apart by that count.
        header += "-\t";
    }
    header += EscapeJournalText(journal->Absolute(whole)) + "\nstarted\t" + started + "\n";
    journal->Write(header);
    // The header reaches the disk before the caller gets a journal to record folders in.
    if (!journal->file_.Sync(&journal->error_)) {
        error = journal->error_;
        return nullptr;
    }
    journal->base_ = std::make_unique<os::IdentityBase>(whole);
    // The thread keeps a plain pointer to the journal, which stays right when the unique_ptr is
    // handed to the caller, as the object itself does not move.
    journal->syncer_ =
        std::jthread([j = journal.get()](std::stop_token stop) { j->SyncUntilStopped(stop); });
    PruneJournals(folder);
    return journal;
}

// After the first error nothing more is written, so no later line follows a failed one and the
// first cause is kept.
void RunJournal::Write(std::string_view text) {
    if (error_) {
        return;
    }
    file_.Write(text, &error_);
}

std::string RunJournal::Absolute(const std::string& path) const {
    return path.starts_with('/') ? path : workingFolder_ + "/" + path;
}

// Only builds the line; nothing is in the journal until it is passed to Append. The identity is
// read now, while the folder is the one just made.
std::optional<std::string> RunJournal::Entry(const std::string& path) const {
    std::error_code error;
    const std::optional<os::FolderId> id = base_->Of(path, &error);
    if (!id) {
        return std::nullopt;  // gone or replaced at once: nothing of this run is there to take back
    }
    std::string line;
    line.reserve(128 + workingFolder_.size() + path.size());
    line = "made\t";
    AppendId(line, *id);
    // The same path Absolute would give, but escaped straight into the line without a temporary
    // string.
    if (!path.starts_with('/')) {
        AppendEscaped(line, workingFolder_);
        line += '/';
    }
    AppendEscaped(line, path);
    line += '\n';
    return line;
}

void RunJournal::Append(std::string_view entry) {
    Write(entry);
}

// The condition is always false, so each wait lasts the full interval unless a stop is requested,
// which wakes it at once. A failed sync ends the thread and leaves its cause in syncError_.
void RunJournal::SyncUntilStopped(std::stop_token stop) {
    std::unique_lock lock(syncMutex_);
    for (;;) {
        syncWake_.wait_for(lock, stop, kSyncEvery, [] { return false; });
        if (stop.stop_requested() || !file_.Sync(&syncError_)) {
            return;
        }
    }
}

// The thread is joined first: only then may syncError_ be read without a lock and the last line be
// written with no sync under way. After an error there is no "end" line, so the journal reads as a
// run that did not finish.
void RunJournal::Finish(bool stopped) {
    syncer_.request_stop();
    if (syncer_.joinable()) {
        syncer_.join();
    }
    if (!error_) {
        error_ = syncError_;
    }
    Write(stopped ? "end\tstopped\n" : "end\tdone\n");
    if (!error_) {
        file_.Close(&error_);
    }
}

std::string UndoneMarkPath(const std::string& folder, int number) {
    return folder + "/" + std::to_string(number) + ".undone";
}

// Nothing when the file cannot be opened or its first line is not a known one. Beyond that it is
// lenient: a line it cannot make sense of is skipped, and the folders before and after it still
// count.
std::optional<RunRecord> ReadRun(const std::string& folder, int number) {
    std::ifstream in(JournalPath(folder, number), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    RunRecord run;
    run.number = number;
    std::size_t start = 0;
    bool first = true;
    bool withHandle = true;
    // Only whole lines count: the last one is unfinished when the file does not end in LF.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line = std::string_view(text).substr(start, end - start);
        if (first) {
            if (line != kMagic && line != kFirstMagic) {
                return std::nullopt;
            }
            withHandle = line == kMagic;
            first = false;
            continue;
        }
        if (line.find('\0') != std::string_view::npos) {
            continue;  // not a line of ours: a disk that lost power may hand back zeros
        }
        const std::vector<std::string_view> f = Fields(line);
        if (f[0] == "made") {
            if (std::optional<MadeFolder> made = ParseMade(f, withHandle)) {
                run.folders.push_back(std::move(*made));
            }
        } else if (f[0] == "destination" && (f.size() == 2 || f.size() == 3 || f.size() == 7)) {
            // The path comes last in each accepted form: alone, after "-", or after the five
            // fields of an identity. A path with a broken escape becomes empty, but the run is
            // kept.
            run.destination = Unescape(f.back()).value_or(std::string());
            if (f.size() == 7) {
                run.destinationId = ParseId(f, 1, true);
            }
        } else if (f[0] == "started" && f.size() == 2) {
            run.started = std::string(f[1]);
        } else if (f[0] == "end" && f.size() == 2) {
            // Any word but "stopped" counts as done; without this line run.end keeps its initial
            // value.
            run.end = f[1] == "stopped" ? RunEnd::Stopped : RunEnd::Done;
        }
    }
    // No whole line was found, as in an empty file or one cut off within its first line.
    if (first) {
        return std::nullopt;
    }
    std::error_code error;
    // The mark is a file of its own, so the journal need not be changed; only its presence counts.
    // If looking for it fails, the run counts as not undone.
    run.undone = std::filesystem::exists(UndoneMarkPath(folder, number), error);
    return run;
}

// In order of number; a journal that ReadRun refuses is left out and does not end the listing.
std::vector<RunRecord> ListRuns(const std::string& folder) {
    std::vector<RunRecord> runs;
    for (const int number : JournalNumbers(folder)) {
        if (std::optional<RunRecord> run = ReadRun(folder, number)) {
            runs.push_back(std::move(*run));
        }
    }
    return runs;
}

}  // namespace verzano
