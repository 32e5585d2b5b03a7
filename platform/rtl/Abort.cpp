/*
 * Ends an operation by throwing EAbort, which carries a fixed text.
 */
#include "platform/rtl/Abort.h"

namespace rtl {

const char* EAbort::what() const noexcept {
    return "Operation aborted";
}

void Abort() {
    throw EAbort();
}

}  // namespace rtl
