#pragma once

#include "engine/Host.h"

#include <string>

namespace verzano::cli {

// The front end's answers to the engine: it runs unattended, so the destination and the typed
// text are given up front, every question is answered No, and messages go to standard error,
// the failures of a creation run one line each, all of them.
class CliHost : public Host {
  public:
    CliHost(std::string folder, std::string typedText, bool showProgress);

    std::string BrowseForFolder(std::string_view title) override;
    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;
    Answer Confirm(std::string_view text, bool withCancel) override;
    void ShowMessage(std::string_view text) override;
    void ReportFailures(const std::vector<LineFailure>& failures) override;
    std::string InputBox(std::string_view caption, std::string_view prompt,
                         std::string_view initial) override;
    void OpenFolder(const std::string& folder) override;
    // Ctrl+C stops a run (see os::CatchInterrupt).
    bool StopRequested() override;
    // With `verbose`, each folder made is named on standard output, as mkdir -v names them.
    void SetVerbose(bool verbose) { verbose_ = verbose; }
    void FolderMade(const std::string& folder) override;

  private:
    void EndProgressLine();

    std::string folder_;
    std::string typedText_;
    bool showProgress_;
    bool verbose_ = false;
    int max_ = 0;
    int shownPercent_ = -1;
};

}  // namespace verzano::cli
