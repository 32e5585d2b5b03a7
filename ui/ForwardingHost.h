#pragma once

#include "engine/Host.h"

#include <string>
#include <string_view>
#include <vector>

namespace verzano::ui {

// A host that hands every call to another one: a host built on it overrides only what it
// changes, so a call added to Host later reaches the inner host instead of a silent default.
class ForwardingHost : public Host {
  public:
    explicit ForwardingHost(Host& inner) : inner_(inner) {}

    std::string BrowseForFolder(std::string_view title) override {
        return inner_.BrowseForFolder(title);
    }
    void SetProgressMax(int max) override { inner_.SetProgressMax(max); }
    void SetProgressPosition(int position) override { inner_.SetProgressPosition(position); }
    Answer Confirm(std::string_view text, bool withCancel) override {
        return inner_.Confirm(text, withCancel);
    }
    void ShowMessage(std::string_view text) override { inner_.ShowMessage(text); }
    void ReportFailures(const std::vector<LineFailure>& failures) override {
        inner_.ReportFailures(failures);
    }
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view initial) override {
        return inner_.InputBox(caption, prompt, initial);
    }
    void OpenFolder(const std::string& folder) override { inner_.OpenFolder(folder); }
    bool StopRequested() override { return inner_.StopRequested(); }
    void FolderMade(const std::string& folder) override { inner_.FolderMade(folder); }

  protected:
    Host& Inner() const { return inner_; }

  private:
    Host& inner_;
};

}  // namespace verzano::ui
