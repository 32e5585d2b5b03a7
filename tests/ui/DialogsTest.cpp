// The Qt dialogs as the program shows them, and exceptions that escape a handler.
#include "tests/support/TempDir.h"
#include "tests/ui/ScriptedDialogs.h"
#include "ui/Application.h"
#include "ui/FileDialog.h"
#include "ui/InputBoxDialog.h"
#include "ui/MessageLines.h"
#include "ui/QtDialogs.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using verzano::Answer;
using verzano::ui::InputBoxDialog;
using verzano::ui::QtDialogs;

namespace {

// Runs `act` on the modal dialog once it is up.
template <typename Dialog, typename Act>
void WhenShown(Act act) {
    // The dialog calls block in an event loop of their own, so the action must be queued before
    // the call. The zero timer then fires inside that loop, with the dialog already up. What `act`
    // captures by reference stays alive because the caller is still waiting in the call.
    QTimer::singleShot(0, [act] {
        // The cast gives null when no modal dialog is up or when it is of another type, so a wrong
        // dialog fails here and not inside `act`.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

QStringList ButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons()) {
        texts.append(button->text());
    }
    // The order of a box's buttons depends on the platform's style, so the texts are sorted before
    // they are compared; い sorts before は.
    texts.sort();
    return texts;
}

}  // namespace

TEST(QtDialogs, TheQuestionHasYesAsDefaultAndEscapeMeansNoOrCancel) {
    QtDialogs dialogs;
    WhenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8("確認"));
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.text(), QString::fromUtf8("続けますか？"));
        EXPECT_EQ(ButtonTexts(box),
                  (QStringList{QString::fromUtf8("いいえ(&N)"), QString::fromUtf8("はい(&Y)")}));
        EXPECT_EQ(box.defaultButton()->text(), QString::fromUtf8("はい(&Y)"));
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    // With false as the second argument the box has two buttons and Escape means No; with true
    // there are three and Escape means Cancel.
    EXPECT_EQ(dialogs.Confirm("続けますか？", false), Answer::No);

    WhenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.buttons().size(), 3);
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    EXPECT_EQ(dialogs.Confirm("x", true), Answer::Cancel);

    // Return presses the default button, so Yes must come back even when Cancel is offered.
    WhenShown<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_EQ(dialogs.Confirm("x", true), Answer::Yes);
}

TEST(QtDialogs, FileDialogsShowTheirSettingsAndReturnTheChosenPath) {
    verzano::test::TempDir dir;
    const QString folder = QString::fromStdString(dir.Path().string());
    QtDialogs dialogs;
    verzano::ui::FileDialog open(verzano::ui::FileDialog::Kind::Open, dialogs, nullptr);
    open.Title = QString::fromUtf8("開く");
    // Labels and patterns alternate between the '|' signs. Qt gets one name filter for each pair,
    // and `*.*` becomes `*`, since in Qt the former would match only names that contain a dot.
    open.Filter = QString::fromUtf8("テキストファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*");
    open.DefaultExt = "txt";
    open.FileName = folder + "/a.txt";
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("開く"));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.nameFilters(), (QStringList{QString::fromUtf8("テキストファイル (*.txt)"),
                                                     QString::fromUtf8("すべてのファイル (*)")}));
        // The current file name is filled in, though the file need not exist.
        EXPECT_EQ(dialog.selectedFiles(), QStringList{folder + "/a.txt"});
        static_cast<QDialog&>(dialog).accept();  // QFileDialog::accept is protected
    });
    EXPECT_EQ(open.Execute(), folder + "/a.txt");
    EXPECT_EQ(open.FileName, folder + "/a.txt");

    verzano::ui::FileDialog save(verzano::ui::FileDialog::Kind::Save, dialogs, nullptr);
    save.Title = QString::fromUtf8("保存");
    save.Filter = QString::fromUtf8("テキストファイル (*.txt)|*.txt");
    save.DefaultExt = "txt";
    dir.WriteFile("exists.txt", "");
    // A name typed without an extension gets the default one, so "list" becomes list.txt, while
    // exists.txt keeps its own and is not given a second. The latter is on disk, so Qt's overwrite
    // question would come up here if it were not turned off.
    for (const char* typed : {"list", "exists.txt"}) {
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
            // The window asks its own overwrite question.
            EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
            dialog.selectFile(folder + "/" + typed);
            static_cast<QDialog&>(dialog).accept();  // QFileDialog::accept is protected
        });
        EXPECT_EQ(save.Execute(),
                  folder + (typed == std::string("list") ? "/list.txt" : "/exists.txt"));
    }
    // Cancelling returns an empty string, even though the same dialog object returned a path just
    // before.
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(save.Execute(), QString());
}

TEST(QtDialogs, AFileDialogOpensInTheFolderOfItsFileNameWhereverTheLastDialogWas) {
    verzano::test::TempDir dir;
    dir.MakeDirs("lists");
    dir.MakeDirs("elsewhere");
    const QString lists = QString::fromStdString(dir / "lists");
    QtDialogs dialogs;
    // A folder browser leaves Qt's last folder elsewhere.
    WhenShown<QFileDialog>([&](QFileDialog& browser) {
        browser.selectFile(QString::fromStdString(dir / "elsewhere"));
        static_cast<QDialog&>(browser).accept();
    });
    ASSERT_EQ(dialogs.BrowseForFolder("t"), dir / "elsewhere");

    verzano::ui::FileDialog save(verzano::ui::FileDialog::Kind::Save, dialogs, nullptr);
    save.Filter = QString::fromUtf8("テキストファイル (*.txt)|*.txt");
    save.FileName = lists + "/list.txt";
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        // The folder comes from FileName and not from the folder browsed last, and the name field
        // holds only the last part of the path.
        EXPECT_EQ(dialog.directory().absolutePath(), lists);
        // This is the object name Qt gives the name field of its own file dialog; a native dialog
        // would have no such child to find.
        const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "list.txt");
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(save.Execute(), lists + "/list.txt");
}

TEST(QtDialogs, MessagesBelongToTheWindowAndBreakBetweenPhrases) {
    QWidget window;
    window.resize(400, 300);
    window.show();
    // With no active window to fall back on, the box can get its parent only from SetWindow.
    QApplication::setActiveWindow(nullptr);  // as just after a file dialog closed
    QtDialogs dialogs;
    dialogs.SetWindow(&window);
    const std::string notText =
        "ファイル \"/home/user/一覧/2026年度/プロジェクト資料/フォルダ一覧_最終版.txt\" "
        "はテキストファイルとして読めません。\nUTF-8、UTF-16、Shift-JIS のどれでもないか、NUL "
        "文字を含んでいます。";
    WhenShown<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.parentWidget(), &window);
        // Qt's object name for the label that holds a message box's text.
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        QString text = label->text();
        // Broken only where a phrase ends, into lines the box shows as they are.
        for (const char* word : {"読めません。", "テキストファイルとして", "含んでいます。"}) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
        }
        for (const QString& line : text.split(u'\n')) {
            // A line wider than the label would be wrapped again by the label, at a place the
            // phrase breaking did not choose.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width())
                << line.toStdString();
        }
        // Line breaks are removed from both sides, as the message has one of its own; what remains
        // must match character for character, so breaking only adds line breaks.
        EXPECT_EQ(text.remove(u'\n'), QString::fromStdString(notText).remove(u'\n'));
        box.buttons().at(0)->click();
    });
    dialogs.ShowException(notText);
}

TEST(MessageLines, BreakWherePhrasesEndAndCutOnlyWhatNoLineHolds) {
    const QFontMetrics metrics(QApplication::font());
    // Widths are measured in the font at hand, so the cases hold whatever font the machine has.
    const auto width = [&](const char* text) {
        return metrics.horizontalAdvance(QString::fromUtf8(text));
    };
    // In the first case the line has room for ファイルを読め, but the break comes before 読 to keep 読めません。
    // whole. Ten characters without a phrase end, at four to a line, are cut 4, 4 and 2. A space
    // before a break stays at the end of its line, and line breaks already in the text are kept.
    const struct {
        const char* text;
        int width;
        const char* lines;
    } cases[] = {
        {"ファイルを読めません。", width("ファイルを読め"), "ファイルを\n読めません。"},
        {"短い文。", width("短い文。"), "短い文。"},
        {"UTF-8、UTF-16、Shift-JIS のどれでもない", width("UTF-8、UTF-16、"),
         "UTF-8、UTF-16、\nShift-JIS \nのどれでもない"},
        {"/a/bb/ccc/dddd.txt", width("/a/bb/ccc/"), "/a/bb/ccc/\ndddd.txt"},
        // One phrase wider than a line: cut between its characters, nothing lost.
        {"あいうえおかきくけこ", width("あいうえ"), "あいうえ\nおかきく\nけこ"},
        {"一行目\n二行目", width("一"), "一\n行\n目\n二\n行\n目"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verzano::ui::BreakAtPhrases(QString::fromUtf8(c.text), metrics, c.width),
                  QString::fromUtf8(c.lines))
            << c.text;
    }
}

TEST(QtDialogs, AFolderTheDesktopCannotOpenIsReported) {
    // The offscreen platform has no desktop services at all.
    QtDialogs dialogs;
    WhenShown<QMessageBox>([](QMessageBox& box) {
        // The box breaks its text to fit, so the line breaks are taken out before comparing.
        EXPECT_EQ(box.text().remove(u'\n'),
                  QString::fromUtf8("フォルダ /tmp/作成先 を開けませんでした。デスクトップにこれを"
                                    "開くプログラムがありません (xdg-utils の xdg-open)。"));
        box.buttons().at(0)->click();
    });
    dialogs.OpenFolder("/tmp/作成先");
}

TEST(QtDialogs, TheInputBoxTakesAtMost255CharactersAndCancelGivesTheInitialText) {
    QtDialogs dialogs;
    WhenShown<InputBoxDialog>([](InputBoxDialog& box) {
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8("文字列の結合(前)"));
        const auto labels = box.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0]->text(), QString::fromUtf8(" 文字列 ："));
        QStringList buttons;
        for (const QPushButton* b : box.findChildren<QPushButton*>()) {
            buttons.append(b->text());
        }
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"OK", QString::fromUtf8("キャンセル")}));
        box.Field()->clear();
        // Typed through the input method, as Japanese is.
        QInputMethodEvent typing;
        // All 300 characters arrive in one commit; the field keeps the first 255 and does not
        // refuse the whole input.
        typing.setCommitString(QString(300, QChar(u'あ')));
        QApplication::sendEvent(box.Field(), &typing);
        QTest::keyClick(box.Field(), Qt::Key_Return);
    });
    const std::string typed = dialogs.InputBox("文字列の結合(前)", " 文字列 ：", "");
    EXPECT_EQ(QString::fromStdString(typed), QString(255, QChar(u'あ')));

    WhenShown<InputBoxDialog>([](InputBoxDialog& box) {
        QTest::keyClicks(box.Field(), "typed");
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    // Escape drops what was typed and gives back the initial text, so the result alone does not
    // tell a cancel from an unchanged OK.
    EXPECT_EQ(dialogs.InputBox("c", "p", "initial"), "initial");
}

TEST(QtDialogs, TheErrorDialogCarriesTheApplicationTitle) {
    QtDialogs dialogs;
    WhenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Verzano");
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.text(), "disk on fire");
        box.buttons().at(0)->click();
    });
    dialogs.ShowException("disk on fire");
}

namespace {

// Throws only on a User event; other events take the normal path, so the object otherwise behaves
// as a plain QObject.
class Throwing : public QObject {
  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("handler failed");
        }
        return QObject::event(event);
    }
};

}  // namespace

TEST(Application, AnExceptionFromAHandlerIsShownAndTheProgramGoesOn) {
    // The cast is unchecked: the program's application object must be a ui::Application, not a
    // plain QApplication.
    auto& application = static_cast<verzano::ui::Application&>(*QApplication::instance());
    verzano::test::ScriptedDialogs dialogs;
    application.SetDialogs(&dialogs);
    Throwing receiver;
    QEvent event(QEvent::User);
    QApplication::sendEvent(&receiver, &event);
    // The second event shows that the first exception was caught and that later events are still
    // delivered and reported. sendEvent runs the handler before it returns, so both texts are
    // there to check.
    QApplication::sendEvent(&receiver, &event);
    // The application holds a pointer to a local object, so it is reset before that object goes
    // out of scope.
    application.SetDialogs(nullptr);
    EXPECT_EQ(dialogs.exceptions, (std::vector<std::string>{"handler failed", "handler failed"}));
    dialogs.exceptions.clear();
}
