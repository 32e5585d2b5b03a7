#pragma once

#include <QApplication>

#include <string>

namespace verzano::ui {

class Dialogs;

// The application object: carries the title "Verzano", the one font of the window and its dialogs
// and Qt's own Japanese, and shows every exception that escapes an
// event handler in the standard error dialog, after which the program goes on.
class Application : public QApplication {
    Q_OBJECT
  public:
    static constexpr const char* kTitle = "Verzano";
    static constexpr const char* kFontFamily = "IPAPGothic";
    static constexpr int kFontPixelSize = 12;

    Application(int& argc, char** argv);

    // Where escaped exceptions are shown; the dialogs must outlive their use here.
    void SetDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }
    // Shows the exception being handled (call it from a catch block).
    void ShowException();

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    Dialogs* dialogs_ = nullptr;
};

// The message of the exception being handled (call it from a catch block): what() of a standard
// exception, empty for anything else.
std::string CurrentExceptionMessage();

}  // namespace verzano::ui
