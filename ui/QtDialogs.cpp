#include "QtDialogs.h"

#include "InputBoxDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace verzano::ui {

namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* Owner() {
    return QApplication::activeWindow();
}

}  // namespace

std::string QtDialogs::BrowseForFolder(std::string_view title) {
    // The browser starts at the desktop every time, not at the last choice.
    const QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileDialog::getExistingDirectory(Owner(), Q(title), start).toStdString();
}

Answer QtDialogs::Confirm(std::string_view text, bool withCancel) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), Q(text), QMessageBox::NoButton,
                    Owner());
    QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    QPushButton* cancel =
        withCancel ? box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel ? cancel : no);
    box.exec();
    if (box.clickedButton() == yes) {
        return Answer::Yes;
    }
    if (cancel && box.clickedButton() == cancel) {
        return Answer::Cancel;
    }
    return Answer::No;
}

void QtDialogs::ShowMessage(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), Q(text),
                    QMessageBox::NoButton, Owner());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

std::string QtDialogs::InputBox(std::string_view caption, std::string_view prompt,
                                std::string_view initial) {
    InputBoxDialog dialog(Q(caption), Q(prompt), Q(initial), Owner());
    if (dialog.exec() != QDialog::Accepted) {
        return std::string(initial);
    }
    return dialog.Field()->text().toStdString();
}

void QtDialogs::OpenFolder(const std::string& folder) {
    // A URL, never a command line: the folder's name cannot become an argument of anything.
    QDesktopServices::openUrl(QUrl::fromLocalFile(Q(folder)));
}

void QtDialogs::OpenWithDesktop(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void QtDialogs::ShowException(std::string_view message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), Q(message),
                    QMessageBox::NoButton, Owner());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

void QtDialogs::Beep() {
    QApplication::beep();
}

}  // namespace verzano::ui
