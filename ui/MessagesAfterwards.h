#pragma once

#include "Host.h"

#include <string>
#include <vector>

namespace verzano::ui {

// The engine's host for one command whose messages wait until the command's result is in the
// editor: everything else goes straight through.
class MessagesAfterwards : public Host {
  public:
    explicit MessagesAfterwards(Host& host) : host_(host) {}

    std::string BrowseForFolder(std::string_view title) override {
        return host_.BrowseForFolder(title);
    }
    void SetProgressMax(int max) override { host_.SetProgressMax(max); }
    void SetProgressPosition(int position) override { host_.SetProgressPosition(position); }
    Answer Confirm(std::string_view text, bool withCancel) override {
        return host_.Confirm(text, withCancel);
    }
    void ShowMessage(std::string_view text) override { messages_.emplace_back(text); }
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view initial) override {
        return host_.InputBox(caption, prompt, initial);
    }
    void OpenFolder(const std::string& folder) override { host_.OpenFolder(folder); }

    void ShowMessages() {
        for (const std::string& text : messages_) {
            host_.ShowMessage(text);
        }
        messages_.clear();
    }

  private:
    Host& host_;
    std::vector<std::string> messages_;
};

}  // namespace verzano::ui
