#pragma once

#include <cstddef>

namespace os {

// Asks the system to back the whole 2 MiB pages inside [data, data + size) with huge pages when
// they are first touched. A million-line list fills some 70 MB of fresh memory; in 4 KiB pages
// that is 17,000 page faults, which cost more than converting its text. Buffers below a few MiB
// are left alone; where the system has no such pages nothing changes.
void AdviseHugePages(void* data, std::size_t size);

}  // namespace os
