// Find and Replace All through the main window (offscreen) on a list already open in it. Each
// figure is the median of several runs, in seconds, the event loop's follow-up work included:
//   replace-all  Replace All of TEXT by REPLACEMENT (undone, untimed, before the next run)
//   find         a find from the top for FIND
// Usage: find_bench LIST TEXT REPLACEMENT FIND [RUNS]
#include "ui/FindReplaceDialog.h"
#include "ui/ListEditor.h"
#include "ui/MainWindow1.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

double MedianSeconds(int runs, const std::function<void()>& prepare,
                     const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        QApplication::processEvents();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: find_bench LIST TEXT REPLACEMENT FIND [RUNS]\n");
        return 2;
    }
    const int runs = argc > 5 ? std::atoi(argv[5]) : 5;
    verzano::ui::QtDialogs dialogs;
    verzano::ui::TMainForm1 form(dialogs, {QString::fromLocal8Bit(argv[1])});
    form.show();
    QApplication::processEvents();
    verzano::ui::ListEditor& memo = *form.Memo1;
    if (memo.LineCount() == 0) {
        std::fprintf(stderr, "find_bench: %s has no lines\n", argv[1]);
        return 1;
    }

    form.ReplaceDialog1->SetFindText(QString::fromUtf8(argv[2]));
    form.ReplaceDialog1->SetReplaceText(QString::fromUtf8(argv[3]));
    const double replaceAll = MedianSeconds(
        runs,
        [&] {
            if (memo.isUndoAvailable()) {
                memo.undo();
            }
        },
        [&] { form.ReplaceDialog1->ReplaceAllButton()->click(); });
    if (!memo.isModified()) {
        std::fprintf(stderr, "find_bench: Replace All changed nothing\n");
        return 1;
    }
    std::printf("replace-all\t%.4f\n", replaceAll);

    memo.undo();
    form.FindDialog1->SetFindText(QString::fromUtf8(argv[4]));
    const double find = MedianSeconds(
        runs, [&] { memo.SetSelection({}, {}); }, [&] { form.FindDialog1Find(); });
    if (!memo.HasSelection()) {
        std::fprintf(stderr, "find_bench: %s was not found\n", argv[4]);
        return 1;
    }
    std::printf("find\t%.4f\n", find);
    return 0;
}
