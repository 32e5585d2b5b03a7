#pragma once

#include "engine/CreationFailures.h"
#include "engine/FolderTree.h"
#include "engine/Host.h"
#include "engine/RunJournal.h"

#include "platform/os/Folders.h"
#include "platform/os/TreeWalk.h"

#include <mutex>
#include <string>
#include <vector>

namespace verzano {

// Makes the folders of a creation run's lines beneath the destination, a step at a time so that
// the run can show progress and stop between steps: one line a step while the run goes one call
// at a time, a batch of lines once it goes wide (os::TreeWalk decides). Each folder of the tree
// is made once, after the folder above it, and fails as making its whole path would fail
// (os::MakeFolderBeneath). Failures come out in line order either way.
class FolderMaker {
  public:
    // `tree`, `host` and `journal` (null: none) must outlive the maker; `destination` has no
    // trailing separator.
    FolderMaker(const FolderTree& tree, const std::string& destination, Host& host,
                RunJournal* journal, os::WorkOptions options);

    // Makes the lines from `first` on, up to the end of one step, and appends the lines that
    // failed to `failures`. Returns the index after the last line done, at least one non-empty
    // line; `first` when only empty lines are left.
    int Step(const FolderList& lines, int first, std::vector<LineFailure>& failures);

    // Tells the host of a folder the run made and writes it into the journal. Called from the
    // walk's threads at once: the folder's identity is looked up by each (a round trip on a
    // share), what is told and written goes one at a time.
    void Made(const std::string& folder);

  private:
    void Make(int folder);

    const FolderTree& tree_;
    std::string destination_;
    Host& host_;
    RunJournal* journal_;
    std::mutex noting_;
    os::TreeWalk walk_;
    std::vector<int> errors_;   // each folder's, once its step is done
    std::vector<char> taken_;   // each folder's: made in a step already
    std::vector<int> folders_;  // the step's
    int batchLines_;
};

}  // namespace verzano
