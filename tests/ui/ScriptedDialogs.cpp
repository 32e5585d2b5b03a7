#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace verzano::test {

ScriptedDialogs::~ScriptedDialogs() {
    for (const std::string& message : exceptions) {
        ADD_FAILURE() << "unexpected error dialog: " << message;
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
    if (whileAsking) {
        whileAsking();
    }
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

void ScriptedDialogs::Beep() {
    ++beeps;
}

}  // namespace verzano::test
