#include "SearchFile.h"

#include "WalkedFolders.h"
#include "classes/Palette.h"
#include "rtl/Abort.h"
#include "rtl/FileAttributes.h"
#include "rtl/FileTime.h"
#include "rtl/FullPath.h"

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

// Frees a search's kept listings on every way out of it.
struct ListingsGuard {
    rtl::TListingCache& listings;
    ~ListingsGuard() { listings.Clear(); }
};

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
    FEnteredIds.clear();
    FEnteredDirs.clear();
    FLookUpEntered = false;
    bool Continue = true;
    try {
        ReportBase(base, attributes & rtl::faDirectory, Continue);
        while (!FPendingDirs.empty()) {
            std::string folder = std::move(FPendingDirs.front());
            FPendingDirs.pop_front();
            ListFolder(std::move(folder), Continue);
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
        Enqueue(base, rtl::GetFileId(base), false);
    }
}

void TSearchDir::ListFolder(std::string folder, bool& Continue) {
    const std::size_t reportedLength = folder.size();
    AppendDelimiter(folder);
    const std::size_t prefix = folder.size();
    folder += "*.*";
    rtl::TFindData entry;
    std::error_code error;
    const FindHandle handle(FListings ? FListings->KeepFirstFile(folder, entry, &error)
                                      : rtl::FindFirstFile(folder, entry, &error));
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
        bool IgnoreSubDir = false;
        FillSearchFileData(entry, data);
        DoFind(name, data, IgnoreSubDir, Continue);
        if (!Continue) {
            rtl::Abort();
        }
        if (!IgnoreSubDir) {
            Enqueue(name, entry.FileId(), !entry.ListedAsDirectory() || entry.IsMountRoot());
        }
    } while (rtl::FindNextFile(handle.get(), entry, &error));
    if (error) {
        FUnlistedDirs.push_back(folder.substr(0, reportedLength));
    }
}

void TSearchDir::Enqueue(const std::string& folder, const std::optional<rtl::TFileId>& id,
                         bool mayBeReachedTwice) {
    // A folder that cannot be identified cannot be opened either; its listing will fail.
    if (!id) {
        FPendingDirs.push_back(folder);
        return;
    }
    if (mayBeReachedTwice && !FLookUpEntered) {
        FLookUpEntered = true;
        FEnteredDirs = QSet<rtl::TFileId>(FEnteredIds.begin(), FEnteredIds.end());
        std::vector<rtl::TFileId>().swap(FEnteredIds);
    }
    if (!FLookUpEntered) {
        FEnteredIds.push_back(*id);
        FPendingDirs.push_back(folder);
        return;
    }
    const qsizetype before = FEnteredDirs.size();
    FEnteredDirs.insert(*id);
    if (FEnteredDirs.size() != before) {
        FPendingDirs.push_back(folder);
    }
}

// ---- TSearchFile ----

const classes::TComponentClass TSearchFile::ClassInfo{
    "TSearchFile", &classes::TComponent::ClassInfo, kSearchFileProperties,
    [](classes::TComponent* owner) -> classes::TComponent* { return new TSearchFile(owner); }};

TSearchFile::TSearchFile(classes::TComponent* AOwner)
    : TComponent(AOwner), FSearchDir(new TSearchDir(this)) {
    FSearchDir->SetOnFind(TSearchDirEvent::Bind<&TSearchFile::SearchDirOnFind>(this));
    FSearchDir->FListings = &FListings;
}

bool TSearchFile::Search() {
    if (FSearching || !FOnFind.Assigned()) {
        return false;
    }
    FSearching = true;
    const SearchingGuard guard{FSearching};
    const ListingsGuard forget{FListings};
    FDirList.clear();
    bool Continue = true;
    try {
        const bool recursive = FRecursive;
        // Kept for the mask the entries will most likely be listed with: a handler may change
        // SearchName before then, and the listings are then not used.
        FListings.Start(FSearchName.empty() ? "*.*" : FSearchName);
        if (recursive) {
            FSearchDir->SetBaseDir(FDirectory);
            // Without OnFindDir nothing sees the folder phase, so the folders may be found in
            // whatever way costs least, as long as they come in the walk's order.
            if (FOnFindDir.Assigned() ||
                !ListWalkedFolders(rtl::ExpandFileName(FDirectory), FDirList, FListings)) {
                FDirList.clear();
                FListings.Clear();
                FSearchDir->Search();
            }
        } else {
            FDirList.push_back(rtl::ExpandFileName(FDirectory));
        }
        const std::string pattern = FSearchName.empty() ? "*.*" : FSearchName;
        // Only the walk of a recursive search kept listings to take the entries from.
        rtl::TListingCache* listings = recursive ? &FListings : nullptr;
        for (const std::string& folder : FDirList) {
            ListFolder(folder, pattern, listings, Continue);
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

void TSearchFile::ListFolder(const std::string& folder, const std::string& pattern,
                             rtl::TListingCache* listings, bool& Continue) {
    // An empty Directory without Recursive names no folder: nothing to list.
    if (folder.empty()) {
        return;
    }
    std::string path = folder;
    AppendDelimiter(path);
    const std::size_t prefix = path.size();
    path += pattern;
    rtl::TFindData entry;
    const FindHandle handle(listings ? listings->FindFirstFile(path, entry)
                                     : rtl::FindFirstFile(path, entry));
    if (!handle) {
        return;
    }
    path.resize(prefix);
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
