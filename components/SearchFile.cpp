#include "components/SearchFile.h"

#include "platform/classes/Palette.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/FileTime.h"
#include "platform/rtl/FullPath.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <memory>

namespace components {

namespace {

struct FindCloser {
    void operator()(rtl::THandle handle) const { rtl::FindClose(handle); }
};
// Closes its search on every way out, a handler's exception or the stop included.
using FindHandle = std::unique_ptr<rtl::TFindState, FindCloser>;

// Clears a searching flag on every way out of a search.
struct SearchingGuard {
    bool& searching;
    ~SearchingGuard() { searching = false; }
};

// One '/' between `folder` and a name appended to it.
void AppendDelimiter(std::string& folder) {
    if (rtl::AnsiLastChar(folder) != "/") {
        folder += '/';
    }
}

bool IsDotEntry(const std::string& name) {
    return name == "." || name == "..";
}

bool IsSubDir(const rtl::TFindData& entry) {
    return !IsDotEntry(entry.FileName()) && entry.IsDirectory();
}

bool FileTimeToLocalDateTime(const std::optional<rtl::TFileTime>& time, TDateTime& value) {
    std::uint16_t dosDate = 0;
    std::uint16_t dosTime = 0;
    if (!time || !rtl::FileTimeToLocalDosDateTime(*time, dosDate, dosTime)) {
        return false;
    }
    try {
        value = rtl::FileDateToDateTime(static_cast<std::int32_t>(dosDate) << 16 | dosTime);
    } catch (const rtl::EConvertError&) {
        return false;
    }
    return true;
}

void FillSearchFileData(const rtl::TFindData& entry, TSearchFileData& data) {
    data.FileName = entry.FileName();
    data.ShortName = data.FileName;
    data.Size = entry.Size();
    data.CreationTimeValid = FileTimeToLocalDateTime(entry.CreationTime(), data.CreationTime);
    data.LastWriteTimeValid = FileTimeToLocalDateTime(entry.LastWriteTime(), data.LastWriteTime);
    data.LastAccessTimeValid = FileTimeToLocalDateTime(entry.LastAccessTime(), data.LastAccessTime);
    const std::uint32_t attributes = entry.Attributes();
    data.Directory = attributes & rtl::faDirectory;
    data.ReadOnly = attributes & rtl::faReadOnly;
    data.Hidden = attributes & rtl::faHidden;
    data.SysFile = attributes & rtl::faSysFile;
    data.VolumeID = false;
    data.Archive = attributes & rtl::faArchive;
}

const classes::TPropInfo kSearchDirProperties[] = {
    {"BaseDir", std::nullopt, classes::ReadProperty<TSearchDir, &TSearchDir::BaseDir>},
};

const classes::TPropInfo kSearchFileProperties[] = {
    {"Directory", std::nullopt, classes::ReadProperty<TSearchFile, &TSearchFile::Directory>},
    {"Recursive", classes::TPropValue(false),
     classes::ReadProperty<TSearchFile, &TSearchFile::Recursive>},
    {"SearchName", std::nullopt, classes::ReadProperty<TSearchFile, &TSearchFile::SearchName>},
};

}  // namespace

// ---- TSearchDir ----

const classes::TComponentClass TSearchDir::ClassInfo{
    "TSearchDir", &classes::TComponent::ClassInfo, kSearchDirProperties,
    [](classes::TComponent* owner) -> classes::TComponent* { return new TSearchDir(owner); }};

TSearchDir::TSearchDir(classes::TComponent* AOwner) : TComponent(AOwner) {}

bool TSearchDir::Search() {
    if (FSearching || !FOnFind.Assigned()) {
        return false;
    }
    // A walk that does not start must not leave an earlier walk's failures to be read as its own.
    FUnlistedDirs.clear();
    const std::string base = rtl::ExpandFileName(FBaseDir);
    const std::uint32_t attributes = rtl::GetFileAttributes(base);
    if (attributes == rtl::INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    FSearching = true;
    const SearchingGuard guard{FSearching};
    FPendingDirs.clear();
    FEnteredDirs.clear();
    // The first folders are listed one at a time, each timed while the width is being decided;
    // slow ones (a share) make the rest of the walk go wide.
    os::TreeWalk walk(FWork);
    bool Continue = true;
    try {
        ReportBase(base, attributes & rtl::faDirectory, Continue);
        while (!FPendingDirs.empty() && walk.Workers() == 1) {
            std::string folder = std::move(FPendingDirs.front());
            FPendingDirs.pop_front();
            const bool timed = walk.Width().Measuring();
            if (timed) {
                walk.Width().Begin();
            }
            FReported = 0;
            ListFolder(std::move(folder), Continue);
            if (timed) {
                // Each sub-folder reported cost a look of its own.
                walk.Width().End(2 + FReported);
            }
        }
        if (!FPendingDirs.empty()) {
            WalkWide(walk, Continue);
        }
    } catch (const rtl::EAbort&) {
        return false;
    }
    return true;
}

void TSearchDir::DoFind(const std::string& Name, const TSearchFileData& Data, bool& IgnoreSubDir,
                        bool& Continue) {
    if (FOnFind.Assigned()) {
        FOnFind(this, Name, Data, IgnoreSubDir, Continue);
    }
}

void TSearchDir::ReportBase(const std::string& base, bool isDirectory, bool& Continue) {
    // The base's own entry, looked up by name: a folder name here may hold '*' or '?'. A base
    // that ends in '/' names no entry of its own, and its record stays empty.
    TSearchFileData data;
    if (rtl::TFindData entry; rtl::FindEntry(base, entry)) {
        FillSearchFileData(entry, data);
    }
    bool IgnoreSubDir = false;
    DoFind(base, data, IgnoreSubDir, Continue);
    if (!Continue) {
        rtl::Abort();
    }
    // A base that is a file has nothing to list.
    if (!IgnoreSubDir && isDirectory) {
        Enqueue(base, nullptr);
    }
}

void TSearchDir::ListFolder(std::string folder, bool& Continue) {
    const std::size_t reportedLength = folder.size();
    AppendDelimiter(folder);
    const std::size_t prefix = folder.size();
    folder += "*.*";
    rtl::TFindData entry;
    std::error_code error;
    const FindHandle handle(rtl::FindFirstFile(folder, entry, &error));
    folder.resize(prefix);
    if (!handle) {
        FUnlistedDirs.push_back(folder.substr(0, reportedLength));
        return;
    }
    TSearchFileData data;
    std::string name;
    do {
        if (!IsSubDir(entry)) {
            continue;
        }
        name.assign(folder).append(entry.FileName());
        ReportSubDir(name, entry, data, Continue);
    } while (rtl::FindNextFile(handle.get(), entry, &error));
    if (error) {
        FUnlistedDirs.push_back(folder.substr(0, reportedLength));
    }
}

void TSearchDir::WalkWide(os::TreeWalk& walk, bool& Continue) {
    std::vector<TReadAhead> listings;
    std::vector<std::string> paths;
    std::vector<int> batch;
    while (!FPendingDirs.empty()) {
        // The folders at the queue's front are read together (their parents are all listed, so
        // none waits for another); the folders they hold go to its back, so the walk reports in
        // the same order as one read at a time, and every report on the walk's own thread.
        const std::size_t count =
            std::min(FPendingDirs.size(), static_cast<std::size_t>(walk.Workers()) * 8);
        listings.assign(count, {});
        paths.resize(count);
        batch.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            paths[i] = FPendingDirs[i];
            AppendDelimiter(paths[i]);
            batch[i] = static_cast<int>(i);
        }
        walk.Walk(batch, {}, os::TreeWalk::Order::ParentsFirst, [&](int i) {
            TReadAhead& listing = listings[i];
            rtl::TFindData entry;
            const FindHandle handle(rtl::FindFirstFile(paths[i] + "*.*", entry, &listing.Error));
            if (!handle) {
                return;
            }
            listing.Opened = true;
            do {
                if (IsSubDir(entry)) {
                    entry.Attributes();  // examined now, while its folder is open
                    listing.SubDirs.push_back(entry);
                }
            } while (rtl::FindNextFile(handle.get(), entry, &listing.Error));
        });
        for (std::size_t i = 0; i < count; ++i) {
            std::string folder = std::move(FPendingDirs.front());
            FPendingDirs.pop_front();
            ListReadAhead(std::move(folder), listings[i], Continue);
        }
    }
}

void TSearchDir::ListReadAhead(std::string folder, TReadAhead& listing, bool& Continue) {
    const std::size_t reportedLength = folder.size();
    AppendDelimiter(folder);
    if (!listing.Opened) {
        FUnlistedDirs.push_back(folder.substr(0, reportedLength));
        return;
    }
    TSearchFileData data;
    std::string name;
    for (const rtl::TFindData& entry : listing.SubDirs) {
        name.assign(folder).append(entry.FileName());
        ReportSubDir(name, entry, data, Continue);
    }
    if (listing.Error) {
        FUnlistedDirs.push_back(folder.substr(0, reportedLength));
    }
}

void TSearchDir::ReportSubDir(const std::string& name, const rtl::TFindData& entry,
                              TSearchFileData& data, bool& Continue) {
    bool IgnoreSubDir = false;
    FillSearchFileData(entry, data);
    DoFind(name, data, IgnoreSubDir, Continue);
    ++FReported;
    if (!Continue) {
        rtl::Abort();
    }
    if (!IgnoreSubDir && !entry.IsSymbolicLink()) {
        Enqueue(name, &entry);
    }
}

void TSearchDir::Enqueue(const std::string& folder, const rtl::TFindData* entry) {
    const std::optional<rtl::TFileId> id = entry ? entry->FileId() : rtl::GetFileId(folder);
    // A folder that cannot be identified cannot be opened either; its listing will fail.
    if (id) {
        const qsizetype before = FEnteredDirs.size();
        FEnteredDirs.insert(*id);
        if (FEnteredDirs.size() == before) {
            return;
        }
    }
    FPendingDirs.push_back(folder);
}

// ---- TSearchFile ----

const classes::TComponentClass TSearchFile::ClassInfo{
    "TSearchFile", &classes::TComponent::ClassInfo, kSearchFileProperties,
    [](classes::TComponent* owner) -> classes::TComponent* { return new TSearchFile(owner); }};

TSearchFile::TSearchFile(classes::TComponent* AOwner)
    : TComponent(AOwner), FSearchDir(new TSearchDir(this)) {
    FSearchDir->SetOnFind(TSearchDirEvent::Bind<&TSearchFile::SearchDirOnFind>(this));
}

bool TSearchFile::Search() {
    if (FSearching || !FOnFind.Assigned()) {
        return false;
    }
    FSearching = true;
    const SearchingGuard guard{FSearching};
    FDirList.clear();
    bool Continue = true;
    try {
        const std::string base = rtl::ExpandFileName(FDirectory);
        if (FRecursive) {
            FSearchDir->SetBaseDir(FDirectory);
            FSearchDir->Search();
        } else {
            FDirList.push_back(base);
        }
        // Taken after the folder phase, whose handlers may change it.
        const std::string pattern = FSearchName.empty() ? "*.*" : FSearchName;
        for (const std::string& folder : FDirList) {
            // Only the base is listed through a link: the walk enters no other.
            ListFolder(folder, pattern, folder == base, Continue);
        }
    } catch (const rtl::EAbort&) {
        return false;
    }
    return true;
}

void TSearchFile::DoFind(const std::string& Name, const TSearchFileData& Data, bool& Continue) {
    if (FOnFind.Assigned()) {
        FOnFind(this, Name, Data, Continue);
    }
}

void TSearchFile::DoFindDir(const std::string& Name, const TSearchFileData& Data, bool& Skip,
                            bool& IgnoreSubDir) {
    if (FOnFindDir.Assigned()) {
        FOnFindDir(this, Name, Data, Skip, IgnoreSubDir);
    }
}

void TSearchFile::SearchDirOnFind(TObject*, const std::string& Name, const TSearchFileData& Data,
                                  bool& IgnoreSubDir, bool&) {
    // The walker's Continue is not handed on: the folder phase cannot be stopped from here.
    bool Skip = false;
    DoFindDir(Name, Data, Skip, IgnoreSubDir);
    if (!Skip) {
        FDirList.push_back(Name);
    }
}

void TSearchFile::ListFolder(const std::string& folder, const std::string& pattern, bool followLink,
                             bool& Continue) {
    // An empty Directory without Recursive names no folder: nothing to list.
    if (folder.empty()) {
        return;
    }
    std::string path = folder;
    AppendDelimiter(path);
    const std::size_t prefix = path.size();
    // Listed when its turn comes, so that what the handlers changed since the walk is seen.
    path += pattern;
    rtl::TFindData entry;
    const FindHandle handle(rtl::FindFirstFile(path, entry, nullptr, {.NoFollow = !followLink}));
    path.resize(prefix);
    if (!handle) {
        return;
    }
    TSearchFileData data;
    std::string name;
    do {
        if (!IsDotEntry(entry.FileName())) {
            FillSearchFileData(entry, data);
            name.assign(path).append(entry.FileName());
            DoFind(name, data, Continue);
        }
        if (!Continue) {
            rtl::Abort();
        }
    } while (rtl::FindNextFile(handle.get(), entry));
}

// ---- unit functions ----

std::string GetWindowsDirectory() {
    return {};
}

std::string GetSystemDirectory() {
    return {};
}

void Register() {
    classes::RegisterComponents("Halvori", {&TSearchDir::ClassInfo, &TSearchFile::ClassInfo});
}

}  // namespace components
