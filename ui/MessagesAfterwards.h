#pragma once

#include "ui/ForwardingHost.h"

#include <string>
#include <vector>

namespace verzano::ui {

// The engine's host for one command whose messages wait until the command's result is in the
// editor: everything else goes straight through.
class MessagesAfterwards : public ForwardingHost {
  public:
    using ForwardingHost::ForwardingHost;

    void ShowMessage(std::string_view text) override { messages_.emplace_back(text); }
    void ReportFailures(const std::vector<LineFailure>& failures) override {
        messages_.push_back(FailureReport(failures));
    }

    void ShowMessages() {
        for (const std::string& text : messages_) {
            Inner().ShowMessage(text);
        }
        messages_.clear();
    }

  private:
    std::vector<std::string> messages_;
};

}  // namespace verzano::ui
