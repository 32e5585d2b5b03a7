#pragma once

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

  private:
    Dialogs& dialogs_;
    QProgressBar& progressBar_;
};

}  // namespace verzano::ui
