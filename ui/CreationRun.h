#pragma once

#include "Dialogs.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <string>

class QWidget;

namespace verzano::ui {

class StatusBar;

// While a creation run goes, the window keeps painting and its progress moves, but takes no
// input: the list cannot be edited and no other command starts. Esc or the window's close button
// asks whether to stop; a Yes ends the run after its current line. The status bar's first panel
// says how far the run is and how to stop it, and shows its hint again afterwards.
class RunGuard : public QObject {
  public:
    RunGuard(QWidget& window, Dialogs& dialogs, StatusBar& statusBar);
    ~RunGuard() override;

    // Shows `done` of `total` lines in the status bar: at once for a new total, then a few times
    // a second at most, since the text's width is measured anew each time.
    void ShowProgress(int done, int total);
    // Lets the window handle what is waiting, at most every few hundredths of a second.
    void Pump();
    bool StopRequested() const { return stop_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AskToStop();

    QWidget& window_;
    Dialogs& dialogs_;
    StatusBar& statusBar_;
    const QString hint_;
    QElapsedTimer sincePump_;
    QElapsedTimer sinceProgress_;
    int total_ = -1;
    bool asking_ = false;
    bool stop_ = false;
};

// The window's host with the destination already chosen (by the check), so the run does not
// ask for one; stops come from the guard.
class ChosenDestinationHost : public Host {
  public:
    ChosenDestinationHost(Host& host, std::string destination)
        : host_(host), destination_(std::move(destination)) {}

    std::string BrowseForFolder(std::string_view) override { return destination_; }
    void SetProgressMax(int max) override { host_.SetProgressMax(max); }
    void SetProgressPosition(int position) override { host_.SetProgressPosition(position); }
    Answer Confirm(std::string_view text, bool withCancel) override {
        return host_.Confirm(text, withCancel);
    }
    void ShowMessage(std::string_view text) override { host_.ShowMessage(text); }
    void ReportFailures(const std::vector<LineFailure>& failures) override {
        host_.ReportFailures(failures);
    }
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view initial) override {
        return host_.InputBox(caption, prompt, initial);
    }
    void OpenFolder(const std::string& folder) override { host_.OpenFolder(folder); }
    bool StopRequested() override { return host_.StopRequested(); }

  private:
    Host& host_;
    std::string destination_;
};

}  // namespace verzano::ui
