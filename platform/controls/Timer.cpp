#include "platform/controls/Timer.h"

#include "platform/controls/Exceptions.h"

namespace controls {

TTimer::TTimer(classes::TComponent* AOwner) : TComponent(AOwner) {
    // A tick is an event of its own: what its handler throws is shown there.
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
        Guarded([this] {
            if (FOnTimer.Assigned()) {
                FOnTimer(this);
            }
        });
    });
}

void TTimer::SetEnabled(bool value) {
    if (value != FEnabled) {
        FEnabled = value;
        UpdateTimer();
    }
}

void TTimer::SetInterval(int value) {
    if (value != FInterval) {
        FInterval = value;
        UpdateTimer();
    }
}

void TTimer::SetOnTimer(classes::TNotifyEvent value) {
    FOnTimer = value;
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    FTimer.stop();
    if (FEnabled && FInterval > 0 && FOnTimer.Assigned()) {
        FTimer.start(FInterval);
    }
}

}  // namespace controls
