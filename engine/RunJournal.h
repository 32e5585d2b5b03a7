#pragma once

#include "rtl/FolderIdentity.h"
#include "rtl/SyncedFile.h"

#include <chrono>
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

// Where the journals of creation runs are kept: "runs" in the user's state folder.
std::string DefaultJournalFolder();

// The journal of one creation run: the folders the run made itself, in the order it made them,
// each with its identity. One text file per run, "<number>.journal", numbered from 1:
//   verzano-journal 1
//   destination<TAB>PATH
//   started<TAB>ISO 8601 local time
//   made<TAB>DEVICE<TAB>INODE<TAB>BIRTH SECONDS<TAB>BIRTH NANOSECONDS<TAB>PATH   (one per folder)
//   end<TAB>done|stopped
// Paths are absolute, with '%', tab, CR and LF written as %25, %09, %0D, %0A. The file reaches
// the disk as the run goes (synced at least every quarter of a second), so that a crash leaves a
// journal of what was made up to shortly before it; a line the crash cut off is passed over.
// The identities are taken and the lines written by a thread of the journal's own, beside the
// run: a folder is looked at a moment after it was made, and the run does not wait for it.
class RunJournal {
  public:
    // Opens the next journal in `folder` (made when missing); nullptr with the error when it
    // cannot be written.
    static std::unique_ptr<RunJournal> Start(const std::string& folder,
                                             const std::string& destination,
                                             std::error_code& error);
    ~RunJournal();

    int Number() const { return number_; }
    // Notes a folder the run has just made.
    void Record(std::string path);
    // Ends the journal once every folder noted is in it; the run was stopped before its end when
    // `stopped`.
    void Finish(bool stopped);
    // The first failure to write, if any: the journal holds what came before it. Known after
    // Finish.
    const std::error_code& Error() const { return error_; }

  private:
    RunJournal() = default;
    void Write(const std::string& text);
    // The writer thread: takes the noted folders in batches until Finish.
    void Drain();
    void WriteMade(const std::string& path);
    void StopWriter();
    std::string Absolute(const std::string& path) const;

    int number_ = 0;
    rtl::TSyncedFile file_;
    std::chrono::steady_clock::time_point lastSync_;
    std::error_code error_;
    std::string line_;                          // reused for each line
    std::unique_ptr<rtl::TIdentityBase> base_;  // the destination, held open
    std::string workingFolder_;                 // with a destination given relative to it

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::string> noted_;  // waiting for the writer
    bool finishing_ = false;
    std::thread writer_;
};

struct MadeFolder {
    rtl::FolderId id;
    std::string path;
};

enum class RunEnd { Cut, Done, Stopped };  // Cut: the journal has no end (a crash, a kill)

struct RunRecord {
    int number = 0;
    std::string destination;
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

// The path of the file that marks run `number` as taken back.
std::string UndoneMarkPath(const std::string& folder, int number);

}  // namespace verzano
