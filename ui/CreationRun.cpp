#include "ui/CreationRun.h"

#include "i18n/Messages.h"
#include "ui/StatusBar.h"

#include <QApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QWidget>

#include <utility>

namespace verzano::ui {

namespace {

constexpr int kProgressEveryMs = 250;
constexpr std::string_view kStopQuestion = "フォルダの作成を中止しますか？";

}  // namespace

CreationRun::CreationRun(const std::vector<QWidget*>& held, Dialogs& dialogs, StatusBar& statusBar,
                         Host& window, QObject* parent)
    : QObject(parent),
      dialogs_(dialogs),
      statusBar_(statusBar),
      hint_(statusBar.PanelText(0)),
      focus_(QApplication::focusWidget()),
      workerHost_(window, *this, requests_) {
    for (QWidget* widget : held) {
        held_.push_back({widget, widget->isEnabled()});
        widget->setEnabled(false);
    }
    // No event loop serves the run's calls once the application's has returned.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &CreationRun::EndWithApplication);
}

CreationRun::~CreationRun() {
    if (!finished_) {
        Stop();
    }
}

void CreationRun::Start(std::function<void(Host&)> run) {
    try {
        thread_ = std::thread([this, run = std::move(run)] {
            try {
                run(workerHost_);
            } catch (...) {
                error_ = std::current_exception();
            }
            // Behind every call the run made: the window has served them all when it learns of
            // the end.
            requests_.Post([this] { Finish(); });
        });
    } catch (...) {
        // No thread to run on: the run ends at once, with the reason.
        error_ = std::current_exception();
        requests_.Post([this] { Finish(); });
    }
}

void CreationRun::Finish() {
    if (thread_.joinable()) {
        thread_.join();  // its last step was to post this
    }
    finished_ = true;
    for (const Held& held : held_) {
        if (held.widget) {
            held.widget->setEnabled(held.enabled);
        }
    }
    if (focus_) {
        focus_->setFocus();
    }
    statusBar_.SetPanelText(0, hint_);
    emit Ended();
}

void CreationRun::Stop() {
    stop_ = true;
    requests_.Cancel();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void CreationRun::EndWithApplication() {
    if (finished_) {
        return;
    }
    Stop();
    Finish();
}

void CreationRun::ShowProgress(int done, int total) {
    if (total == total_ && sinceProgress_.isValid() &&
        sinceProgress_.elapsed() < kProgressEveryMs) {
        return;
    }
    total_ = total;
    sinceProgress_.start();
    const QLocale numbers(QLocale::Japanese, QLocale::Japan);
    const std::string text =
        i18n::Format(i18n::Tr("window", "Creating %1 / %2 lines (Esc stops)"),
                     {numbers.toString(done).toStdString(), numbers.toString(total).toStdString()});
    statusBar_.SetPanelText(0, QString::fromStdString(text));
}

void CreationRun::AskToStop() {
    if (finished_ || asking_ || stop_) {
        return;
    }
    // The run's calls made meanwhile wait behind the question, its own questions included.
    asking_ = true;
    requests_.Hold();
    const auto resume = qScopeGuard([this] {
        asking_ = false;
        requests_.Release();
    });
    stop_ = dialogs_.Confirm(kStopQuestion, false) == Answer::Yes;
}

bool CreationRun::StopRequested() {
    // In line with the run's other calls, so answered once the question has closed.
    if (asking_) {
        requests_.Call([] {});
    }
    return stop_;
}

std::string WorkerHost::BrowseForFolder(std::string_view title) {
    std::string folder;
    requests_.Call([&] { folder = window_.BrowseForFolder(title); });
    return folder;
}

void WorkerHost::SetProgressMax(int max) {
    requests_.Post([this, max] {
        total_ = max;
        window_.SetProgressMax(max);
        run_.ShowProgress(0, max);
    });
}

void WorkerHost::SetProgressPosition(int position) {
    requests_.Post([this, position] {
        window_.SetProgressPosition(position);
        // Position 0 comes before the run has its total, and again once it is over.
        if (position > 0) {
            run_.ShowProgress(position, total_);
        }
    });
}

Answer WorkerHost::Confirm(std::string_view text, bool withCancel) {
    Answer answer = Answer::Cancel;
    requests_.Call([&] { answer = window_.Confirm(text, withCancel); });
    return answer;
}

void WorkerHost::ShowMessage(std::string_view text) {
    requests_.Call([&] { window_.ShowMessage(text); });
}

void WorkerHost::ReportFailures(const std::vector<LineFailure>& failures) {
    requests_.Call([&] { window_.ReportFailures(failures); });
}

std::string WorkerHost::InputBox(std::string_view caption, std::string_view prompt,
                                 std::string_view initial) {
    std::string text(initial);
    requests_.Call([&] { text = window_.InputBox(caption, prompt, initial); });
    return text;
}

void WorkerHost::OpenFolder(const std::string& folder) {
    requests_.Call([&] { window_.OpenFolder(folder); });
}

bool WorkerHost::StopRequested() {
    return run_.StopRequested();
}

void WorkerHost::FolderMade(const std::string& folder) {
    requests_.Post([this, folder] { window_.FolderMade(folder); });
}

}  // namespace verzano::ui
