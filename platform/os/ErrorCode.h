#pragma once

#include <system_error>

namespace os {

// Hands a failed call's errno to a caller who asked for it (`error` may be null) and answers
// false, so that a failing step reads `return Fail(error, errno);`.
inline bool Fail(std::error_code* error, int err) {
    if (error) {
        *error = std::error_code(err, std::generic_category());
    }
    return false;
}

}  // namespace os
