#include "rtl/ListingCache.h"

#include "rtl/FindState.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace rtl {

THandle TListingCache::FindFirstFile(const std::string& pattern, TFindData& data,
                                     std::error_code* error) {
    TPatternParts parts = SplitPattern(pattern);
    // A search for one name reads no listing.
    if (!HasWildcards(parts.Mask)) {
        return rtl::FindFirstFile(pattern, data, error);
    }
    if (const auto kept = FListings.find(parts.Folder); kept != FListings.end()) {
        const TListing& listing = kept->second;
        const int fd = ::open(parts.Folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0 && FolderStamp(fd) == listing.Stamp) {
            auto state =
                std::make_unique<TFindState>(fd, parts.Mask, *this, listing.First, listing.Last);
            if (!state->Next(data, error)) {
                return FailSearch(error, ENOENT);
            }
            return state.release();
        }
        if (fd >= 0) {
            ::close(fd);
        }
        FListings.erase(kept);
    }
    return ReadFolder(parts.Folder, parts.Mask, data, error, this);
}

void TListingCache::Clear() {
    // Swapped out rather than cleared, so that the memory goes too.
    std::string().swap(FNames);
    std::vector<TEntry>().swap(FEntries);
    std::unordered_map<std::string, TListing>().swap(FListings);
}

bool TListingCache::Begin(const std::string& folder, int fd) {
    const std::optional<TFolderStamp> stamp = ListingStamp(fd);
    if (!stamp) {
        return false;
    }
    FReadingFolder = folder;
    const auto first = static_cast<std::uint32_t>(FEntries.size());
    FReading = {*stamp, first, first};
    return true;
}

void TListingCache::Add(std::string_view name, unsigned char type) {
    FEntries.push_back(
        {static_cast<std::uint32_t>(FNames.size()), static_cast<std::uint16_t>(name.size()), type});
    FNames.append(name);
}

void TListingCache::End() {
    FReading.Last = static_cast<std::uint32_t>(FEntries.size());
    FListings.insert_or_assign(std::move(FReadingFolder), FReading);
}

}  // namespace rtl
