#include "WindowHost.h"

#include <QProgressBar>

namespace verzano::ui {

WindowHost::WindowHost(Dialogs& dialogs, QProgressBar& progressBar)
    : dialogs_(dialogs), progressBar_(progressBar) {}

std::string WindowHost::BrowseForFolder(std::string_view title) {
    return dialogs_.BrowseForFolder(title);
}

void WindowHost::SetProgressMax(int max) {
    progressBar_.setMaximum(max);
    dialogs_.SetProgressMax(max);
    if (guard_) {
        guard_->ShowProgress(progressBar_.value(), max);
    }
}

void WindowHost::SetProgressPosition(int position) {
    // QProgressBar repaints synchronously, and only when the change shows on the screen.
    progressBar_.setValue(position);
    dialogs_.SetProgressPosition(position);
    if (guard_) {
        // Position 0 comes before the run has its total, and again once it is over.
        if (position > 0) {
            guard_->ShowProgress(position, progressBar_.maximum());
        }
        guard_->Pump();
    }
}

bool WindowHost::StopRequested() {
    return guard_ && guard_->StopRequested();
}

Answer WindowHost::Confirm(std::string_view text, bool withCancel) {
    return dialogs_.Confirm(text, withCancel);
}

void WindowHost::ShowMessage(std::string_view text) {
    dialogs_.ShowMessage(text);
}

std::string WindowHost::InputBox(std::string_view caption, std::string_view prompt,
                                 std::string_view initial) {
    return dialogs_.InputBox(caption, prompt, initial);
}

void WindowHost::OpenFolder(const std::string& folder) {
    dialogs_.OpenFolder(folder);
}

}  // namespace verzano::ui
