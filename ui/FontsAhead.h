#pragma once

#include <thread>

namespace verzano::ui {

// Reads the system's font configuration on a thread of its own while it lives. Made before the
// application object, it runs beside Qt's start on a second core; the window's first measure of
// its text would otherwise wait for it (several milliseconds of a start of some fifty).
class FontsAhead {
  public:
    FontsAhead();

  private:
    std::jthread reader_;
};

}  // namespace verzano::ui
