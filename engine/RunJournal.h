#pragma once

#include "platform/os/FolderIdentity.h"
#include "platform/os/SyncedFile.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace verzano {

// `text` with '%', tab, CR and LF written as %25, %09, %0D, %0A: a path kept on one line.
std::string EscapeJournalText(std::string_view text);

// The journal of one creation run: the folders the run made itself, in the order it made them,
// each with its identity. One text file per run, "<number>.journal", numbered from 1:
//   verzano-journal 2
//   destination<TAB>IDENTITY<TAB>PATH    (IDENTITY "-" when the destination is still to be made)
//   started<TAB>ISO 8601 local time
//   made<TAB>IDENTITY<TAB>PATH           (one per folder)
//   end<TAB>done|stopped
// where IDENTITY is DEVICE<TAB>INODE<TAB>BIRTH SECONDS<TAB>BIRTH NANOSECONDS<TAB>HANDLE (HANDLE
// "-" when the file system gives none). Paths are absolute, with '%', tab, CR and LF written as
// %25, %09, %0D, %0A. Each folder's line is handed to the system as soon as the folder is made,
// before the run goes on, so a killed run leaves out at most the folder it was making; the file
// reaches the disk at least every quarter of a second, so a power cut loses at most the lines of
// the last one. A line a crash cut off is passed over. Journals of the first form (identities
// without a handle) are read as well.
class RunJournal {
  public:
    // Opens the next journal in `folder` (made when missing) and lets older ones go
    // (PruneJournals); nullptr with the error when it cannot be written.
    static std::unique_ptr<RunJournal> Start(const std::string& folder,
                                             const std::string& destination,
                                             std::error_code& error);

    int Number() const { return number_; }
    // A folder the run has just made is noted in two steps, since a run may make many at once:
    // its line (its identity looked up, a round trip on a share), which several threads may ask
    // for at once, none when the folder is gone or replaced already; then the line written, one
    // thread at a time, parents before the folders beneath them.
    std::optional<std::string> Entry(const std::string& path) const;
    void Append(std::string_view entry);
    // Ends the journal; the run was stopped before its end when `stopped`.
    void Finish(bool stopped);
    // The first failure to write, if any: the journal holds what came before it.
    const std::error_code& Error() const { return error_; }

  private:
    RunJournal() = default;
    void Write(std::string_view text);
    std::string Absolute(const std::string& path) const;
    void SyncUntilStopped(std::stop_token stop);

    int number_ = 0;
    os::SyncedFile file_;
    std::error_code error_;
    std::unique_ptr<os::IdentityBase> base_;  // the destination, held open
    std::string workingFolder_;               // with a destination given relative to it
    // A sync waits for the disk (tens of milliseconds on a busy one), which the run does not:
    // the file is brought to the disk beside it, by a thread of its own.
    std::mutex syncMutex_;
    std::condition_variable_any syncWake_;
    std::error_code syncError_;  // read once the thread has ended
    std::jthread syncer_;        // last: stopped and joined before the file closes
};

struct MadeFolder {
    os::FolderId id;
    std::string path;
};

enum class RunEnd { Cut, Done, Stopped };  // Cut: the journal has no end (a crash, a kill)

struct RunRecord {
    int number = 0;
    std::string destination;
    std::optional<os::FolderId> destinationId;  // none when it was still to be made
    std::string started;
    RunEnd end = RunEnd::Cut;
    bool undone = false;  // taken back already (what could be)
    std::vector<MadeFolder> folders;
};

// The numbers of the journals in `folder`, ascending.
std::vector<int> JournalNumbers(const std::string& folder);

// The runs kept in `folder`, oldest first; a file that is no journal is passed over.
std::vector<RunRecord> ListRuns(const std::string& folder);
std::optional<RunRecord> ReadRun(const std::string& folder, int number);

std::string JournalPath(const std::string& folder, int number);
// The path of the file that marks run `number` as taken back.
std::string UndoneMarkPath(const std::string& folder, int number);

// Where the journals of creation runs are kept: "verzano" in the user's state folder
// ($XDG_STATE_HOME, by default ~/.local/state). The journals an earlier version kept in the
// user's data folder are moved there first.
std::string JournalFolder();

// Removes the journals (and their marks) of all runs but the last `keepRuns` that are older
// than `keepDays` days, so that journals of large runs do not pile up.
inline constexpr int kKeptRuns = 50;
inline constexpr int kKeptDays = 90;
void PruneJournals(const std::string& folder, int keepRuns = kKeptRuns, int keepDays = kKeptDays);

}  // namespace verzano
