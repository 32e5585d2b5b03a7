// The list files named on the command line.
#include "tests/support/TempDir.h"
#include "tests/ui/Window.h"

#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

using verzano::test::TempDir;
using verzano::test::Window;

namespace {

// Runs the test in a fresh folder, so that arguments can be relative names.
class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir_.Path().string()));
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    TempDir dir_;
    QString previous_;
};

}  // namespace

TEST_F(CommandLine, LoadsEveryTextArgumentInTurnAndTheLastStays) {
    dir_.WriteFile("a.txt", "from a\n");
    dir_.WriteFile("b.TXT", "from b\nsecond\n");
    dir_.WriteFile("list.text", "not a list\n");
    const Window window({"a.txt", "list.text", "missing.txt", "b.TXT"});
    EXPECT_EQ(window->Memo1->toPlainText(), "from b\nsecond\n");
    EXPECT_EQ(window->OpenDialog1->FileName, "b.TXT");  // relative, as typed
    EXPECT_FALSE(window->Memo1->isModified());
    EXPECT_FALSE(window->Memo1->isUndoAvailable());
    EXPECT_TRUE(window->BitBtn1->isEnabled());
}

TEST_F(CommandLine, WithoutArgumentsTheDocumentIsNewAndEmpty) {
    const Window window({"missing.txt", "notes.doc"});
    EXPECT_TRUE(window->Memo1->IsEmpty());
    EXPECT_EQ(window->OpenDialog1->FileName, QString::fromUtf8("新規テキスト文書.txt"));
    EXPECT_FALSE(window->BitBtn1->isEnabled());
}

TEST_F(CommandLine, AnUnreadableArgumentIsShownAndEndsTheLoading) {
    dir_.WriteFile("a.txt", "from a\n");
    dir_.MakeDirs("folder.txt");
    dir_.WriteFile("c.txt", "from c\n");
    Window window({"a.txt", "folder.txt", "c.txt"});
    ASSERT_EQ(window.dialogs.exceptions.size(), 1u);
    EXPECT_NE(window.dialogs.exceptions[0].find("folder.txt"), std::string::npos);
    window.dialogs.exceptions.clear();
    // c.txt is not taken, and the failed load leaves the document as it was.
    EXPECT_EQ(window->Memo1->toPlainText(), "from a\n");
    EXPECT_EQ(window->OpenDialog1->FileName, "a.txt");
}

TEST_F(CommandLine, AWildcardThatMatchesPassesTheTestAndFailsToLoad) {
    dir_.WriteFile("a.txt", "from a\n");
    Window window({"a.txt", "*.txt"});
    ASSERT_EQ(window.dialogs.exceptions.size(), 1u);
    EXPECT_NE(window.dialogs.exceptions[0].find("*.txt"), std::string::npos);
    window.dialogs.exceptions.clear();
    EXPECT_EQ(window->OpenDialog1->FileName, "a.txt");
}

TEST_F(CommandLine, ShiftJisWithCrLfLoadsAsTextAndIsRemembered) {
    // "資料\r\n報告書\r\n" in Shift-JIS.
    dir_.WriteFile("sjis.txt", "\x8E\x91\x97\xBF\r\n\x95\xF1\x8D\x90\x8F\x91\r\n");
    const Window window({"sjis.txt"});
    EXPECT_EQ(window->Memo1->toPlainText(), QString::fromUtf8("資料\n報告書\n"));
    EXPECT_EQ(window->DocumentFormat().encoding, verzano::ListEncoding::ShiftJis);
    EXPECT_EQ(window->DocumentFormat().lineBreak, verzano::LineBreak::CrLf);
}

TEST_F(CommandLine, AnArgumentWrittenAsTheNewDocumentsNameLeavesItUnnamed) {
    const QString unnamed = QString::fromUtf8(verzano::ui::TMainForm1::kUnnamedDocument);
    dir_.WriteFile(unnamed.toStdString(), "listed\n");
    Window window({unnamed});
    EXPECT_EQ(window->Memo1->toPlainText(), "listed\n");
    // Save asks for a name, offering that one; cancelling writes nothing.
    window.dialogs.files = {QString()};
    window->Save1Click();
    ASSERT_EQ(window.dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(window.dialogs.fileDialogs[0].fileName, unnamed);
    // A name from the Open dialog holds a folder, so that file is named and saved directly.
    window.dialogs.files = {QDir::current().absoluteFilePath(unnamed)};
    window->Open1Click();
    window->Save1Click();
    EXPECT_EQ(window.dialogs.fileDialogs.size(), 2u);
}
