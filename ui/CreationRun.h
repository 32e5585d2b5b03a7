#pragma once

#include "ui/Dialogs.h"
#include "ui/ForwardingHost.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class QWidget;

namespace verzano::ui {

class StatusBar;

// While a creation run goes on its worker thread, the window keeps painting and its progress
// moves, but takes no input: the widgets it holds are disabled, so the list cannot be edited and
// no other command starts. The window itself stays enabled: Esc (which comes to it, since no
// widget of it has the focus) and a close ask it to AskToStop, which asks whether to stop; the run
// waits for the answer at its next line, and a Yes ends it there. The status bar's first panel says
// how far the run is and how to stop it, and shows its hint again afterwards. Everything but
// StopRequested belongs to the window's thread.
class RunGuard : public QObject {
  public:
    RunGuard(std::vector<QWidget*> held, Dialogs& dialogs, StatusBar& statusBar);
    ~RunGuard() override;

    // Shows `done` of `total` lines in the status bar: at once for a new total, then a few times
    // a second at most, since the text's width is measured anew each time.
    void ShowProgress(int done, int total);
    void AskToStop();
    // From the run's thread: whether the user chose to stop, once any open question is answered.
    bool StopRequested();
    // From the run's thread: returns once no stop question is open, so that the run's own
    // questions do not open on top of it.
    void WaitWhileAsking();

  private:
    struct Held {
        QPointer<QWidget> widget;
        bool enabled;
    };

    Dialogs& dialogs_;
    StatusBar& statusBar_;
    const QString hint_;
    std::vector<Held> held_;
    QPointer<QWidget> focus_;
    QElapsedTimer sinceProgress_;
    int total_ = -1;
    std::mutex mutex_;
    std::condition_variable answered_;
    bool asking_ = false;
    bool stop_ = false;
};

// The host a run on a worker thread sees: every call is made on the window's thread, in order,
// through the guard's event queue. Progress is queued without waiting and also shown by the guard;
// questions, messages and the folder browser block the run until they are answered; stops come
// from the guard alone.
class WorkerHost : public Host {
  public:
    WorkerHost(Host& window, RunGuard& guard) : window_(window), guard_(guard) {}

    std::string BrowseForFolder(std::string_view title) override;
    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;
    Answer Confirm(std::string_view text, bool withCancel) override;
    void ShowMessage(std::string_view text) override;
    void ReportFailures(const std::vector<LineFailure>& failures) override;
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view initial) override;
    void OpenFolder(const std::string& folder) override;
    bool StopRequested() override { return guard_.StopRequested(); }
    void FolderMade(const std::string& folder) override;

  private:
    // Queued calls are gathered and handed over by one event at a time, which runs every call
    // gathered until it comes: the window's thread wakes once per batch rather than per line.
    void Queued(std::function<void()> call);
    void Blocking(const std::function<void()>& call);
    void Deliver();

    Host& window_;
    RunGuard& guard_;
    int total_ = 0;  // the last maximum, read and written on the window's thread only
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    bool posted_ = false;  // a Deliver is on its way
};

// Runs `run` on a worker thread with a WorkerHost over `host` and `guard`, handling the window's
// events meanwhile, and returns when it has ended; an exception it threw is thrown here.
void RunOnWorker(Host& host, RunGuard& guard, const std::function<void(Host&)>& run);

// The window's host with the destination already chosen (by the check), so the run does not
// ask for one.
class ChosenDestinationHost : public ForwardingHost {
  public:
    ChosenDestinationHost(Host& host, std::string destination)
        : ForwardingHost(host), destination_(std::move(destination)) {}

    std::string BrowseForFolder(std::string_view) override { return destination_; }

  private:
    std::string destination_;
};

}  // namespace verzano::ui
