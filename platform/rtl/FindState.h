#pragma once
// One open search, shared by the plain directory search (Find.cpp) and the search through kept
// listings (ListingCache.cpp); nothing else includes it.

#include "rtl/Find.h"
#include "rtl/ListingCache.h"
#include "rtl/Wildcards.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace rtl {

struct TFindState {
    int Fd = -1;  // -1 for a search for one name, which has nothing more to list
    TFileMask Mask;
    // Reading the folder, in getdents64 batches; every entry read goes to `Keep` when set.
    std::unique_ptr<char[]> Buffer;
    std::size_t Pos = 0;
    std::size_t End = 0;
    TListingCache* Keep = nullptr;
    // Or going through a kept listing, from entry `KeptNext` to `KeptEnd` of `Kept`; `Fd` is then
    // the folder opened anew (O_PATH) to examine the entries in.
    const TListingCache* Kept = nullptr;
    std::uint32_t KeptNext = 0;
    std::uint32_t KeptEnd = 0;

    // A search reading the open folder `fd`, or a search for one name when `fd` is -1.
    TFindState(int fd, std::string_view mask);
    // A search through entries `first` to `last` of `kept`, which its mask matched.
    TFindState(int fd, const TListingCache& kept, std::uint32_t first, std::uint32_t last);
    ~TFindState();

    bool Next(TFindData& data, std::error_code* error);

  private:
    bool NextRead(TFindData& data, std::error_code* error);
    bool NextKept(TFindData& data);
};

// A search pattern's folder (ending in '/', or "." when it has none) and mask.
struct TPatternParts {
    std::string Folder;
    std::string_view Mask;
};
TPatternParts SplitPattern(const std::string& pattern);

// Reads `folder` (of SplitPattern) for the entries matching `mask`, keeping its listing in `keep`
// when given; the first matching entry in `data`, as FindFirstFile gives it.
THandle ReadFolder(const std::string& folder, std::string_view mask, TFindData& data,
                   std::error_code* error, TListingCache* keep);

// INVALID_HANDLE_VALUE, with `err` in `error`.
THandle FailSearch(std::error_code* error, int err);

}  // namespace rtl
