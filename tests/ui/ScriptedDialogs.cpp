/*
 * Answers the window's dialogs from queues a test fills beforehand and records what was asked, so
 * that no real dialog opens. The engine's questions go on to `script`, while file dialogs and the
 * collection's options are taken from the front of their own deques, in order. A file dialog or
 * options question with an empty queue fails the test at once and is answered as a cancel.
 */
#include "tests/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace verzano::test {

ScriptedDialogs::~ScriptedDialogs() {
    for (const std::string& message : exceptions) {
        ADD_FAILURE() << "unexpected error dialog: " << message;
    }
    for (const QString& file : files) {
        ADD_FAILURE() << "file dialog answer left over: " << file.toStdString();
    }
}

std::string ScriptedDialogs::BrowseForFolder(std::string_view title) {
    return script.BrowseForFolder(title);
}

void ScriptedDialogs::SetProgressMax(int max) {
    script.SetProgressMax(max);
}

void ScriptedDialogs::SetProgressPosition(int position) {
    script.SetProgressPosition(position);
}

Answer ScriptedDialogs::Confirm(std::string_view text, bool withCancel) {
    // The hook runs before the question reaches `script`, so inside it `script.questions` does not
    // hold this question yet, and a beep the hook causes is counted below.
    if (whileAsking) {
        whileAsking();
    }
    beepsAtQuestion.push_back(beeps);
    return script.Confirm(text, withCancel);
}

void ScriptedDialogs::ShowMessage(std::string_view text) {
    if (whileTelling) {
        whileTelling();
    }
    script.ShowMessage(text);
}

std::string ScriptedDialogs::InputBox(std::string_view caption, std::string_view prompt,
                                      std::string_view initial) {
    return script.InputBox(caption, prompt, initial);
}

void ScriptedDialogs::OpenFolder(const std::string& folder) {
    script.OpenFolder(folder);
}

void ScriptedDialogs::ShowException(std::string_view message) {
    exceptions.emplace_back(message);
}

std::optional<CollectOptions> ScriptedDialogs::AskCollectOptions() {
    if (collectOptions.empty()) {
        ADD_FAILURE() << "unexpected question for the collection's options";
        return std::nullopt;
    }
    std::optional<CollectOptions> options = collectOptions.front();
    collectOptions.pop_front();
    return options;
}

void ScriptedDialogs::Beep() {
    ++beeps;
}

QString ScriptedDialogs::ExecuteFileDialog(const ui::FileDialog& dialog) {
    // Recorded before the queue is looked at, so a dialog that nobody expected is listed too.
    fileDialogs.push_back(
        {dialog.kind, dialog.Title, dialog.Filter, dialog.DefaultExt, dialog.FileName});
    if (files.empty()) {
        ADD_FAILURE() << "unexpected file dialog " << dialog.Title.toStdString();
        return {};
    }
    QString file = files.front();
    files.pop_front();
    return file;
}

bool ScriptedDialogs::OpenWithDesktop(const QUrl& url) {
    // Recorded whatever the answer, so a test with `desktopOpens` false can still see the URL.
    openedUrls.push_back(url);
    return desktopOpens;
}

}  // namespace verzano::test
