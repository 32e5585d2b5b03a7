// Find, find again, replace and replace all through the window's dialogs and menu items; the Help
// menu's guide and information page.
#include "tests/ui/Window.h"
#include "ui/FindReplaceDialog.h"
#include "ui/HelpLinks.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using verzano::test::Select;
using verzano::test::SetText;
using verzano::test::Window;
using verzano::ui::FindReplaceDialog;
using verzano::ui::ListEditor;

namespace {

// The selection as character offsets into the text, a line break counting one.
std::pair<int, int> Selected(const ListEditor& editor) {
    const auto offset = [&](verzano::ui::TextPosition at) {
        int chars = 0;
        for (int row = 0; row < at.line; ++row) {
            chars += static_cast<int>(QString::fromUtf8(editor.Lines().Line(row)).size()) + 1;
        }
        return chars + at.column;
    };
    return {offset(editor.SelectionStart()), offset(editor.SelectionEnd())};
}

std::string NotFound(const char* text) {
    return std::string("｢") + text + "｣ が見つかりません。";
}

}  // namespace

TEST(Find, StepsThroughTheHitsFromTheTopThenReportsAndStays) {
    Window window;
    ListEditor& memo = *window->Memo1;
    SetText(memo, "abc abc");
    Select(memo, 7, 7);  // the caret at the end: the search still starts at the top
    window->FindDialog1->SetFindText("abc");

    window->FindDialog1->FindNextButton()->click();
    EXPECT_EQ(Selected(memo), std::make_pair(0, 3));
    window->FindNext1->trigger();  // F3
    EXPECT_EQ(Selected(memo), std::make_pair(4, 7));
    EXPECT_EQ(window.dialogs.beeps, 0);

    window->FindNext1->trigger();
    EXPECT_EQ(window.dialogs.beeps, 1);
    EXPECT_EQ(window.dialogs.script.messages, std::vector<std::string>{NotFound("abc")});
    EXPECT_EQ(Selected(memo), std::make_pair(4, 7));
    EXPECT_FALSE(memo.isModified());
}

TEST(Find, FailuresReportTheTextAsTyped) {
    const struct {
        const char* text;
        const char* findText;
    } cases[] = {
        {"abc", "ABC"},  // exact as to case
        {"abc", ""},     // F3 before anything was typed: empty brackets
        {"", "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.findText);
        Window window;
        SetText(*window->Memo1, c.text);
        window->FindDialog1->SetFindText(c.findText);
        window->FindNext1->trigger();
        EXPECT_EQ(window.dialogs.beeps, 1);
        EXPECT_EQ(window.dialogs.script.messages, std::vector<std::string>{NotFound(c.findText)});
        EXPECT_FALSE(window->Memo1->HasSelection());
    }
}

TEST(Find, AHitOnALaterLineIsSelectedScrolledToAndFocused) {
    Window window;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.form.get()));
    ListEditor& memo = *window->Memo1;
    QString text;
    for (int i = 0; i < 500; ++i) {
        text += QStringLiteral("行%1\n").arg(i);
    }
    text += QStringLiteral("企画/資料/目標\n");
    SetText(memo, text);
    window->Undo1->trigger();  // nothing to undo; the caret stays at the top
    ASSERT_EQ(memo.verticalScrollBar()->value(), 0);

    window->ReplaceDialog1->SetFindText(QStringLiteral("資料"));
    window->Replace1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->ReplaceDialog1));
    window->ReplaceDialog1->FindNextButton()->click();

    EXPECT_EQ(memo.SelectionStart(), (verzano::ui::TextPosition{500, 3}));
    EXPECT_EQ(memo.SelectionEnd(), (verzano::ui::TextPosition{500, 5}));
    EXPECT_EQ(memo.SelectedText(), QStringLiteral("資料"));
    EXPECT_GT(memo.verticalScrollBar()->value(), 400);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.form.get()));
    EXPECT_EQ(QApplication::focusWidget(), &memo);
}

TEST(Replace, ReplacesTheFirstOccurrenceWhereverTheCaretIs) {
    Window window;
    ListEditor& memo = *window->Memo1;
    SetText(memo, "xa ya");
    Select(memo, 5, 5);  // after the last occurrence
    window->ReplaceDialog1->SetFindText("a");
    window->ReplaceDialog1->SetReplaceText("b");

    window->ReplaceDialog1->ReplaceButton()->click();
    EXPECT_EQ(memo.toPlainText(), "xb ya");
    window->ReplaceDialog1->ReplaceButton()->click();
    EXPECT_EQ(memo.toPlainText(), "xb yb");
    EXPECT_EQ(window.dialogs.beeps, 0);
    window->ReplaceDialog1->ReplaceButton()->click();
    EXPECT_EQ(memo.toPlainText(), "xb yb");
    EXPECT_EQ(window.dialogs.beeps, 1);
    EXPECT_EQ(window.dialogs.script.messages, std::vector<std::string>{NotFound("a")});
    EXPECT_TRUE(memo.isModified());
}

TEST(ReplaceAll, IsOneUndoStepAndSilentWhenNothingMatches) {
    const struct {
        const char* before;
        const char* find;
        const char* replacement;
        const char* after;  // nullptr: nothing changes
    } cases[] = {
        {"aabb\nxab\n", "ab", "a", "aa\nxa\n"},
        {"a\n\nba", "a", "ab", "ab\n\nbab"},  // would never end: each old occurrence once
        {"2026/企画\n2027/企画\n", "企画", "開発", "2026/開発\n2027/開発\n"},
        {"abc\ndef\n", "x", "y", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Window window;
        ListEditor& memo = *window->Memo1;
        SetText(memo, c.before);
        window->ReplaceDialog1->SetFindText(c.find);
        window->ReplaceDialog1->SetReplaceText(c.replacement);
        window->ReplaceDialog1->ReplaceAllButton()->click();

        EXPECT_EQ(window.dialogs.beeps, 0);
        EXPECT_TRUE(window.dialogs.script.messages.empty());
        if (!c.after) {
            EXPECT_EQ(memo.toPlainText(), c.before);
            EXPECT_FALSE(memo.isModified());
            continue;
        }
        EXPECT_EQ(memo.toPlainText(), QString::fromUtf8(c.after));
        EXPECT_TRUE(memo.isModified());
        window->Undo1->trigger();
        EXPECT_EQ(memo.toPlainText(), QString::fromUtf8(c.before));
        EXPECT_FALSE(memo.isUndoAvailable());
    }
}

TEST(ReplaceAll, LeavesNoSelectionOnTheReplacedText) {
    Window window;
    ListEditor& memo = *window->Memo1;
    SetText(memo, "2026/企画\n2027/企画\n");
    Select(memo, 5, 7);  // the first "企画", selected before the replacement
    window->ReplaceDialog1->SetFindText("企画");
    window->ReplaceDialog1->SetReplaceText("開発部門");
    window->ReplaceDialog1->ReplaceAllButton()->click();
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("2026/開発部門\n2027/開発部門\n"));
    EXPECT_FALSE(memo.HasSelection());
    EXPECT_EQ(memo.Caret(), (verzano::ui::TextPosition{0, 7}));
}

TEST(FindDialogs, OpenBesideTheEditorKeepTheirTextsAndTakeNoLineBreaks) {
    Window window;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.form.get()));
    FindReplaceDialog& find = *window->FindDialog1;
    FindReplaceDialog& replace = *window->ReplaceDialog1;

    window->Find1->trigger();
    window->Replace1->trigger();
    EXPECT_TRUE(find.isVisible());
    EXPECT_TRUE(replace.isVisible());  // both at once, neither modal
    EXPECT_FALSE(find.isModal());
    EXPECT_EQ(find.Position(), QPoint(384, 28));
    EXPECT_EQ(find.pos(), QPoint(384, 28));

    // A dialog the user moved stays there while the window asks for the same place.
    find.move(100, 100);
    window->Find1->trigger();
    EXPECT_EQ(find.pos(), QPoint(100, 100));

    auto* field = find.findChild<QLineEdit*>(QStringLiteral("FindText"));
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral("plan"));
    find.close();
    window->Find1->trigger();
    EXPECT_EQ(find.FindText(), QStringLiteral("plan"));
    EXPECT_EQ(find.pos(), QPoint(384, 28));  // a closed dialog opens at its place again

    field->setText(QString(300, u'x'));
    EXPECT_EQ(find.FindText().size(), 255);
    field->clear();
    field->insert(QStringLiteral("a\nb"));
    EXPECT_EQ(find.FindText(), QString());
    EXPECT_FALSE(find.FindNextButton()->isEnabled());
}

TEST(Help, OpensTheGuideBesideTheProgramAndTheInformationPage) {
    Window window;
    window->G2->trigger();
    window->A2->trigger();
    ASSERT_EQ(window.dialogs.openedUrls.size(), 2u);
    EXPECT_EQ(window.dialogs.openedUrls[0],
              QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/Readme.txt"));
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_EQ(window.dialogs.openedUrls[1].toString(QUrl::FullyEncoded),
              verzano::ui::InformationSite() + "/info.php?pf=w&sn=" + program);
    EXPECT_TRUE(window.dialogs.script.messages.empty());

    // A desktop that cannot open the guide gets a word about it; the information page stays
    // silent.
    window.dialogs.desktopOpens = false;
    window->G2->trigger();
    window->A2->trigger();
    ASSERT_EQ(window.dialogs.script.messages.size(), 1u);
    EXPECT_EQ(window.dialogs.script.messages[0],
              "ユーザーズガイド " + QCoreApplication::applicationDirPath().toStdString() +
                  "/Readme.txt を開けませんでした。デスクトップにこれを開くプログラムがありません "
                  "(xdg-utils の xdg-open)。");
}

// An installation keeps the guide with the docs (share/doc/verzano), a build tree and a copied
// program keep it beside themselves; the one beside the program wins.
TEST(Help, FindsTheGuideBesideTheProgramThenWithTheInstalledDocs) {
    using verzano::ui::FindGuide;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.filePath("usr/bin");
    const QString docs = root.filePath("usr/share/doc/verzano");
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(docs));
    const auto touch = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    };
    const QString relative = "../share/doc/verzano";

    // Neither: the place beside the program, which the failure message then names.
    EXPECT_EQ(FindGuide(bin, relative), bin + "/Readme.txt");
    ASSERT_TRUE(touch(docs + "/Readme.txt"));
    EXPECT_EQ(FindGuide(bin, relative), docs + "/Readme.txt");
    EXPECT_EQ(FindGuide(bin, docs), docs + "/Readme.txt");  // an absolute docs folder
    // A folder named like the guide is no guide.
    ASSERT_TRUE(QDir().mkpath(bin + "/Readme.txt"));
    EXPECT_EQ(FindGuide(bin, relative), docs + "/Readme.txt");
    ASSERT_TRUE(QDir(bin).rmdir("Readme.txt"));
    ASSERT_TRUE(touch(bin + "/Readme.txt"));
    EXPECT_EQ(FindGuide(bin, relative), bin + "/Readme.txt");
    EXPECT_EQ(verzano::ui::InstalledDocsDir(), relative);
}

TEST(Help, GuidePathAndAddressForOddProgramNames) {
    using verzano::ui::GuidePath;
    using verzano::ui::InformationAddress;
    EXPECT_EQ(GuidePath("/opt/tools"), "/opt/tools/Readme.txt");
    // A program in the root: "//Readme.txt" would be a URL with the host "readme.txt".
    EXPECT_EQ(GuidePath("/"), "/Readme.txt");
    EXPECT_EQ(QUrl::fromLocalFile(GuidePath("/")).toString(), "file:///Readme.txt");
    const struct {
        const char* path;
        const char* name;  // as it appears in the address
    } cases[] = {
        {"/usr/bin/verzano", "verzano"},              // no dot: whole
        {"/opt/a.b/verzano.old.exe", "verzano.old"},  // two dots: up to the last
        {"/opt/my tools/my tool.exe", "my%20tool"},   // blanks
        {"/opt/フォルダ作成.exe", "%E3%83%95%E3%82%A9%E3%83%AB%E3%83%80%E4%BD%9C%E6%88%90"},
        {"/opt/a&sn=b#c", "a%26sn%3Db%23c"},  // cannot add a parameter
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InformationAddress("https://site.test", QString::fromUtf8(c.path))
                      .toString(QUrl::FullyEncoded),
                  QString("https://site.test/info.php?pf=w&sn=") + c.name)
            << c.path;
    }
}
