#pragma once

#include "ui/Dialogs.h"

class QWidget;

namespace verzano::ui {

// The dialogs as Qt shows them, modal to the active window, with the program's Japanese texts.
class QtDialogs : public Dialogs {
  public:
    // The program's window, which owns the dialogs when no other window is active.
    void SetWindow(QWidget* window) { window_ = window; }

    std::string BrowseForFolder(std::string_view title) override;
    // The window's progress bar shows the progress; there is nothing to show here.
    void SetProgressMax(int) override {}
    void SetProgressPosition(int) override {}
    Answer Confirm(std::string_view text, bool withCancel) override;
    void ShowMessage(std::string_view text) override;
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view initial) override;
    void OpenFolder(const std::string& folder) override;
    void ShowException(std::string_view message) override;
    void Beep() override;
    std::optional<CollectOptions> AskCollectOptions() override;
    QString ExecuteFileDialog(const FileDialog& dialog) override;
    bool OpenWithDesktop(const QUrl& url) override;

  private:
    QWidget* Owner() const;

    QWidget* window_ = nullptr;
};

}  // namespace verzano::ui
