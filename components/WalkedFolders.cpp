#include "WalkedFolders.h"

#include "rtl/FileAttributes.h"
#include "rtl/Strings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>

namespace components {

namespace {

constexpr std::uint32_t kNotKept = ~0u;

// A folder found, where the folders found in it are, and its kept listing.
struct TFolder {
    std::string Path;
    std::uint32_t FirstSub = 0;
    std::uint32_t SubCount = 0;
    std::uint32_t Listing = kNotKept;
};

// A folder open while the folders in it are read: the next of them and the end.
struct TOpenFolder {
    int Fd;
    std::uint32_t Next;
    std::uint32_t End;
};

class TWalkedFolders {
  public:
    explicit TWalkedFolders(rtl::TListingCache& listings) : FListings(listings) {}
    ~TWalkedFolders() {
        for (const TOpenFolder& open : FOpen) {
            ::close(open.Fd);
        }
    }

    bool List(const std::string& base, std::vector<std::string>& folders) {
        // The walk reports nothing for a base that is not there, and lists nothing in a file.
        const std::uint32_t attributes = rtl::GetFileAttributes(base);
        if (attributes == rtl::INVALID_FILE_ATTRIBUTES) {
            return true;
        }
        FFolders.push_back({base});
        if (attributes & rtl::faDirectory) {
            const std::string path = Listed(0);
            if (!Enter(0, ::open(path.c_str(), kOpenFlags))) {
                return false;
            }
        }
        while (!FOpen.empty()) {
            TOpenFolder& open = FOpen.back();
            if (open.Next == open.End) {
                ::close(open.Fd);
                FOpen.pop_back();
                continue;
            }
            const std::uint32_t sub = open.Next++;
            const std::string& path = FFolders[sub].Path;
            // The walk names a folder by its path, which the system takes up to PATH_MAX bytes.
            if (path.size() + 1 >= PATH_MAX) {
                continue;
            }
            const int fd = ::openat(open.Fd, path.c_str() + path.rfind('/') + 1, kOpenFlags);
            if (!Enter(sub, fd)) {
                return false;
            }
        }
        InWalkOrder(folders);
        return true;
    }

  private:
    static constexpr int kOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

    // The path that the walk lists folder `index` by: with one '/' after it.
    std::string Listed(std::uint32_t index) const {
        std::string path = FFolders[index].Path;
        AppendDelimiter(path);
        return path;
    }

    // Reads the folder `index`, just opened as `fd`, and keeps it open for the folders in it.
    // A folder that cannot be opened has none: the walk cannot list it either.
    bool Enter(std::uint32_t index, int fd) {
        if (fd < 0) {
            return errno != EMFILE && errno != ENFILE;
        }
        const std::string folder = Listed(index);
        const auto first = static_cast<std::uint32_t>(FFolders.size());
        bool placeable = true;
        const auto kept = static_cast<std::uint32_t>(FListings.Size());
        std::error_code error;
        const std::optional<rtl::TFolderStamp> stamp = FListings.Read(
            folder, fd,
            [&](const rtl::TFindData& entry) {
                const std::string& name = entry.FileName();
                if (name == "." || name == ".." || !entry.IsDirectory()) {
                    return;
                }
                placeable = placeable && entry.ListedAsDirectory();
                FFolders.push_back({folder + name});
            },
            error);
        FOpen.push_back({fd, first, static_cast<std::uint32_t>(FFolders.size())});
        FFolders[index].FirstSub = first;
        FFolders[index].SubCount = FOpen.back().End - first;
        if (FListings.Size() > kept) {
            FFolders[index].Listing = kept;
        }
        // Folders read before an error stay found, as the walk reports them too.
        // Without links, only a mount can show a folder a second time, and one of the two is then
        // a mount's root: the base may be one, no other folder.
        return placeable && stamp && (index == 0 || !stamp->MountRoot);
    }

    // The folders in the walk's order, and their listings too, the order the finder asks for them.
    void InWalkOrder(std::vector<std::string>& folders) {
        // Level by level, each folder's own folders in the order its listing gave them.
        std::vector<std::uint32_t> order{0};
        order.reserve(FFolders.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            const TFolder& folder = FFolders[order[i]];
            for (std::uint32_t sub = 0; sub < folder.SubCount; ++sub) {
                order.push_back(folder.FirstSub + sub);
            }
        }
        folders.reserve(folders.size() + order.size());
        std::vector<std::uint32_t> listings;
        listings.reserve(order.size());
        for (const std::uint32_t index : order) {
            folders.push_back(std::move(FFolders[index].Path));
            if (FFolders[index].Listing != kNotKept) {
                listings.push_back(FFolders[index].Listing);
            }
        }
        FListings.Arrange(listings);
    }

    rtl::TListingCache& FListings;
    std::vector<TFolder> FFolders;
    std::vector<TOpenFolder> FOpen;  // from the base down to the folder being read
};

}  // namespace

void AppendDelimiter(std::string& folder) {
    if (rtl::AnsiLastChar(folder) != "/") {
        folder += '/';
    }
}

bool ListWalkedFolders(const std::string& base, std::vector<std::string>& folders,
                       rtl::TListingCache& listings) {
    return TWalkedFolders(listings).List(base, folders);
}

}  // namespace components
