// Opening, sorting and numbering a list through the main window (offscreen) against the same
// engine commands without a window. Each figure is the median of several runs, in milliseconds:
//   open    window: the command-line load into the editor   engine: reading the file
//   sort    window: the load, then the sort command          engine: reading, then SortLines
//   number  window: the load, then numbers before the lines  engine: reading, then
//   JoinSerialNumbers
// With a third argument "open", only the first.
#include "engine/FolderList.h"
#include "engine/ListCodec.h"
#include "engine/ListTransforms.h"
#include "engine/SortedList.h"
#include "ui/MainWindow1.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using verzano::FolderList;
using verzano::ui::TMainForm1;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// `prepare` runs untimed before each run of `work`.
double TimeMs(int runs, const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return Median(times);
}

FolderList ReadList(const std::string& path) {
    return verzano::ReadList(path).lines;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_bench LIST [RUNS [open]]\n");
        return 2;
    }
    const QString list = QString::fromLocal8Bit(argv[1]);
    const std::string path = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;

    verzano::ui::QtDialogs dialogs;  // no command here asks anything
    std::unique_ptr<TMainForm1> form;
    const auto freshWindow = [&] {
        form.reset();
        form = std::make_unique<TMainForm1>(dialogs, QStringList{});
        form->show();
        QApplication::processEvents();
    };
    // The window's work includes what it leaves to the event loop (layout, painting).
    const auto throughWindow = [&](void (TMainForm1::*command)()) {
        return [&, command] {
            form->FormCreate({list});
            QApplication::processEvents();
            if (command) {
                (form.get()->*command)();
                QApplication::processEvents();
            }
        };
    };
    const auto nothing = [] {};

    const double openWindow = TimeMs(runs, freshWindow, throughWindow(nullptr));
    const double openEngine = TimeMs(runs, nothing, [&] { ReadList(path); });
    std::printf("open\t%.1f\t%.1f\n", openWindow, openEngine);
    if (argc > 3 && std::string(argv[3]) == "open") {
        form.reset();
        return 0;
    }

    const double sortWindow = TimeMs(runs, freshWindow, throughWindow(&TMainForm1::S2Click));
    const double sortEngine = TimeMs(runs, nothing, [&] {
        FolderList lines = ReadList(path);
        verzano::SortedList listBox;
        verzano::SortLines(lines, listBox);
    });
    std::printf("sort\t%.1f\t%.1f\n", sortWindow, sortEngine);

    const double numberWindow = TimeMs(runs, freshWindow, throughWindow(&TMainForm1::F2Click));
    const double numberEngine = TimeMs(runs, nothing, [&] {
        FolderList lines = ReadList(path);
        const FolderList joined = verzano::JoinSerialNumbers(lines, verzano::JoinPosition::Before);
    });
    std::printf("number\t%.1f\t%.1f\n", numberWindow, numberEngine);
    form.reset();
    return 0;
}
