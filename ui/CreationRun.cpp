#include "ui/CreationRun.h"

#include "i18n/Messages.h"
#include "ui/StatusBar.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QThread>
#include <QWidget>

#include <exception>
#include <utility>

namespace verzano::ui {

namespace {

constexpr int kProgressEveryMs = 250;
constexpr std::string_view kStopQuestion = "フォルダの作成を中止しますか？";

}  // namespace

RunGuard::RunGuard(std::vector<QWidget*> held, Dialogs& dialogs, StatusBar& statusBar)
    : dialogs_(dialogs),
      statusBar_(statusBar),
      hint_(statusBar.PanelText(0)),
      focus_(QApplication::focusWidget()) {
    for (QWidget* widget : held) {
        held_.push_back({widget, widget->isEnabled()});
        widget->setEnabled(false);
    }
}

RunGuard::~RunGuard() {
    for (const Held& held : held_) {
        if (held.widget) {
            held.widget->setEnabled(held.enabled);
        }
    }
    if (focus_) {
        focus_->setFocus();
    }
    statusBar_.SetPanelText(0, hint_);
}

void RunGuard::ShowProgress(int done, int total) {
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

void RunGuard::AskToStop() {
    {
        const std::lock_guard lock(mutex_);
        if (asking_ || stop_) {
            return;
        }
        asking_ = true;
    }
    const bool stop = dialogs_.Confirm(kStopQuestion, false) == Answer::Yes;
    {
        const std::lock_guard lock(mutex_);
        asking_ = false;
        stop_ = stop;
    }
    answered_.notify_all();
}

bool RunGuard::StopRequested() {
    WaitWhileAsking();
    const std::lock_guard lock(mutex_);
    return stop_;
}

void RunGuard::WaitWhileAsking() {
    std::unique_lock lock(mutex_);
    answered_.wait(lock, [this] { return !asking_; });
}

void WorkerHost::Queued(std::function<void()> call) {
    bool post = false;
    {
        const std::lock_guard lock(mutex_);
        pending_.push_back(std::move(call));
        post = !std::exchange(posted_, true);
    }
    if (post) {
        QMetaObject::invokeMethod(
            &guard_, [this] { Deliver(); }, Qt::QueuedConnection);
    }
}

void WorkerHost::Deliver() {
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(mutex_);
        calls.swap(pending_);
        posted_ = false;
    }
    for (const auto& call : calls) {
        call();
    }
}

void WorkerHost::Blocking(const std::function<void()>& call) {
    // Behind the Deliver of the queued calls made before it, if one is on its way. An exception
    // cannot cross the queue: it is carried back and thrown on this thread.
    guard_.WaitWhileAsking();
    std::exception_ptr error;
    QMetaObject::invokeMethod(
        &guard_,
        [&] {
            try {
                call();
            } catch (...) {
                error = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (error) {
        std::rethrow_exception(error);
    }
}

std::string WorkerHost::BrowseForFolder(std::string_view title) {
    std::string folder;
    Blocking([&] { folder = window_.BrowseForFolder(title); });
    return folder;
}

void WorkerHost::SetProgressMax(int max) {
    Queued([this, max] {
        total_ = max;
        window_.SetProgressMax(max);
        guard_.ShowProgress(0, max);
    });
}

void WorkerHost::SetProgressPosition(int position) {
    Queued([this, position] {
        window_.SetProgressPosition(position);
        // Position 0 comes before the run has its total, and again once it is over.
        if (position > 0) {
            guard_.ShowProgress(position, total_);
        }
    });
}

Answer WorkerHost::Confirm(std::string_view text, bool withCancel) {
    Answer answer = Answer::Cancel;
    Blocking([&] { answer = window_.Confirm(text, withCancel); });
    return answer;
}

void WorkerHost::ShowMessage(std::string_view text) {
    Blocking([&] { window_.ShowMessage(text); });
}

void WorkerHost::ReportFailures(const std::vector<LineFailure>& failures) {
    Blocking([&] { window_.ReportFailures(failures); });
}

std::string WorkerHost::InputBox(std::string_view caption, std::string_view prompt,
                                 std::string_view initial) {
    std::string text;
    Blocking([&] { text = window_.InputBox(caption, prompt, initial); });
    return text;
}

void WorkerHost::OpenFolder(const std::string& folder) {
    Blocking([&] { window_.OpenFolder(folder); });
}

void WorkerHost::FolderMade(const std::string& folder) {
    Queued([this, folder] { window_.FolderMade(folder); });
}

void RunOnWorker(Host& host, RunGuard& guard, const std::function<void(Host&)>& run) {
    WorkerHost workerHost(host, guard);
    std::exception_ptr error;
    QEventLoop loop;
    QThread* worker = QThread::create([&] {
        try {
            run(workerHost);
        } catch (...) {
            error = std::current_exception();
        }
    });
    // Queued behind every call the run made, so the window has seen them all when the loop ends.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    if (error) {
        std::rethrow_exception(error);
    }
}

}  // namespace verzano::ui
