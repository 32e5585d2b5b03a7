#pragma once

#include "engine/CreateFolders.h"
#include "engine/CreationFailures.h"
#include "engine/FolderList.h"
#include "platform/os/WorkerPool.h"

#include "platform/rtl/Paths.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace verzano {

// Makes the folders of a creation run's lines beneath the destination, a step at a time so that
// the run can show progress and stop between steps. While the file system answers fast, a step
// is one line, made as ForceDirectories makes it; once the first calls measured show it slow
// (a file server, each call a round trip), a step is a batch of lines made level by level by a
// pool of workers (MakeFolderLevels). Failures come out in line order either way.
class FolderMaker {
  public:
    FolderMaker(std::string destination, Separators separators, rtl::MadeNote made);
    ~FolderMaker();

    // Makes the lines from `first` on, up to the end of one step, and appends the lines that
    // failed to `failures`. Returns the index after the last line done, at least one non-empty
    // line; `first` when only empty lines are left.
    int Step(const FolderList& lines, int first, std::vector<LineFailure>& failures);

  private:
    int OneLine(const FolderList& lines, int index, std::vector<LineFailure>& failures);
    int Batch(const FolderList& lines, int first, std::vector<LineFailure>& failures);

    std::string destination_;
    Separators separators_;
    rtl::MadeNote made_;
    os::WorkerChoice choice_;
    std::unique_ptr<os::WorkerPool> pool_;  // once the run goes wide
    os::CallTimer timer_;
    int batchLines_;
};

}  // namespace verzano
