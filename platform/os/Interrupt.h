#pragma once
// Ctrl+C, a kill, a service manager's stop and a closed terminal as a request to stop: the first
// SIGINT, SIGTERM or SIGHUP only notes the signal, which a long run looks at between steps; a
// second one ends the program as usual.

namespace os {

// Catches the three signals; one that was ignored when the program started (nohup, a background
// job) stays ignored.
void CatchInterrupt();
bool Interrupted();

// The exit status of a program that stopped on the signal caught, as shells report it: 128 plus
// the signal's number.
int InterruptedExit();

}  // namespace os
