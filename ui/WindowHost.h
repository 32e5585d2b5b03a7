#pragma once

#include "CreationRun.h"
#include "Dialogs.h"

class QProgressBar;

namespace verzano::ui {

// What the engine reaches through the window: the progress bar, and the dialogs for the rest.
// The bar is redrawn at once whenever its drawn value changes, since a run takes no input and
// processes no events until it ends.
class WindowHost : public Host {
  public:
    WindowHost(Dialogs& dialogs, QProgressBar& progressBar);

    std::string BrowseForFolder(std::string_view title) override;
    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;
    Answer Confirm(std::string_view text, bool withCancel) override;
    void ShowMessage(std::string_view text) override;
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view initial) override;
    void OpenFolder(const std::string& folder) override;
    bool StopRequested() override;

    // The guard of the creation run under way, or none: with one, the window handles its events
    // between lines and may ask the run to stop.
    void SetRunGuard(RunGuard* guard) { guard_ = guard; }

  private:
    RunGuard* guard_ = nullptr;
    Dialogs& dialogs_;
    QProgressBar& progressBar_;
};

}  // namespace verzano::ui
