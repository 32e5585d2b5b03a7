#include "ui/Application.h"

#include "i18n/QtTranslations.h"
#include "ui/Dialogs.h"
#include "ui/WindowStyle.h"

#include <QFont>

#include <exception>
#include <string>

namespace verzano::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromUtf8(kTitle));
    // One font for the window and every dialog, Qt's own included: left to the system, a dialog
    // gets a Japanese font with fixed-width Latin letters that the window does not use.
    QFont font(QString::fromUtf8(kFontFamily));
    font.setPixelSize(kFontPixelSize);
    // Drawn with the font's own hinting, as a Windows desktop draws it: crisp 12-pixel Japanese.
    // The desktop's usual light hinting is FreeType's automatic hinter, which first sorts every
    // character of the font by script: a few milliseconds of the window's start.
    font.setHintingPreference(QFont::PreferFullHinting);
    setFont(font);
    setStyle(new WindowStyle(style()->name()));
    // The window speaks Japanese whatever the locale, so Qt's dialogs and menus do too.
    i18n::InstallQtTranslations(i18n::Language::Japanese);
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
