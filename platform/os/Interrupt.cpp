/*
 * A signal handler sets a flag that ordinary code polls; the first signal noted is kept, and the
 * exit status is made from it.
 */
#include "platform/os/Interrupt.h"

#include <csignal>
#include <initializer_list>

namespace os {

namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void OnInterrupt(int signal) {
    if (caught == 0) {
        caught = signal;
    }
}

}  // namespace

void CatchInterrupt() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        // SA_RESETHAND restores the default action on delivery, so the same signal again ends the
        // program; SA_RESTART lets interrupted system calls resume where they can.
        action.sa_flags = SA_RESETHAND | SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

bool Interrupted() {
    return caught != 0;
}

int InterruptedExit() {
    return 128 + (caught != 0 ? static_cast<int>(caught) : SIGINT);
}

}  // namespace os
