/*
 * Asks isatty about the standard error descriptor.
 */
#include "platform/os/Terminal.h"

#include <unistd.h>

namespace os {

bool StandardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace os
