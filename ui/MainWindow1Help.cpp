// The Help menu: the user guide (beside the program or with the installed docs) and the
// maker's information page.
#include "i18n/Messages.h"
#include "ui/HelpLinks.h"
#include "ui/MainWindow1.h"

#include <QCoreApplication>
#include <QUrl>

namespace verzano::ui {

void TMainForm1::G2Click() {
    // A desktop without a handler (no xdg-open) would otherwise answer F1 with nothing at all.
    const QString guide = FindGuide(FProgramDir, InstalledDocsDir());
    if (!dialogs_.OpenWithDesktop(QUrl::fromLocalFile(guide))) {
        dialogs_.ShowMessage(
            i18n::Format(i18n::Tr("window",
                                  "The user guide %1 could not be opened: the desktop has no "
                                  "program for it (xdg-open of xdg-utils)."),
                         {guide.toStdString()}));
    }
}

void TMainForm1::A2Click() {
    // Whether the page opens is the desktop's affair: nothing is reported.
    dialogs_.OpenWithDesktop(
        InformationAddress(InformationSite(), QCoreApplication::applicationFilePath()));
}

}  // namespace verzano::ui
