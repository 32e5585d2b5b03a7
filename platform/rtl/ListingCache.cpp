/*
 * Keeps folder listings for one mask and answers later searches from them while the folder's stamp
 * is unchanged. Start sets the mask; KeepFirstFile and Read then store listings, whose entries
 * form ranges of one shared FEntries and whose names lie in FTexts. Arrange can put the listings
 * in the order they will be asked for. FindFirstFile takes a listing from Kept, compares the stamp
 * and reads the folder anew if it differs.
 */
#include "rtl/ListingCache.h"

#include "rtl/FindState.h"

#include <fcntl.h>

#include <cerrno>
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
    const TPatternParts parts = SplitPattern(pattern);
    // Kept entries were filtered by FMask when stored, so they answer a search for that same mask
    // text and no other.
    const TListing* listing =
        HasWildcards(parts.Mask) && parts.Mask == FMaskText ? Kept(parts.Folder) : nullptr;
    if (!listing) {
        return rtl::FindFirstFile(pattern, data, error);
    }
    if (listing->First == listing->Last) {
        // Nothing to examine: a look at the folder's stamp shows whether it still has nothing.
        if (FolderStamp(parts.Folder) == listing->Stamp) {
            return FailSearch(error, ENOENT);
        }
        return ReadFolder(parts.Folder, parts.Mask, data, error, nullptr);
    }
    // Opened, not read: the matching entries are examined in the very folder whose stamp is
    // checked.
    auto state = std::make_unique<TFindState>(-1, *this, listing->First, listing->Last);
    state->Fd = ::open(parts.Folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // An unreadable stamp compares as different, so it leads to a fresh read as well. The
    // comparison also catches two folders whose hashes collide, since the stamp holds the inode.
    if (state->Fd < 0 || FolderStamp(state->Fd) != listing->Stamp) {
        return ReadFolder(parts.Folder, parts.Mask, data, error, nullptr);
    }
    if (!state->Next(data, error)) {
        return FailSearch(error, ENOENT);
    }
    return state.release();
}

std::optional<TFolderStamp> TListingCache::Read(const std::string& folder, int fd,
                                                const std::function<void(const TFindData&)>& visit,
                                                std::error_code& error) {
    // The stamp is taken before the first entry is read, so that a change during the reading can
    // show up as a later mismatch.
    const std::optional<TFolderStamp> stamp = Begin(folder, fd);
    if (!stamp) {
        error = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    TFindState state(fd, "*");
    state.Keep = this;
    TFindData entry;
    // FMask limits what is kept, not what `visit` is given. The stamp is returned even when the
    // loop stops on an error, so the caller has to check `error` too.
    while (state.Next(entry, &error)) {
        visit(entry);
    }
    // The caller's folder: read here, closed by the caller.
    state.Fd = -1;
    return stamp;
}

// Position i receives the listing numbered order[i]: {2, 0} puts the third before the first and
// drops the rest. The entries stay where they are, since listings refer to them by index.
void TListingCache::Arrange(const std::vector<std::uint32_t>& order) {
    std::vector<TListing> arranged;
    arranged.reserve(order.size());
    for (const std::uint32_t listing : order) {
        arranged.push_back(FListings[listing]);
    }
    FListings = std::move(arranged);
    FByFolder.clear();
    FNext = 0;
}

void TListingCache::Start(std::string_view mask) {
    Clear();
    FMaskText.assign(mask);
    FMask = TFileMask(FMaskText);
}

void TListingCache::Clear() {
    // Swapped out rather than cleared, so that the memory goes too.
    std::unordered_map<std::uint64_t, std::uint32_t>().swap(FByFolder);
    std::string().swap(FTexts);
    std::vector<TEntry>().swap(FEntries);
    std::vector<TListing>().swap(FListings);
    FNext = 0;
}

std::uint64_t TListingCache::Key(std::string_view folder) {
    return std::hash<std::string_view>()(folder);
}

const TListingCache::TListing* TListingCache::Kept(std::string_view folder) {
    const std::uint64_t key = Key(folder);
    // Lookups in stored order hit here without the map. FNext moves on even when the listing
    // proves nothing, which keeps the following lookups in step.
    if (FNext < FListings.size() && FListings[FNext].Folder == key) {
        const TListing& listing = FListings[FNext++];
        return listing.Proves ? &listing : nullptr;
    }
    if (FByFolder.empty()) {
        FByFolder.reserve(FListings.size());
        for (std::uint32_t i = 0; i < FListings.size(); ++i) {
            FByFolder.emplace(FListings[i].Folder, i);
        }
    }
    const auto found = FByFolder.find(key);
    if (found == FByFolder.end()) {
        return nullptr;
    }
    FNext = found->second + 1;
    const TListing& listing = FListings[found->second];
    return listing.Proves ? &listing : nullptr;
}

std::optional<TFolderStamp> TListingCache::Begin(const std::string& folder, int fd) {
    const std::optional<TListingStamp> stamp = ListingStamp(fd);
    if (!stamp) {
        return std::nullopt;
    }
    // A filled index counts as complete, so it is emptied here and rebuilt by a later lookup that
    // needs it.
    FByFolder.clear();
    const auto first = static_cast<std::uint32_t>(FEntries.size());
    FReading = {Key(folder), stamp->Stamp, stamp->Proves, first, first};
    return stamp->Stamp;
}

void TListingCache::Add(std::string_view name, unsigned char type) {
    if (FMask.Matches(name)) {
        FEntries.push_back({Store(name), type});
    }
}

void TListingCache::End() {
    FReading.Last = static_cast<std::uint32_t>(FEntries.size());
    FListings.push_back(FReading);
}

TListingCache::TText TListingCache::Store(std::string_view text) {
    // Offsets, not pointers, because appending may move the text: "ab" and then "cde" give {0, 2}
    // and {2, 3}.
    const TText stored{static_cast<std::uint32_t>(FTexts.size()),
                       static_cast<std::uint32_t>(text.size())};
    FTexts.append(text);
    return stored;
}

}  // namespace rtl
