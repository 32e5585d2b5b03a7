#pragma once

#include "engine/CreationFailures.h"

#include <string>
#include <string_view>
#include <vector>

namespace verzano {

// Answers of a confirmation question, with the values the dialog reports.
enum class Answer { Cancel = 2, Yes = 6, No = 7 };

// What the list commands need from the window and the desktop. The window implements it over Qt
// widgets; tests script it; the command-line front end answers without asking.
class Host {
  public:
    virtual ~Host() = default;

    // The folder browser with `title`: the chosen folder's path, or empty when cancelled.
    virtual std::string BrowseForFolder(std::string_view title) = 0;
    virtual void SetProgressMax(int max) = 0;
    virtual void SetProgressPosition(int position) = 0;
    // A confirmation question with Yes and No (and Cancel when `withCancel`), Yes the default.
    virtual Answer Confirm(std::string_view text, bool withCancel) = 0;
    // A plain message with an OK button.
    virtual void ShowMessage(std::string_view text) = 0;
    // Tells which lines a creation run could not create: a message naming the first few.
    virtual void ReportFailures(const std::vector<LineFailure>& failures) {
        ShowMessage(FailureReport(failures));
    }
    // A one-line text prompt: the text after OK; `initial` after Cancel or a close.
    virtual std::string InputBox(std::string_view caption, std::string_view prompt,
                                 std::string_view initial) = 0;
    // Shows `folder` in the desktop's file manager.
    virtual void OpenFolder(const std::string& folder) = 0;
    // Asked by a long run between steps: true ends it there.
    virtual bool StopRequested() { return false; }
    // Told by a creation run of each folder it made itself, parents first; on a slow file system
    // from the run's worker threads, one call at a time.
    virtual void FolderMade(const std::string& /*folder*/) {}
};

}  // namespace verzano
