#include "Application.h"

#include "Dialogs.h"

#include <exception>
#include <string>

namespace verzano::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromUtf8(kTitle));
}

std::string CurrentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

void Application::ShowException() {
    const std::string message = CurrentExceptionMessage();
    if (dialogs_) {
        dialogs_->ShowException(message);
    } else {
        qCritical("%s", message.c_str());
    }
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException();
        return false;
    }
}

}  // namespace verzano::ui
