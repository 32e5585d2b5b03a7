#pragma once
// The directory search components: the breadth-first folder walker TSearchDir and the file finder
// TSearchFile, the record TSearchFileData they report each entry with, and their events.
//
// Paths are UTF-8; '/' separates levels and "/" is the root. A folder's path is reported with
// exactly one '/' between the folder and an entry's name.

#include "platform/classes/Component.h"
#include "platform/classes/Event.h"
#include "platform/os/TreeWalk.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Find.h"

#include <QSet>

#include <cstdint>
#include <deque>
#include <string>
#include <system_error>
#include <vector>

namespace components {

using classes::TObject;
using rtl::TDateTime;

// One directory entry as the search events see it. A time whose flag is false holds no meaningful
// value; times are local, to the even second below, and only 1980 to 2107 can be held.
struct TSearchFileData {
    std::string FileName;            // the entry's name, no path
    std::string ShortName;           // there are no short names here: the same as FileName
    std::int64_t Size = 0;           // bytes of a file; 0 for a folder
    bool CreationTimeValid = false;  // false also where the file system keeps no creation time
    TDateTime CreationTime = 0;
    bool LastWriteTimeValid = false;
    TDateTime LastWriteTime = 0;
    bool LastAccessTimeValid = false;
    TDateTime LastAccessTime = 0;
    bool Directory = false;  // a folder, or a link to one
    bool ReadOnly = false;   // the owner may not write
    bool Hidden = false;     // the name starts with "."
    bool SysFile = false;    // neither a regular file nor a directory
    bool VolumeID = false;   // never set
    bool Archive = false;    // a regular file
};

// The walker's report of one folder. `IgnoreSubDir` set true keeps the folder's sub-folders out of
// the walk; `Continue` set false ends the walk.
using TSearchDirEvent =
    classes::TEvent<void(TObject* Sender, const std::string& Name, const TSearchFileData& Data,
                         bool& IgnoreSubDir, bool& Continue)>;
// The finder's report of one matching entry; `Continue` set false ends the search.
using TFindFileEvent = classes::TEvent<void(TObject* Sender, const std::string& Name,
                                            const TSearchFileData& Data, bool& Continue)>;
// The finder's question about one folder of a recursive search: `Skip` leaves its entries out,
// `IgnoreSubDir` its sub-folders.
using TFindDirEvent =
    classes::TEvent<void(TObject* Sender, const std::string& Name, const TSearchFileData& Data,
                         bool& Skip, bool& IgnoreSubDir)>;

// Walks the folder tree beneath `BaseDir`, level by level, and reports every folder through
// `OnFind`: the base first (as ExpandFileName gives it; with an empty record when that ends in
// '/'), then each level in the file system's order. Files are never reported. The walk keeps a
// first-in first-out queue instead of recursing and lists each folder once.
//
// Only real folders are entered, each once: a symbolic link to a folder is reported like a
// folder, with its target's record, but never entered (links to the tree's own folders would
// otherwise take their place, and a link to "/" would walk the whole machine), and a folder met
// a second time (a bind mount of a folder above it) is reported but not entered again. The base
// is entered whatever leads to it.
class TSearchDir : public classes::TComponent {
  public:
    explicit TSearchDir(classes::TComponent* AOwner);

    const std::string& BaseDir() const { return FBaseDir; }
    void SetBaseDir(std::string value) { FBaseDir = std::move(value); }
    const TSearchDirEvent& OnFind() const { return FOnFind; }
    void SetOnFind(TSearchDirEvent value) { FOnFind = value; }
    // How wide the walk may list folders where listing is slow (a share): os::TreeWalk decides.
    // Not published: the program sets it from its own settings.
    os::WorkOptions Work() const { return FWork; }
    void SetWork(os::WorkOptions value) { FWork = value; }

    // One whole walk. False, with nothing reported, when `OnFind` is unassigned, `BaseDir` names
    // nothing, or a walk of this walker is under way (a handler calling it again); false also when
    // a handler stopped the walk. A handler's exception leaves it after the clean-up.
    bool Search();

    // The folders of the last walk that were reported but could not be listed (no access, gone
    // meanwhile, path too long), as they were reported. Such a folder yields no sub-folders.
    const std::vector<std::string>& UnlistedDirs() const { return FUnlistedDirs; }

    const classes::TComponentClass& ClassType() const override { return ClassInfo; }
    static const classes::TComponentClass ClassInfo;

  protected:
    // Calls `OnFind` when assigned; a derived class may override it to see every folder.
    virtual void DoFind(const std::string& Name, const TSearchFileData& Data, bool& IgnoreSubDir,
                        bool& Continue);

  private:
    // A folder's sub-folders read ahead of their turn, each examined while the folder was open.
    struct TReadAhead {
        bool Opened = false;
        std::error_code Error;
        std::vector<rtl::TFindData> SubDirs;
    };

    void ReportBase(const std::string& base, bool isDirectory, bool& Continue);
    void ListFolder(std::string folder, bool& Continue);
    // ListFolder for a folder whose listing was read ahead.
    void ListReadAhead(std::string folder, TReadAhead& listing, bool& Continue);
    void ReportSubDir(const std::string& name, const rtl::TFindData& entry, TSearchFileData& data,
                      bool& Continue);
    // The rest of the walk, the folders at the queue's front read `workers` at a time.
    void WalkWide(os::TreeWalk& walk, bool& Continue);
    void Enqueue(const std::string& folder, const rtl::TFindData* entry);

    std::string FBaseDir;
    TSearchDirEvent FOnFind;
    std::deque<std::string> FPendingDirs;  // found but not yet listed
    bool FSearching = false;
    std::vector<std::string> FUnlistedDirs;
    QSet<rtl::TFileId> FEnteredDirs;  // entered or queued to be, in this walk
    os::WorkOptions FWork;
    std::size_t FReported = 0;  // sub-folders the last listing reported
};

// Reports the entries of `Directory` whose names match `SearchName` (every entry when empty; the
// masks of rtl/Wildcards.h, letter case never mattering) through `OnFind`, files and folders
// alike, never "." or "..". With `Recursive` set it first walks `Directory` with its own
// TSearchDir, asking DoFindDir (and so `OnFindDir`) about each folder, and then lists the folders
// in the walk's order: every folder report comes before the first entry report. A symbolic link
// to a folder below `Directory` is reported as a folder entry but never listed, as the walk never
// enters it.
//
// Each folder is listed afresh when its entries' turn comes, so what a handler changed before
// then (entries added or removed, SearchName) is seen.
class TSearchFile : public classes::TComponent {
  public:
    explicit TSearchFile(classes::TComponent* AOwner);

    const std::string& Directory() const { return FDirectory; }
    void SetDirectory(std::string value) { FDirectory = std::move(value); }
    bool Recursive() const { return FRecursive; }
    void SetRecursive(bool value) { FRecursive = value; }
    const std::string& SearchName() const { return FSearchName; }
    void SetSearchName(std::string value) { FSearchName = std::move(value); }
    const TFindFileEvent& OnFind() const { return FOnFind; }
    void SetOnFind(TFindFileEvent value) { FOnFind = value; }
    const TFindDirEvent& OnFindDir() const { return FOnFindDir; }
    void SetOnFindDir(TFindDirEvent value) { FOnFindDir = value; }
    // How wide the recursive walk may go (TSearchDir::SetWork).
    os::WorkOptions Work() const { return FSearchDir->Work(); }
    void SetWork(os::WorkOptions value) { FSearchDir->SetWork(value); }

    // One whole search. False, with nothing reported, when `OnFind` is unassigned or a search of
    // this finder is under way; false also when a handler stopped it. A folder that does not
    // exist or cannot be listed contributes nothing.
    bool Search();

    const classes::TComponentClass& ClassType() const override { return ClassInfo; }
    static const classes::TComponentClass ClassInfo;

  protected:
    virtual void DoFind(const std::string& Name, const TSearchFileData& Data, bool& Continue);
    virtual void DoFindDir(const std::string& Name, const TSearchFileData& Data, bool& Skip,
                           bool& IgnoreSubDir);

  private:
    void SearchDirOnFind(TObject* Sender, const std::string& Name, const TSearchFileData& Data,
                         bool& IgnoreSubDir, bool& Continue);
    void ListFolder(const std::string& folder, const std::string& pattern, bool followLink,
                    bool& Continue);

    std::string FDirectory;
    bool FRecursive = false;
    std::string FSearchName;
    TFindFileEvent FOnFind;
    TFindDirEvent FOnFindDir;
    TSearchDir* FSearchDir;             // owned as a component
    std::vector<std::string> FDirList;  // the folders to list, in the walk's order
    bool FSearching = false;
};

// POSIX has neither a Windows folder nor a system folder: both give the empty string, what the
// Windows calls give when they fail.
std::string GetWindowsDirectory();
std::string GetSystemDirectory();

// Puts TSearchDir and TSearchFile on the designer's palette page "Halvori". The program itself
// never calls it.
void Register();

}  // namespace components
