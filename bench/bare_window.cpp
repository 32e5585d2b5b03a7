// The yardstick for the program's start: a bare Qt main window, started and ended the same way
// (VERZANO_QUIT_AFTER_PAINT=1 ends it after its first paint).
#include "ui/StartupProbe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(384, 446);
    window.show();
    verzano::ui::ArmStartupProbe(window);
    return QApplication::exec();
}
