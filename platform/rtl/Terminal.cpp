/*
 * Tells whether standard error is connected to a terminal.
 */
#include "platform/rtl/Terminal.h"

#include <unistd.h>

namespace rtl {

bool StandardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace rtl
