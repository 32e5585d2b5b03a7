#include "ui/QtDialogs.h"

#include "i18n/Messages.h"
#include "ui/CollectOptionsDialog.h"
#include "ui/FileDialog.h"
#include "ui/InputBoxDialog.h"
#include "ui/MessageLines.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace verzano::ui {

namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt wraps a message box's text itself once the box would grow wider than half the screen (at
// most 500 pixels); its lines stay this much narrower, which leaves room for the icon and the
// margins, so that Qt never has to.
constexpr int kMessageBoxLimit = 500;
constexpr int kMessageBoxFrame = 100;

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

// Shows `box` with `text` broken into lines at phrase boundaries.
void Show(QMessageBox& box, std::string_view text) {
    const int screenWidth = box.screen()->availableGeometry().width();
    const int width = std::min(screenWidth / 2, kMessageBoxLimit) - kMessageBoxFrame;
    box.setText(BreakAtPhrases(Q(text), box.fontMetrics(), width));
    box.exec();
}

}  // namespace

QWidget* QtDialogs::Owner() const {
    // The dialog or window in front; once a file dialog has closed there may be none for a while,
    // and a box without an owner would stand in the middle of the screen, apart from the window.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) {
        return active;
    }
    return window_;
}

std::string QtDialogs::BrowseForFolder(std::string_view title) {
    // The browser starts at the desktop every time, not at the last choice.
    const QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileDialog::getExistingDirectory(Owner(), Q(title), start).toStdString();
}

Answer QtDialogs::Confirm(std::string_view text, bool withCancel) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), QString(), QMessageBox::NoButton,
                    Owner());
    QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    QPushButton* cancel =
        withCancel ? box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel ? cancel : no);
    Show(box, text);
    if (box.clickedButton() == yes) {
        return Answer::Yes;
    }
    if (cancel && box.clickedButton() == cancel) {
        return Answer::Cancel;
    }
    return Answer::No;
}

void QtDialogs::ShowMessage(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), QString(),
                    QMessageBox::NoButton, Owner());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    Show(box, text);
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
    if (!OpenWithDesktop(QUrl::fromLocalFile(Q(folder)))) {
        ShowMessage(
            i18n::Format(i18n::Tr("window",
                                  "The folder %1 could not be opened: the desktop has no program "
                                  "for it (xdg-open of xdg-utils)."),
                         {folder}));
    }
}

bool QtDialogs::OpenWithDesktop(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void QtDialogs::ShowException(std::string_view message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), QString(),
                    QMessageBox::NoButton, Owner());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    Show(box, message);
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
