#pragma once

#include <string>
#include <system_error>

namespace os {

// Reads the whole file at `path` into `bytes`. A folder is refused (EISDIR) rather than read as
// nothing. Long files land in memory advised for huge pages (see HugePages.h).
bool ReadWholeFile(const std::string& path, std::string& bytes, std::error_code* error = nullptr);

}  // namespace os
