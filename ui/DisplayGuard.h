#pragma once

namespace verzano::ui {

// Watches the start of the application object. Without a display to reach, the toolkit gives
// up with a fatal message and aborts; while a guard lives it instead prints one line saying that
// the program needs a graphical display and pointing to verzano-cli, in the user's language, and
// the program exits with 1. The toolkit's other messages wait until the guard ends.
class DisplayGuard {
  public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace verzano::ui
