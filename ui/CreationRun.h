#pragma once

#include "ui/Dialogs.h"
#include "ui/ForwardingHost.h"
#include "ui/RunRequests.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <exception>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class QWidget;

namespace verzano::ui {

class CreationRun;
class StatusBar;

// The host a run sees on its thread: every call reaches the window's host on the window's thread
// through the run's requests, in the order made. Progress and the folders made go without waiting,
// the progress shown in the status bar too; questions, messages and the folder browser wait for
// their answer, and once the run's calls are cancelled they get what a dialog closed without an
// answer gives. Stops come from the run alone.
class WorkerHost : public Host {
  public:
    WorkerHost(Host& window, CreationRun& run, RunRequests& requests)
        : window_(window), run_(run), requests_(requests) {}

    std::string BrowseForFolder(std::string_view title) override;
    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;
    Answer Confirm(std::string_view text, bool withCancel) override;
    void ShowMessage(std::string_view text) override;
    void ReportFailures(const std::vector<LineFailure>& failures) override;
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view initial) override;
    void OpenFolder(const std::string& folder) override;
    bool StopRequested() override;
    void FolderMade(const std::string& folder) override;

  private:
    Host& window_;
    CreationRun& run_;
    RunRequests& requests_;
    int total_ = 0;  // the last maximum, read and written on the window's thread only
};

// One creation run on a thread of its own. While it goes, the window keeps painting and its
// progress moves, but takes no input: the widgets it holds are disabled, so the list cannot be
// edited and no other command starts. The window itself stays enabled: Esc (which comes to it,
// since no widget of it has the focus) and a close ask it to AskToStop, which asks whether to stop;
// the run waits for the answer at its next line, and a Yes ends it there. The status bar's first
// panel says how far the run is and how to stop it.
//
// The window's thread never waits for the run: the run's calls come to it through its event loop,
// and so does its end (Ended), once every call the run made has been served; then the widgets, the
// focus and the status bar's hint are as they were. When the application ends first, the run is
// stopped there: told to stop, every call it waits for returned unanswered, its thread joined.
// Everything but StopRequested belongs to the window's thread.
class CreationRun : public QObject {
    Q_OBJECT
  public:
    CreationRun(const std::vector<QWidget*>& held, Dialogs& dialogs, StatusBar& statusBar,
                Host& window, QObject* parent);
    // A run still going is stopped as when the application ends, without Ended.
    ~CreationRun() override;

    // Runs `run` with a WorkerHost over the window's host on the run's thread.
    void Start(std::function<void(Host&)> run);
    // Shows `done` of `total` lines in the status bar: at once for a new total, then a few times
    // a second at most, since the text's width is measured anew each time.
    void ShowProgress(int done, int total);
    void AskToStop();
    // From the run's thread: whether the user chose to stop; while the stop question is open, the
    // answer is waited for.
    bool StopRequested();
    // What the run threw, if it did; read once it has ended.
    std::exception_ptr Error() const { return error_; }

  signals:
    void Ended();

  private:
    struct Held {
        QPointer<QWidget> widget;
        bool enabled;
    };

    void Finish();
    void Stop();
    void EndWithApplication();

    Dialogs& dialogs_;
    StatusBar& statusBar_;
    const QString hint_;
    std::vector<Held> held_;
    QPointer<QWidget> focus_;
    QElapsedTimer sinceProgress_;
    int total_ = -1;
    RunRequests requests_;
    WorkerHost workerHost_;
    std::atomic<bool> asking_ = false;
    std::atomic<bool> stop_ = false;
    bool finished_ = false;
    std::exception_ptr error_;  // written by the run's thread before its end is posted
    std::thread thread_;        // last: its run uses everything above
};

// A run's host with the destination already chosen (by the check), so the run does not ask for
// one.
class ChosenDestinationHost : public ForwardingHost {
  public:
    ChosenDestinationHost(Host& host, std::string destination)
        : ForwardingHost(host), destination_(std::move(destination)) {}

    std::string BrowseForFolder(std::string_view) override { return destination_; }

  private:
    std::string destination_;
};

}  // namespace verzano::ui
