#pragma once

#include "platform/classes/Component.h"

#include <QTimer>

namespace controls {

// Calls `OnTimer` every `Interval` milliseconds while `Enabled` (and an event is set), from the
// thread's event loop.
class TTimer : public classes::TComponent {
  public:
    explicit TTimer(classes::TComponent* AOwner);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    int Interval() const { return FInterval; }
    void SetInterval(int value);
    const classes::TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(classes::TNotifyEvent value);

  private:
    void UpdateTimer();

    bool FEnabled = true;
    int FInterval = 1000;
    classes::TNotifyEvent FOnTimer;
    QTimer FTimer;
};

}  // namespace controls
