// Verzano: the program with its window.
#include "ui/Application.h"
#include "ui/CommandLineInfo.h"
#include "ui/DisplayGuard.h"
#include "ui/MainWindow1.h"
#include "ui/QtDialogs.h"
#include "ui/StartupProbe.h"

#include "i18n/Messages.h"

#include "platform/os/Width.h"

#include <cstdlib>
#include <optional>

int main(int argc, char** argv) {
    if (const std::optional<int> answered = verzano::ui::AnswerInfoOptions(argc, argv)) {
        return *answered;
    }
    std::optional<verzano::ui::DisplayGuard> guard(std::in_place);
    verzano::ui::Application application(argc, argv);
    guard.reset();
    // The window speaks Japanese, the engine's messages in it too.
    verzano::i18n::UseLanguage(verzano::i18n::Language::Japanese);
    verzano::ui::QtDialogs dialogs;
    application.SetDialogs(&dialogs);
    int status = 0;
    try {
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeFirst();
        verzano::ui::TMainForm1 MainForm1(dialogs, arguments);
        dialogs.SetWindow(&MainForm1);
        // The one place the window reads how wide its runs go.
        MainForm1.SetWork(os::WorkOptionsFrom(std::getenv("VERZANO_WORKERS")));
        MainForm1.show();
        verzano::ui::ArmStartupProbe(MainForm1);
        status = QApplication::exec();
        dialogs.SetWindow(nullptr);
    } catch (...) {
        application.ShowException();
    }
    return status;
}
