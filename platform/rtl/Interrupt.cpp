/*
 * Records the first SIGINT in a flag that nothing here clears again and that Interrupted reads.
 */
#include "rtl/Interrupt.h"

#include <csignal>

namespace rtl {

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) {
    interrupted = 1;
}

}  // namespace

void CatchInterrupt() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action once the handler is entered; SA_RESTART resumes
    // system calls that can be restarted.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
}

bool Interrupted() {
    return interrupted != 0;
}

}  // namespace rtl
