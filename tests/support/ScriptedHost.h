#pragma once

#include "engine/Host.h"

#include <deque>
#include <string>
#include <vector>

namespace verzano::test {

// A host whose answers are queued by the test. A question that nobody queued an answer for fails
// the test; answers left over at the end fail it too.
class ScriptedHost : public Host {
  public:
    ~ScriptedHost() override;

    std::deque<std::string> folders;  // what the folder browser returns, in order
    std::deque<Answer> answers;       // answers to Confirm
    std::deque<std::string> inputs;   // what InputBox returns

    // What the engine did through the host.
    std::vector<std::string> browseTitles;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    std::vector<std::string> inputCaptions;
    std::vector<std::string> openedFolders;
    std::vector<int> positions;  // every position set, in order
    std::vector<int> maxima;
    std::vector<int> positionsAtQuestion;  // the position while each question was open

    std::string BrowseForFolder(std::string_view title) override;
    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;
    Answer Confirm(std::string_view text, bool withCancel) override;
    void ShowMessage(std::string_view text) override;
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view initial) override;
    void OpenFolder(const std::string& folder) override;
};

}  // namespace verzano::test
