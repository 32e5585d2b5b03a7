/*
 * Hands the dialog's settings to the Dialogs it refers to, which must outlive it.
 */
#include "ui/FileDialog.h"

#include "ui/Dialogs.h"

namespace verzano::ui {

FileDialog::FileDialog(Kind kind, Dialogs& dialogs, QObject* parent)
    : QObject(parent), kind(kind), dialogs_(dialogs) {}

QString FileDialog::Execute() const {
    return dialogs_.ExecuteFileDialog(*this);
}

}  // namespace verzano::ui
