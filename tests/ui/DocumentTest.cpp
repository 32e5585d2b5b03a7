// The document commands: New, Open, Save, Save As, dropped files and closing, with scripted
// answers, on real files.
#include "tests/support/DeviceStandIns.h"
#include "tests/support/TempDir.h"
#include "tests/ui/Window.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>

using verzano::Answer;
using verzano::LineBreak;
using verzano::ListEncoding;
using verzano::test::ReadFile;
using verzano::test::TempDir;
using verzano::test::Window;
using verzano::ui::FileDialog;

namespace {

const QString kUnnamed = QString::fromUtf8("新規テキスト文書.txt");

QString Q(const std::string& path) {
    return QString::fromStdString(path);
}

std::string ChangesQuestion(const QString& fileName) {
    return "ファイル " + fileName.toStdString() +
           " の内容が変更されています。\n\n変更を保存しますか？";
}

// Types `text` at the end of the editor's text, as the user would.
void TypeAtEnd(Window& window, const QString& text) {
    constexpr verzano::ui::TextPosition kEnd{INT_MAX, INT_MAX};  // moved inside the text
    window->Memo1->SetSelection(kEnd, kEnd);
    window->Memo1->Insert(text);
}

class Document : public ::testing::Test {
  protected:
    // Opens `path` through the Open command.
    void Open(const std::string& path) {
        window.dialogs.files.push_back(Q(path));
        window->Open1Click();
    }

    TempDir dir;
    Window window;
};

}  // namespace

TEST_F(Document, TheChangesQuestionBeepsFirstAndNamesTheCurrentFile) {
    TypeAtEnd(window, "typed");
    window.dialogs.script.answers = {Answer::Cancel};
    window->N3Click();
    EXPECT_EQ(window.dialogs.script.questions, std::vector{ChangesQuestion(kUnnamed)});
    EXPECT_EQ(window.dialogs.beepsAtQuestion, std::vector{1});
    EXPECT_EQ(window->Memo1->toPlainText(), "typed");  // Cancel changes nothing
    EXPECT_TRUE(window->Memo1->isModified());

    const std::string a = dir.WriteFile("a.txt", "from a\n");
    window.dialogs.script.answers = {Answer::No};
    Open(a);
    ASSERT_EQ(window->OpenDialog1->FileName, Q(a));
    EXPECT_EQ(window.dialogs.fileDialogs.back().kind, FileDialog::Kind::Open);
    EXPECT_EQ(window.dialogs.fileDialogs.back().title, QString::fromUtf8("開く"));
    EXPECT_EQ(window.dialogs.fileDialogs.back().filter,
              QString::fromUtf8("テキストファイル (*.txt)|*.txt|すべてのファイル (*.*)|*.*"));
    EXPECT_EQ(window.dialogs.fileDialogs.back().fileName, kUnnamed);
    EXPECT_EQ(window->Memo1->toPlainText(), "from a\n");
    EXPECT_FALSE(window->Memo1->isModified());

    TypeAtEnd(window, "more");
    window.dialogs.script.answers = {Answer::No};
    window->N3Click();
    EXPECT_EQ(window.dialogs.script.questions.back(), ChangesQuestion(Q(a)));
    EXPECT_TRUE(window->Memo1->IsEmpty());
    EXPECT_EQ(window->OpenDialog1->FileName, kUnnamed);
    EXPECT_EQ(window->windowTitle(), "Verzano");
    EXPECT_EQ(window.dialogs.beeps, 3);
}

TEST_F(Document, SavingAnUnnamedDocumentAsksForANameThatLaterSavesUse) {
    TypeAtEnd(window, QString::fromUtf8("資料\n報告"));
    const std::string a = dir / "a.txt";
    window.dialogs.files = {Q(a)};
    window->Save1Click();
    ASSERT_EQ(window.dialogs.fileDialogs.size(), 1u);
    const auto& shown = window.dialogs.fileDialogs[0];
    EXPECT_EQ(shown.kind, FileDialog::Kind::Save);
    EXPECT_EQ(shown.title, QString::fromUtf8("保存"));
    EXPECT_EQ(shown.filter, QString::fromUtf8("テキストファイル (*.txt)|*.txt"));
    EXPECT_EQ(shown.defaultExt, "txt");
    EXPECT_EQ(shown.fileName, kUnnamed);
    // A new list is UTF-8 with LF, nothing added.
    EXPECT_EQ(ReadFile(a), "資料\n報告");
    EXPECT_FALSE(window->Memo1->isModified());
    EXPECT_EQ(window->OpenDialog1->FileName, Q(a));

    // The next Save writes to the file saved, without a dialog; with the flag clear too.
    TypeAtEnd(window, "\n");
    window->Save1Click();
    EXPECT_EQ(ReadFile(a), "資料\n報告\n");
    dir.WriteFile("a.txt", "changed elsewhere");
    window->Save1Click();
    EXPECT_EQ(ReadFile(a), "資料\n報告\n");
    EXPECT_EQ(window.dialogs.fileDialogs.size(), 1u);
}

TEST_F(Document, SaveAsAsksBeforeOverwritingAndNoWritesNothing) {
    const std::string b = dir.WriteFile("b.txt", "b\n");
    const std::string c = dir.WriteFile("c.txt", "c\n");
    Open(b);
    TypeAtEnd(window, "edit");

    window.dialogs.files = {Q(c)};
    window.dialogs.script.answers = {Answer::No};
    window->A1Click();
    EXPECT_EQ(window.dialogs.fileDialogs.back().fileName, Q(b));  // the current name is offered
    EXPECT_EQ(window.dialogs.script.questions.back(), c + " は既に存在します。\n上書きしますか？");
    EXPECT_EQ(window.dialogs.beeps, 0);
    EXPECT_EQ(ReadFile(c), "c\n");
    EXPECT_TRUE(window->Memo1->isModified());
    EXPECT_EQ(window->OpenDialog1->FileName, Q(b));

    window.dialogs.files = {Q(c)};
    window.dialogs.script.answers = {Answer::Yes};
    window->A1Click();
    EXPECT_EQ(ReadFile(c), "b\nedit");
    EXPECT_EQ(ReadFile(b), "b\n");
    EXPECT_FALSE(window->Memo1->isModified());
    // The file saved is the document now: a later Save writes there, not to b.txt.
    EXPECT_EQ(window->OpenDialog1->FileName, Q(c));
    TypeAtEnd(window, "!");
    window->Save1Click();
    EXPECT_EQ(ReadFile(c), "b\nedit!");
    EXPECT_EQ(ReadFile(b), "b\n");
}

// Yes to the changes question, and the save it leads to does not happen: the command that asked
// is abandoned, and the text stays.
TEST_F(Document, ASaveThatDoesNotHappenKeepsTheTextWhateverAskedForIt) {
    const std::string existing = dir.WriteFile("existing.txt", "existing\n");
    dir.MakeDirs("folder.txt");
    const std::string other = dir.WriteFile("other.txt", "other\n");
    const struct {
        const char* what;
        std::deque<QString> files;
        std::deque<Answer> answers;  // after the changes question's Yes
        bool failing;
    } saves[] = {
        {"the Save dialog is cancelled", {QString()}, {}, false},
        {"the overwrite is declined", {Q(existing)}, {Answer::No}, false},
        {"the file cannot be written", {Q(dir / "folder.txt")}, {}, true},
    };
    const struct {
        const char* what;
        std::function<void(Window&)> run;
    } commands[] = {
        {"New", [](Window& w) { w->N3Click(); }},
        {"Open", [](Window& w) { w->Open1Click(); }},
        {"drop", [&](Window& w) { w->WMDropFiles({Q(other)}); }},
        {"close", [](Window& w) { w->close(); }},
    };
    for (const auto& command : commands) {
        for (const auto& save : saves) {
            SCOPED_TRACE(std::string(command.what) + ", " + save.what);
            Window w;
            w->show();
            TypeAtEnd(w, "unsaved");
            w.dialogs.script.answers = {Answer::Yes};
            w.dialogs.script.answers.insert(w.dialogs.script.answers.end(), save.answers.begin(),
                                            save.answers.end());
            w.dialogs.files = save.files;
            command.run(w);
            EXPECT_EQ(w->Memo1->toPlainText(), "unsaved");
            EXPECT_TRUE(w->Memo1->isModified());
            EXPECT_EQ(w->OpenDialog1->FileName, kUnnamed);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w.dialogs.fileDialogs.size(), 1u);  // Open shows no Open dialog
            EXPECT_EQ(w.dialogs.exceptions.size(), save.failing ? 1u : 0u);
            w.dialogs.exceptions.clear();
        }
    }
    EXPECT_EQ(ReadFile(existing), "existing\n");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.txt"));
}

// One gate asks before New, Open, a drop and a close; each command takes the answers its own way:
// Yes saves (with Save As, a close with Save) and goes on, No goes on, Cancel keeps everything
// (for a drop: passes that file over).
TEST_F(Document, EachCommandTakesEachAnswerOfTheChangesQuestion) {
    const std::string other = dir.WriteFile("other.txt", "other\n");
    const std::string saved = dir / "saved.txt";
    const struct {
        const char* what;
        std::deque<QString> filesAfterYes;  // the Save dialog's answer first, when one is shown
        std::deque<QString> filesAfterNo;
        std::string savedTo;  // where Yes writes
        std::function<void(Window&)> run;
        std::function<bool(Window&)> wentOn;
    } commands[] = {
        {"New",
         {Q(saved)},
         {},
         saved,
         [](Window& w) { w->N3Click(); },
         [](Window& w) { return w->Memo1->toPlainText().isEmpty(); }},
        {"Open",
         {Q(saved), Q(other)},
         {Q(other)},
         saved,
         [](Window& w) { w->Open1Click(); },
         [](Window& w) { return w->Memo1->toPlainText() == "other\n"; }},
        {"drop",
         {Q(saved)},
         {},
         saved,
         [&](Window& w) { w->WMDropFiles({Q(other)}); },
         [](Window& w) { return w->Memo1->toPlainText() == "other\n"; }},
        {"close",
         {},
         {},
         dir / "named.txt",
         [](Window& w) { w->close(); },
         [](Window& w) { return !w->isVisible(); }},
    };
    for (const auto& command : commands) {
        for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
            SCOPED_TRACE(std::string(command.what) + " " + std::to_string(int(answer)));
            std::filesystem::remove(saved);
            const std::string named = dir.WriteFile("named.txt", "named\n");
            Window w({Q(named)});
            w->show();
            TypeAtEnd(w, "+");
            w.dialogs.script.answers = {answer};
            w.dialogs.files = answer == Answer::Yes  ? command.filesAfterYes
                              : answer == Answer::No ? command.filesAfterNo
                                                     : std::deque<QString>{};
            command.run(w);
            EXPECT_EQ(w.dialogs.script.questions, std::vector{ChangesQuestion(Q(named))});
            EXPECT_EQ(command.wentOn(w), answer != Answer::Cancel);
            if (answer == Answer::Cancel) {
                EXPECT_EQ(w->Memo1->toPlainText(), "named\n+");
                EXPECT_TRUE(w->Memo1->isModified());
            }
            const bool wrote = answer == Answer::Yes;
            EXPECT_EQ(ReadFile(command.savedTo) == "named\n+", wrote);
        }
    }
}

TEST_F(Document, YesSavesFirstThenTheCommandGoesOn) {
    const std::string saved = dir / "saved.txt";
    const std::string other = dir.WriteFile("other.txt", "other\n");
    TypeAtEnd(window, "unsaved");
    window.dialogs.script.answers = {Answer::Yes};
    window.dialogs.files = {Q(saved), Q(other)};
    window->Open1Click();
    EXPECT_EQ(ReadFile(saved), "unsaved");
    EXPECT_EQ(window->Memo1->toPlainText(), "other\n");
    EXPECT_EQ(window->OpenDialog1->FileName, Q(other));
    // The Open dialog offers the name of the file just saved.
    EXPECT_EQ(window.dialogs.fileDialogs[1].fileName, Q(saved));

    // Closing a named document: Yes saves it without a dialog, and the window closes.
    window->show();
    TypeAtEnd(window, "more");
    window.dialogs.script.answers = {Answer::Yes};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ReadFile(other), "other\nmore");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Document, CloseAsksOnlyAboutChangesAndCancelKeepsTheWindowOpen) {
    window->show();
    EXPECT_TRUE(window->close());  // clean: no question
    window->show();
    TypeAtEnd(window, "x");
    window.dialogs.script.answers = {Answer::Cancel};
    window->Exit1Click();
    EXPECT_TRUE(window->isVisible());
    window.dialogs.script.answers = {Answer::No};
    window->Exit1Click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window.dialogs.script.questions.size(), 2u);
}

TEST_F(Document, ALoadThatFailsChangesNeitherTheTextNorTheFileName) {
    const std::string a = dir.WriteFile("a.txt", "from a\n");
    const std::string binary = dir.WriteFile("binary.txt", std::string("\x7F"
                                                                       "ELF\0\0",
                                                                       6));
    Open(a);
    Open(binary);
    ASSERT_EQ(window.dialogs.exceptions.size(), 1u);
    EXPECT_EQ(window.dialogs.exceptions[0],
              "ファイル \"" + binary +
                  "\" はテキストファイルとして読めません。\nUTF-8、UTF-16、Shift-JIS "
                  "のどれでもないか、NUL 文字を含んでいます。");
    window.dialogs.exceptions.clear();
    Open(dir / "missing.txt");
    ASSERT_EQ(window.dialogs.exceptions.size(), 1u);
    EXPECT_NE(window.dialogs.exceptions[0].find(
                  "missing.txt\" を開けません。\nそのようなファイルやディレクトリはありません"),
              std::string::npos)
        << window.dialogs.exceptions[0];
    window.dialogs.exceptions.clear();
    EXPECT_EQ(window->Memo1->toPlainText(), "from a\n");
    EXPECT_EQ(window->OpenDialog1->FileName, Q(a));
}

TEST_F(Document, DroppedTextFilesLoadInTurnAndOthersArePassedOver) {
    const std::string a = dir.WriteFile("a.txt", "from a\n");
    const std::string doc = dir.WriteFile("notes.doc", "not a list\n");
    const std::string b = dir.WriteFile("b.TXT", "from b\n");
    window->WMDropFiles({Q(a), Q(doc), Q(b)});
    EXPECT_EQ(window->Memo1->toPlainText(), "from b\n");
    EXPECT_EQ(window->OpenDialog1->FileName, Q(b));
    EXPECT_TRUE(window.dialogs.script.questions.empty());

    // On a modified editor each text file asks; Cancel passes it over and the next one asks again.
    TypeAtEnd(window, "edit");
    window.dialogs.script.answers = {Answer::Cancel, Answer::Cancel};
    window->WMDropFiles({Q(a), Q(doc), Q(b)});
    EXPECT_EQ(window.dialogs.script.questions,
              std::vector(2, ChangesQuestion(Q(b))));  // the current file, not the dropped one
    EXPECT_EQ(window->Memo1->toPlainText(), "from b\nedit");

    // No loads the first; the second comes in on a clean editor without a question.
    window.dialogs.script.answers = {Answer::No};
    window->WMDropFiles({Q(a), Q(b)});
    EXPECT_EQ(window->Memo1->toPlainText(), "from b\n");
    EXPECT_EQ(window.dialogs.script.questions.size(), 3u);
}

TEST_F(Document, TheWindowTakesFilesDroppedOnIt) {
    const std::string a = dir.WriteFile("a.txt", "dropped\n");
    window->show();
    EXPECT_TRUE(window->acceptDrops());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Q(a))});
    // A drop goes where the drag was let in. The source proposes a move (Shift held), which
    // would let it delete the file afterwards: the window takes a copy.
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(QPoint(50, 50), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(enter.proposedAction(), Qt::MoveAction);
    QCoreApplication::sendEvent(window->Memo1->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(50, 50), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(window->Memo1->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(window->Memo1->toPlainText(), "dropped\n");
    EXPECT_EQ(window->OpenDialog1->FileName, Q(a));

    // A source that offers only a move is turned away.
    QDropEvent moveOnly(QPointF(50, 50), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->Memo1->viewport(), &moveOnly);
    EXPECT_FALSE(moveOnly.isAccepted());
}

TEST_F(Document, AShiftJisListComesBackUnchangedButForTheEdits) {
    // "ソ\表" and "資料" from a Japanese Windows user: Shift-JIS, CR LF, 0x5C second bytes.
    const std::string list =
        dir.WriteFile("list.txt", "\x83\x5C\\\x95\x5C\r\n\x8E\x91\x97\xBF\r\n");
    Open(list);
    EXPECT_EQ(window->Memo1->toPlainText(), QString::fromUtf8("ソ\\表\n資料\n"));
    TypeAtEnd(window, QString::fromUtf8("報告"));
    window->Save1Click();
    EXPECT_EQ(ReadFile(list), "\x83\x5C\\\x95\x5C\r\n\x8E\x91\x97\xBF\r\n\x95\xF1\x8D\x90");
    EXPECT_FALSE(window->Memo1->isModified());

    // A character Shift-JIS cannot hold is never replaced: the save asks to change to UTF-8.
    TypeAtEnd(window, QString::fromUtf8("\n〜"));
    window.dialogs.script.answers = {Answer::No};
    window->Save1Click();
    EXPECT_EQ(window.dialogs.script.questions.back(),
              "4 行目に Shift-JIS で保存できない文字があります。\n\nUTF-8 で保存しますか？");
    EXPECT_EQ(ReadFile(list), "\x83\x5C\\\x95\x5C\r\n\x8E\x91\x97\xBF\r\n\x95\xF1\x8D\x90");
    EXPECT_TRUE(window->Memo1->isModified());

    window.dialogs.script.answers = {Answer::Yes};
    window->Save1Click();
    EXPECT_EQ(ReadFile(list), "ソ\\表\r\n資料\r\n報告\r\n〜");
    EXPECT_EQ(window->DocumentFormat().encoding, ListEncoding::Utf8);
    EXPECT_EQ(window->DocumentFormat().lineBreak, LineBreak::CrLf);
    EXPECT_FALSE(window->Memo1->isModified());

    // New starts a UTF-8 list with LF again.
    window->N3Click();
    EXPECT_EQ(window->DocumentFormat(), verzano::ListFormat{});
}

TEST_F(Document, AFailedSaveSaysWhyAndKeepsTheFlagRaised) {
    const std::string a = dir.WriteFile("a.txt", "a\n");
    Open(a);
    TypeAtEnd(window, "edit");
    std::filesystem::remove(a);
    dir.MakeDirs("a.txt");
    window->Save1Click();
    ASSERT_EQ(window.dialogs.exceptions.size(), 1u);
    EXPECT_NE(window.dialogs.exceptions[0].find("\" に保存できません。\nディレクトリです"),
              std::string::npos)
        << window.dialogs.exceptions[0];
    window.dialogs.exceptions.clear();
    EXPECT_TRUE(window->Memo1->isModified());
    EXPECT_TRUE(std::filesystem::is_directory(a));
}

TEST_F(Document, SaveKeepsWhatItWritesOver) {
    // Another user's list, saved by root, stays theirs.
    const std::string theirs = dir.WriteFile("theirs.txt", "a\n");
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0640), 0);
    Open(theirs);
    TypeAtEnd(window, "edit");
    window->Save1Click();
    EXPECT_EQ(ReadFile(theirs), "a\nedit");
    struct stat st {};
    ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A device named in Save As is written, never replaced; when it is full the save fails.
    verzano::test::MakeCharDevice(dir / "null", 1, 3);
    verzano::test::MakeCharDevice(dir / "full", 1, 7);
    TypeAtEnd(window, "!");
    window.dialogs.files = {Q(dir / "full")};
    window->A1Click();
    ASSERT_EQ(window.dialogs.exceptions.size(), 1u);
    // The system's reason in Japanese too, whatever the environment's locale.
    EXPECT_NE(window.dialogs.exceptions[0].find("full\" に保存できません。\n"
                                                "デバイスに空き領域がありません"),
              std::string::npos)
        << window.dialogs.exceptions[0];
    window.dialogs.exceptions.clear();
    EXPECT_TRUE(window->Memo1->isModified());
    window.dialogs.files = {Q(dir / "null")};
    window->A1Click();
    EXPECT_FALSE(window->Memo1->isModified());
    for (const char* name : {"null", "full"}) {
        ASSERT_EQ(::lstat((dir / name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << name;
    }
}
