// The Help menu: the user guide beside the program and the maker's information page.
#include "HelpLinks.h"
#include "MainWindow1.h"

#include <QCoreApplication>
#include <QUrl>

namespace verzano::ui {

void TMainForm1::G2Click() {
    // Whether anything opens is the desktop's affair; a missing guide is not reported.
    dialogs_.OpenWithDesktop(QUrl::fromLocalFile(GuidePath(FProgramDir)));
}

void TMainForm1::A2Click() {
    dialogs_.OpenWithDesktop(
        InformationAddress(InformationSite(), QCoreApplication::applicationFilePath()));
}

}  // namespace verzano::ui
