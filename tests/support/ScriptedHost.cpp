/*
 * Plays the user towards the engine: every call is recorded, and those that need an answer take
 * the front of a queue filled by the test. An empty queue adds a test failure but still returns a
 * fallback, so the run goes on to its end. The destructor checks that all three queues were used
 * up.
 */
#include "tests/support/ScriptedHost.h"

#include <gtest/gtest.h>

namespace verzano::test {

ScriptedHost::~ScriptedHost() {
    EXPECT_TRUE(folders.empty()) << "folder choices left unused";
    EXPECT_TRUE(answers.empty()) << "answers left unused";
    EXPECT_TRUE(inputs.empty()) << "inputs left unused";
}

std::string ScriptedHost::BrowseForFolder(std::string_view title) {
    browseTitles.emplace_back(title);
    if (folders.empty()) {
        ADD_FAILURE() << "unexpected folder browser: " << title;
        return {};
    }
    std::string folder = folders.front();
    folders.pop_front();
    return folder;
}

void ScriptedHost::SetProgressMax(int max) {
    maxima.push_back(max);
}

void ScriptedHost::SetProgressPosition(int position) {
    positions.push_back(position);
}

Answer ScriptedHost::Confirm(std::string_view text, bool) {
    questions.emplace_back(text);
    // Keeps one entry per question, at the same index as its text: after positions 0 and 5 a
    // question records 5, and -1 when no position was set yet.
    positionsAtQuestion.push_back(positions.empty() ? -1 : positions.back());
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text;
        return Answer::No;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedHost::ShowMessage(std::string_view text) {
    messages.emplace_back(text);
}

std::string ScriptedHost::InputBox(std::string_view caption, std::string_view,
                                   std::string_view initial) {
    inputCaptions.emplace_back(caption);
    if (inputs.empty()) {
        ADD_FAILURE() << "unexpected input box: " << caption;
        // Acts like a user who accepts the offered text unchanged.
        return std::string(initial);
    }
    std::string text = inputs.front();
    inputs.pop_front();
    return text;
}

void ScriptedHost::OpenFolder(const std::string& folder) {
    openedFolders.push_back(folder);
}

}  // namespace verzano::test
