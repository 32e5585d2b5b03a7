#pragma once
// Folders' listings kept as a search read them, to search the same folders again without reading
// them again.

#include "rtl/Find.h"
#include "rtl/FolderStamp.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace rtl {

// A directory search (FindFirstFile of Find.h) that keeps every listing it reads to its end: each
// entry's name and type byte in the order read, with the folder's stamp taken before the reading
// (ListingStamp of FolderStamp.h). A later search of a kept folder takes its entries from the
// kept listing when the folder, opened again by its path, still has that stamp; otherwise the
// folder is read again. Either way the search gives what a fresh listing gives: the same entries
// in the same order, examined in the folder as it is now; only an entry that has vanished since
// it was listed is passed over, as a fresh listing would not show it.
class TListingCache {
  public:
    // As FindFirstFile of Find.h; a search started here ends with FindClose, before the next
    // search of this cache starts or the cache is cleared.
    THandle FindFirstFile(const std::string& pattern, TFindData& data,
                          std::error_code* error = nullptr);

    // Forgets every kept listing and frees their memory.
    void Clear();

  private:
    friend struct TFindState;
    friend THandle ReadFolder(const std::string& folder, std::string_view mask, TFindData& data,
                              std::error_code* error, TListingCache* keep);

    struct TEntry {
        std::uint32_t Name;  // offset in FNames
        std::uint16_t Length;
        unsigned char Type;  // d_type of the listing
    };
    struct TListing {
        TFolderStamp Stamp;
        std::uint32_t First;  // in FEntries
        std::uint32_t Last;
    };

    // Keeping the listing of `folder` about to be read from `fd`: Begin (false when the folder's
    // stamp cannot prove it unchanged later, and nothing is kept), Add each entry, End when the
    // folder was read to its end.
    bool Begin(const std::string& folder, int fd);
    void Add(std::string_view name, unsigned char type);
    void End();
    std::string_view Name(const TEntry& entry) const {
        return std::string_view(FNames).substr(entry.Name, entry.Length);
    }

    std::string FNames;
    std::vector<TEntry> FEntries;
    std::unordered_map<std::string, TListing> FListings;  // by folder, ending in '/'
    std::string FReadingFolder;                           // the listing being kept
    TListing FReading{};
};

}  // namespace rtl
