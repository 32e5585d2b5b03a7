#pragma once
// Folders' listings kept as a search read them, to search the same folders again without reading
// them again.

#include "rtl/Find.h"
#include "rtl/FolderStamp.h"
#include "rtl/Wildcards.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace rtl {

// Listings kept as searches read them, for later searches of the same folders with one mask:
// of each listing, the entries that the mask matches, with their type bytes, in the order read,
// and the folder's stamp taken before the reading (ListingStamp of FolderStamp.h). A later search
// of a kept folder with that mask takes its entries from the kept listing when the folder, looked
// up by its path again, still has that stamp; otherwise it reads the folder as FindFirstFile does.
// Either way it gives what a fresh listing gives: the same entries in the same order, examined
// in the folder as it is now; only an entry that has vanished since the listing is passed over,
// as a fresh listing would not show it.
//
// Searches of kept folders cost least in the order the folders were kept (or Arranged).
class TListingCache {
  public:
    // FindFirstFile of Find.h, keeping the folder's listing when it is read to its end.
    THandle KeepFirstFile(const std::string& pattern, TFindData& data,
                          std::error_code* error = nullptr);
    // FindFirstFile of Find.h, from the folder's kept listing while the folder is unchanged.
    THandle FindFirstFile(const std::string& pattern, TFindData& data,
                          std::error_code* error = nullptr);
    // A search started here ends with FindClose before the cache is used again.

    // Reads the open folder `fd`, which the path `folder` (ending in '/') names, to its end,
    // handing every entry to `visit` in the order read (dot entries included; each may be
    // examined during the visit) and keeping the listing for FindFirstFile. Gives the folder's
    // stamp, or none when the folder cannot even be examined (nothing is read then); `error`
    // tells whether it was read to its end. `fd` stays open.
    std::optional<TFolderStamp> Read(const std::string& folder, int fd,
                                     const std::function<void(const TFindData&)>& visit,
                                     std::error_code& error);

    // How many listings are kept; each Read of a folder to its end keeps one more.
    std::size_t Size() const { return FListings.size(); }
    // Puts the kept listings in the order the folders are going to be searched in: `order`
    // gives the positions (as counted by Size) of the listings to keep, each once.
    void Arrange(const std::vector<std::uint32_t>& order);

    // Forgets every kept listing; those kept from now on are for searches with `mask`. A new
    // cache is for "*.*".
    void Start(std::string_view mask);
    // Forgets every kept listing and frees their memory.
    void Clear();

  private:
    friend struct TFindState;
    friend THandle ReadFolder(const std::string& folder, std::string_view mask, TFindData& data,
                              std::error_code* error, TListingCache* keep);

    struct TText {
        std::uint32_t Offset;  // in FTexts
        std::uint32_t Length;
    };
    struct TEntry {
        TText Name;
        unsigned char Type;  // d_type of the listing
    };
    struct TListing {
        // The hash of the folder's path (ending in '/'): a listing found under another folder's
        // hash is of another folder, which its stamp tells.
        std::uint64_t Folder;
        TFolderStamp Stamp;
        bool Proves;          // whether an equal stamp later shows the folder unchanged
        std::uint32_t First;  // in FEntries
        std::uint32_t Last;
    };

    // Keeping the listing of `folder` about to be read from `fd`: Begin (which gives the
    // folder's stamp, or none when it cannot be read; nothing is kept then), Add each entry read,
    // End when the folder has been read to its end.
    std::optional<TFolderStamp> Begin(const std::string& folder, int fd);
    void Add(std::string_view name, unsigned char type);
    void End();

    TText Store(std::string_view text);
    std::string_view Text(TText text) const {
        return std::string_view(FTexts).substr(text.Offset, text.Length);
    }
    static std::uint64_t Key(std::string_view folder);
    const TListing* Kept(std::string_view folder);

    std::string FMaskText = "*.*";
    TFileMask FMask{FMaskText};
    std::string FTexts;  // names of the entries kept, end to end
    std::vector<TEntry> FEntries;
    std::vector<TListing> FListings;  // in the order kept
    std::size_t FNext = 0;            // the listing the next search most likely asks for
    std::unordered_map<std::uint64_t, std::uint32_t> FByFolder;  // built on the first miss
    TListing FReading{};
};

}  // namespace rtl
