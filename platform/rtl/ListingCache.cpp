#include "rtl/ListingCache.h"

#include "rtl/FindState.h"

#include <cerrno>
#include <climits>
#include <memory>

namespace rtl {

THandle TListingCache::KeepFirstFile(const std::string& pattern, TFindData& data,
                                     std::error_code* error) {
    const TPatternParts parts = SplitPattern(pattern);
    // A search for one name reads no listing.
    if (!HasWildcards(parts.Mask)) {
        return rtl::FindFirstFile(pattern, data, error);
    }
    return ReadFolder(parts.Folder, parts.Mask, data, error, this);
}

THandle TListingCache::FindFirstFile(const std::string& pattern, TFindData& data,
                                     std::error_code* error) {
    TPatternParts parts = SplitPattern(pattern);
    const TListing* listing = HasWildcards(parts.Mask) ? Kept(parts.Folder) : nullptr;
    if (!listing) {
        return rtl::FindFirstFile(pattern, data, error);
    }
    // An entry whose whole path may be too long to examine is examined in the open folder.
    if (parts.Folder.size() + NAME_MAX >= PATH_MAX || FolderStamp(parts.Folder) != listing->Stamp) {
        return ReadFolder(parts.Folder, parts.Mask, data, error, nullptr);
    }
    auto state = std::make_unique<TFindState>(std::move(parts.Folder), parts.Mask, *this,
                                              listing->First, listing->Last);
    if (!state->Next(data, error)) {
        return FailSearch(error, ENOENT);
    }
    return state.release();
}

void TListingCache::Clear() {
    // Swapped out rather than cleared, so that the memory goes too.
    std::unordered_map<std::string_view, std::uint32_t>().swap(FByFolder);
    std::string().swap(FTexts);
    std::vector<TEntry>().swap(FEntries);
    std::vector<TListing>().swap(FListings);
    FNext = 0;
}

const TListingCache::TListing* TListingCache::Kept(std::string_view folder) {
    if (FNext < FListings.size() && Text(FListings[FNext].Folder) == folder) {
        return &FListings[FNext++];
    }
    if (FByFolder.empty()) {
        FByFolder.reserve(FListings.size());
        for (std::uint32_t i = 0; i < FListings.size(); ++i) {
            FByFolder.emplace(Text(FListings[i].Folder), i);
        }
    }
    const auto found = FByFolder.find(folder);
    if (found == FByFolder.end()) {
        return nullptr;
    }
    FNext = found->second + 1;
    return &FListings[found->second];
}

bool TListingCache::Begin(const std::string& folder, int fd) {
    const std::optional<TFolderStamp> stamp = ListingStamp(fd);
    if (!stamp) {
        return false;
    }
    // The index holds views of the texts, which may move now.
    FByFolder.clear();
    const auto first = static_cast<std::uint32_t>(FEntries.size());
    FReading = {Store(folder), *stamp, first, first};
    return true;
}

void TListingCache::Add(std::string_view name, unsigned char type) {
    FEntries.push_back({Store(name), type});
}

void TListingCache::End() {
    FReading.Last = static_cast<std::uint32_t>(FEntries.size());
    FListings.push_back(FReading);
}

TListingCache::TText TListingCache::Store(std::string_view text) {
    const TText stored{static_cast<std::uint32_t>(FTexts.size()),
                       static_cast<std::uint32_t>(text.size())};
    FTexts.append(text);
    return stored;
}

}  // namespace rtl
