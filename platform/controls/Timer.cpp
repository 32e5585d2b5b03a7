#include "controls/Timer.h"

namespace controls {

TTimer::TTimer(classes::TComponent* AOwner) : TComponent(AOwner) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
        if (FOnTimer.Assigned()) {
            FOnTimer(this);
        }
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
