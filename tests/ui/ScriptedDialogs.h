#pragma once

#include "tests/support/ScriptedHost.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"

#include <QUrl>
#include <deque>

#include <functional>
#include <string>
#include <vector>

namespace verzano::test {

// The window's dialogs for tests: the engine's questions go to a ScriptedHost; error dialogs and
// beeps are recorded. An error dialog that the test did not take out of `exceptions` fails it.
// File dialogs return the queued `files` (an empty one is a cancel); a file dialog nobody queued
// an answer for fails the test, and so do answers left over.
class ScriptedDialogs : public ui::Dialogs {
  public:
    ~ScriptedDialogs() override;

    ScriptedHost script;
    std::vector<std::string> exceptions;
    int beeps = 0;
    std::deque<std::optional<CollectOptions>> collectOptions;
    std::deque<QString> files;
    // Each file dialog shown: its settings as they were when it was shown.
    struct Shown {
        ui::FileDialog::Kind kind;
        QString title;
        QString filter;
        QString defaultExt;
        QString fileName;
    };
    std::vector<Shown> fileDialogs;
    // Each confirmation question asked, with the number of beeps before it.
    std::vector<int> beepsAtQuestion;
    // What was handed to the desktop to open, and whether the desktop has a handler for it.
    std::vector<QUrl> openedUrls;
    bool desktopOpens = true;
    // Runs inside every confirmation question, before it is answered.
    std::function<void()> whileAsking;
    // Runs inside every plain message, while it is shown.
    std::function<void()> whileTelling;

    std::string BrowseForFolder(std::string_view title) override;
    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;
    Answer Confirm(std::string_view text, bool withCancel) override;
    void ShowMessage(std::string_view text) override;
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view initial) override;
    void OpenFolder(const std::string& folder) override;
    void ShowException(std::string_view message) override;
    void Beep() override;
    // Takes the next of `collectOptions`; an empty entry is a cancel.
    std::optional<CollectOptions> AskCollectOptions() override;
    QString ExecuteFileDialog(const ui::FileDialog& dialog) override;
    bool OpenWithDesktop(const QUrl& url) override;
};

}  // namespace verzano::test
