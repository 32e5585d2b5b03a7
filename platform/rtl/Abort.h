#pragma once

#include <exception>

namespace rtl {

// The silent exception: it ends an operation without an error message. The operation that can be
// stopped this way catches it itself; nothing shows it to the user.
class EAbort : public std::exception {
  public:
    const char* what() const noexcept override;
};

[[noreturn]] void Abort();

}  // namespace rtl
