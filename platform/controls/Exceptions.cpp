#include "platform/controls/Exceptions.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <exception>

namespace controls {

namespace {

// Not shown inside the handler that failed: a paint or a mouse event would run a nested event
// loop in the middle of its own delivery.
void ShowLater(const std::string& message) {
    static bool showing = false;
    if (showing) {
        return;
    }
    showing = true;
    QTimer::singleShot(0, qApp, [message] {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                              QString::fromStdString(message));
        showing = false;
    });
}

TExceptionHandler& Handler() {
    static TExceptionHandler handler = ShowLater;
    return handler;
}

}  // namespace

TExceptionHandler SetExceptionHandler(TExceptionHandler handler) {
    TExceptionHandler previous = std::move(Handler());
    Handler() = handler ? std::move(handler) : TExceptionHandler(ShowLater);
    return previous;
}

void HandleException() noexcept {
    std::string message;
    try {
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    try {
        Handler()(message);
    } catch (...) {
        // A handler that fails itself has nowhere left to report to.
    }
}

}  // namespace controls
