#include "QtDialogs.h"

#include "CollectOptionsDialog.h"
#include "FileDialog.h"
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

// Qt's name filters from a filter of "description|pattern" pairs. Qt reads the patterns from the
// parentheses, so they are written there; "*.*" means every file, as it does on Windows.
QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const qsizetype open = description.lastIndexOf(u'(');
        if (open > 0) {
            description = description.left(open).trimmed();
        }
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        filters.append(description + QStringLiteral(" (") + patterns + u')');
    }
    return filters;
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

QString QtDialogs::ExecuteFileDialog(const FileDialog& settings) {
    QFileDialog dialog(Owner(), settings.Title);
    const bool save = settings.kind == FileDialog::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A typed name need not exist; the window asks its own overwrite question.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, save);
    dialog.setNameFilters(NameFilters(settings.Filter));
    dialog.setDefaultSuffix(settings.DefaultExt);
    if (!settings.FileName.isEmpty()) {
        dialog.selectFile(settings.FileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<CollectOptions> QtDialogs::AskCollectOptions() {
    CollectOptionsDialog dialog(Owner());
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Options();
}

void QtDialogs::Beep() {
    QApplication::beep();
}

}  // namespace verzano::ui
