// The dialogs a user passes through most, as the program shows them: Qt's own folder browser,
// Open and Save dialogs, message boxes and the context menu of a text field, all in Japanese and
// in the window's font. With VERZANO_SCREENSHOT_DIR set, each is also saved there as a picture
// (scripts/screenshots.sh takes them under a virtual X server for docs/).
#include "tests/support/TempDir.h"
#include "tests/ui/Window.h"
#include "ui/Application.h"
#include "ui/FileDialog.h"
#include "ui/FindReplaceDialog.h"
#include "ui/QtDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using verzano::ui::Application;
using verzano::ui::FileDialog;
using verzano::ui::QtDialogs;

namespace {

// A text a Japanese user would read as English: two Latin letters in a row, once the
// accelerator marks ("開く(&O)", "&Save") and a menu item's shortcut ("\tCtrl+Z") are taken out.
// The program's name and "OK" are the same in Japanese.
bool LooksEnglish(QString text) {
    static const QRegularExpression accelerator(QStringLiteral(R"(\(&[A-Za-z0-9]\))"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    text = text.section(u'\t', 0, 0);
    text.remove(accelerator);
    text.remove(u'&');
    if (text == QString::fromUtf8(Application::kTitle) || text == QStringLiteral("OK")) {
        return false;
    }
    return word.match(text).hasMatch();
}

// Every English text a user can meet in `root`: labels, buttons, tool tips, column heads, the
// texts of its actions (context menus), the title.
QStringList EnglishTexts(const QWidget& root) {
    QStringList found;
    const auto check = [&found](const char* what, const QString& text) {
        if (LooksEnglish(text)) {
            found.append(QStringLiteral("%1: %2").arg(QString::fromUtf8(what), text));
        }
    };
    check("title", root.windowTitle());
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root)) {
            continue;
        }
        check("tool tip", widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            check("label", label->text());
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            check("button", button->text());
        }
        if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            check("placeholder", field->placeholderText());
        }
        if (const auto* header = qobject_cast<const QHeaderView*>(widget);
            header && header->model()) {
            for (int section = 0; section < header->count(); ++section) {
                if (!header->isSectionHidden(section)) {
                    check("column",
                          header->model()->headerData(section, header->orientation()).toString());
                }
            }
        }
    }
    for (const QAction* action : root.findChildren<QAction*>()) {
        check("action", action->text());
    }
    return found;
}

void SaveScreenshot(QWidget& widget, const QString& name) {
    const QByteArray folder = qgetenv("VERZANO_SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        return;
    }
    widget.repaint();
    QApplication::processEvents();
    ASSERT_TRUE(widget.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name)));
}

// Runs `look` on the file dialog once it is up, then cancels it.
void WhenFileDialogShown(const QString& screenshot, std::function<void(QFileDialog&)> look) {
    QTimer::singleShot(0, [screenshot, look] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        look(*dialog);
        SaveScreenshot(*dialog, screenshot);
        dialog->reject();
    });
}

void ExpectWindowFont(const QWidget& widget) {
    EXPECT_EQ(widget.font().family(), QString::fromUtf8(Application::kFontFamily));
    EXPECT_EQ(widget.font().pixelSize(), Application::kFontPixelSize);
}

}  // namespace

TEST(JapaneseDialogs, TheFolderBrowserAndTheFileDialogsHaveNoEnglish) {
    verzano::test::TempDir dir;
    dir.WriteFile("list.txt", "a\n");
    const QString folder = QString::fromStdString(dir.Path().string());
    QtDialogs dialogs;

    WhenFileDialogShown(QStringLiteral("folder-browser.png"), [](QFileDialog& browser) {
        EXPECT_EQ(browser.fileMode(), QFileDialog::Directory);
        EXPECT_EQ(EnglishTexts(browser).join(u'\n').toStdString(), "");
        ExpectWindowFont(browser);
    });
    EXPECT_EQ(dialogs.BrowseForFolder("作成先のフォルダを選択してください"), "");

    FileDialog open(FileDialog::Kind::Open, dialogs, nullptr);
    open.Title = QString::fromUtf8("開く");
    open.Filter = QString::fromUtf8("テキストファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*");
    open.FileName = folder + QStringLiteral("/list.txt");
    WhenFileDialogShown(QStringLiteral("open-dialog.png"), [](QFileDialog& dialog) {
        // The detail view shows the column heads too.
        dialog.setViewMode(QFileDialog::Detail);
        EXPECT_EQ(EnglishTexts(dialog).join(u'\n').toStdString(), "");
        ExpectWindowFont(dialog);
    });
    EXPECT_EQ(open.Execute(), QString());

    FileDialog save(FileDialog::Kind::Save, dialogs, nullptr);
    save.Title = QString::fromUtf8("保存");
    save.Filter = QString::fromUtf8("テキストファイル (*.txt)|*.txt");
    save.DefaultExt = QStringLiteral("txt");
    save.FileName = folder + QStringLiteral("/list.txt");
    WhenFileDialogShown(QStringLiteral("save-dialog.png"), [](QFileDialog& dialog) {
        EXPECT_EQ(EnglishTexts(dialog).join(u'\n').toStdString(), "");
    });
    EXPECT_EQ(save.Execute(), QString());
}

TEST(JapaneseDialogs, ATextFieldsContextMenuHasNoEnglish) {
    verzano::test::Window window;
    window->show();
    window->Find1->trigger();
    auto* field = window->FindDialog1->findChild<QLineEdit*>(QStringLiteral("FindText"));
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("資料"));
    field->selectAll();
    QMenu* menu = field->createStandardContextMenu();
    EXPECT_EQ(EnglishTexts(*menu).join(u'\n').toStdString(), "");
    EXPECT_GE(menu->actions().size(), 7);  // undo, redo, cut, copy, paste, delete, select all
    ExpectWindowFont(*menu);
    menu->popup(field->mapToGlobal(QPoint(10, 10)));
    SaveScreenshot(*menu, QStringLiteral("context-menu.png"));
    delete menu;
    ExpectWindowFont(*window->FindDialog1);
}

TEST(JapaneseDialogs, MessageBoxesShareTheWindowsFont) {
    QtDialogs dialogs;
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ExpectWindowFont(*box);
        EXPECT_EQ(EnglishTexts(*box).join(u'\n').toStdString(), "");
        box->accept();
    });
    dialogs.ShowMessage("フォルダを作成しました。");
}
