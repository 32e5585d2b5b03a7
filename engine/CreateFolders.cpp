/*
 * Runs the creation of folders from a list, from choosing the destination to the closing question.
 * The journal is started first and the maker is built with it, so that even the destination's own
 * missing parents are recorded through maker.Made. The maker then takes the lines in steps,
 * collecting failures in the result, while this function moves the progress bar and looks for a
 * stop request. The journal is finished before anything is reported, so that its last error can
 * still be shown.
 */
#include "engine/CreateFolders.h"

#include "engine/FolderMaker.h"
#include "engine/RunJournal.h"
#include "i18n/Messages.h"

#include "platform/rtl/Paths.h"

namespace verzano {

CreationResult CreateFolders(const FolderList& lines, Host& host, const std::string& journalFolder,
                             bool makeDestination, Separators separators, os::WorkOptions work) {
    CreationResult result;
    const std::string chosen = host.BrowseForFolder(kCreateBrowseTitle);
    if (chosen.empty()) {
        return result;
    }
    result.ran = true;
    result.destination = rtl::ExcludeTrailingBackslash(chosen);
    std::unique_ptr<RunJournal> journal;
    if (!journalFolder.empty()) {
        // A journal that cannot be started does not stop the run: its number stays 0, the maker
        // gets a null pointer, and the error is shown at the end.
        journal = RunJournal::Start(journalFolder, result.destination, result.journalError);
        result.journal = journal ? journal->Number() : 0;
    }
    const FolderTree tree(lines, separators);
    FolderMaker maker(tree, result.destination, host, journal.get(), work);
    // An empty destination is the root, which needs no making.
    if (makeDestination && !result.destination.empty() &&
        !rtl::ForceDirectories(result.destination, &result.destinationError,
                               [&maker](const std::string& folder) { maker.Made(folder); })) {
        if (journal) {
            journal->Finish(false);
        }
        return result;
    }

    host.SetProgressPosition(0);
    host.SetProgressMax(lines.Count());
    for (int next = 0; next < lines.Count();) {
        // A step may cover several lines and returns the index after the last one. From next 2 to
        // done 5, the bar is set to 3, 4 and 5, leaving out the positions of empty lines.
        const int done = maker.Step(lines, next, result.failures);
        if (done == next) {
            break;  // only empty lines were left
        }
        // The bar moves line by line also after a step that made many.
        for (; next < done; ++next) {
            if (!lines.Line(next).empty()) {
                host.SetProgressPosition(next + 1);
            }
        }
        if (host.StopRequested()) {
            result.stopped = true;
            for (int rest = next; rest < lines.Count(); ++rest) {
                result.unprocessed += lines.Line(rest).empty() ? 0 : 1;
            }
            break;
        }
    }
    if (journal) {
        journal->Finish(result.stopped);
        // An error met earlier is kept rather than overwritten.
        if (!result.journalError) {
            result.journalError = journal->Error();
        }
    }

    if (!result.failures.empty()) {
        host.ReportFailures(result.failures);
    }
    if (result.journalError) {
        host.ShowMessage(
            i18n::Format(i18n::Tr("engine",
                                  "The run's journal could not be written (%1): it cannot be fully "
                                  "taken back."),
                         {i18n::ErrorText(result.journalError.value())}));
    }
    if (result.stopped) {
        host.ShowMessage(i18n::Format(i18n::Tr("engine", "Stopped: %1 lines were not processed."),
                                      {std::to_string(result.unprocessed)}));
    } else if (host.Confirm(kCreateDoneQuestion, false) == Answer::Yes) {
        // The root's destination is the empty string once its separator is removed.
        host.OpenFolder(result.destination.empty() ? std::string(1, rtl::PathDelim)
                                                   : result.destination);
    }
    host.SetProgressPosition(0);
    return result;
}

}  // namespace verzano
