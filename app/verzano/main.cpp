// Verzano: the program with its window.
#include "Application.h"
#include "MainWindow1.h"
#include "QtDialogs.h"
#include "StartupProbe.h"

int main(int argc, char** argv) {
    verzano::ui::Application application(argc, argv);
    verzano::ui::QtDialogs dialogs;
    application.SetDialogs(&dialogs);
    int status = 0;
    try {
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeFirst();
        verzano::ui::TMainForm1 MainForm1(dialogs, arguments);
        MainForm1.show();
        verzano::ui::ArmStartupProbe(MainForm1);
        status = QApplication::exec();
    } catch (...) {
        application.ShowException();
    }
    return status;
}
