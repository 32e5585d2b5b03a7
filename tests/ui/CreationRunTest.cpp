// A creation run that the application's end or the window's overtakes: stopped there, its calls
// to the window released, its thread joined and its journal closed.
#include "engine/CreateFolders.h"
#include "engine/RunJournal.h"
#include "tests/support/TempDir.h"
#include "tests/ui/ScriptedDialogs.h"
#include "ui/CreationRun.h"
#include "ui/StatusBar.h"
#include "ui/WindowHost.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace verzano;
using verzano::test::TempDir;

namespace {

constexpr std::string_view kWaiting = "waiting";

// Once the run has made its first folder, it tells the window something again and again until
// it is told to stop: whenever the end comes, the run is under way, mostly waiting for the window.
class UntilStopped : public ui::ForwardingHost {
  public:
    using ForwardingHost::ForwardingHost;

    void FolderMade(const std::string& folder) override {
        ForwardingHost::FolderMade(folder);
        while (!Inner().StopRequested()) {
            Inner().ShowMessage(kWaiting);
        }
    }
};

}  // namespace

TEST(CreationRunEnd, TheApplicationOrTheWindowEndingStopsTheRunAndReleasesWhatItWaitsFor) {
    const struct {
        const char* ending;
        bool applicationExits;  // else the window deletes the run as it goes itself
    } cases[] = {{"application exits", true}, {"window goes", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        TempDir dest;
        test::ScriptedDialogs dialogs;
        ui::StatusBar statusBar;
        QProgressBar bar;
        ui::WindowHost window(dialogs, bar);
        auto run = std::make_unique<ui::CreationRun>(std::vector<QWidget*>{&bar}, dialogs,
                                                     statusBar, window, nullptr);
        QSignalSpy ended(run.get(), &ui::CreationRun::Ended);
        const FolderList lines("a\nb\nc\n");
        const std::string journals = JournalFolder();
        std::optional<CreationResult> result;  // from the run's thread, read once it is joined
        run->Start([&](Host& worker) {
            UntilStopped waiting(worker);
            ui::ChosenDestinationHost chosen(waiting, dest.Path().string());
            result = CreateFolders(lines, chosen, journals);
        });
        if (c.applicationExits) {
            dialogs.whileTelling = [] { QCoreApplication::exit(7); };
            EXPECT_EQ(QCoreApplication::exec(), 7);
            EXPECT_EQ(ended.size(), 1);
            EXPECT_TRUE(bar.isEnabled());
        } else {
            run.reset();
            EXPECT_TRUE(ended.isEmpty());
        }

        ASSERT_TRUE(result) << "the run's thread has not finished";
        EXPECT_TRUE(result->stopped);
        const std::optional<RunRecord> record = ReadRun(journals, result->journal);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->end, RunEnd::Stopped);
        // What the run says once stopped never reaches the window: no message that it stopped,
        // no closing question.
        for (const std::string& message : dialogs.script.messages) {
            EXPECT_EQ(message, kWaiting);
        }
        EXPECT_TRUE(dialogs.script.questions.empty());
    }
}
