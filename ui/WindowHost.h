#pragma once

#include "ui/Dialogs.h"
#include "ui/ForwardingHost.h"

class QProgressBar;

namespace verzano::ui {

// What the engine reaches through the window: the progress bar, and the dialogs for the rest.
class WindowHost : public ForwardingHost {
  public:
    WindowHost(Dialogs& dialogs, QProgressBar& progressBar)
        : ForwardingHost(dialogs), progressBar_(progressBar) {}

    // The bar moves first; then the dialogs are told, so that a script sees where a run stood.
    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;

  private:
    QProgressBar& progressBar_;
};

}  // namespace verzano::ui
