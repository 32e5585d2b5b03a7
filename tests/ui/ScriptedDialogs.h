#pragma once

#include "Dialogs.h"
#include "ScriptedHost.h"

#include <functional>
#include <string>
#include <vector>

namespace verzano::test {

// The window's dialogs for tests: the engine's questions go to a ScriptedHost; error dialogs and
// beeps are recorded. An error dialog that the test did not take out of `exceptions` fails it.
class ScriptedDialogs : public ui::Dialogs {
  public:
    ~ScriptedDialogs() override;

    ScriptedHost script;
    std::vector<std::string> exceptions;
    int beeps = 0;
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
};

}  // namespace verzano::test
