#pragma once
// Ctrl+C as a request to stop: the first one only raises a flag that a long run looks at between
// steps; a second one ends the program as usual.

namespace rtl {

void CatchInterrupt();
bool Interrupted();

// The exit status of a program that stopped on an interrupt, as shells report it.
inline constexpr int kInterruptedExit = 130;

}  // namespace rtl
