// The style the window draws through: the same pixels as the desktop's style, drawn without
// handing work to other threads.
#include "tests/ui/Window.h"
#include "ui/WindowStyle.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QProgressBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>

using verzano::ui::WindowStyle;

namespace {

int ThreadCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                          std::filesystem::directory_iterator()));
}

}  // namespace

// The tool bar and the progress bar's groove, drawn a tile at a time, come out as each style
// installed draws them whole: at widths below, at and above the tile and the engine's hand-over
// size.
TEST(WindowStyle, DrawsTheToolBarAndTheProgressBarAsTheStyleItDrawsThrough) {
    const QStringList keys = QStyleFactory::keys();
    ASSERT_TRUE(keys.contains(QStringLiteral("Fusion"))) << keys.join(u' ').toStdString();
    for (const QString& key : keys) {
        const std::unique_ptr<QStyle> base(QStyleFactory::create(key));
        ASSERT_NE(base, nullptr) << key.toStdString();
        WindowStyle ours(key);
        for (const int width : {40, 96, 97, 384, 1000}) {
            for (const int value : {0, 40}) {
                QMainWindow window;
                QToolBar* bar = window.addToolBar(QStringLiteral("bar"));
                bar->addAction(QStringLiteral("a"));
                auto* progress = new QProgressBar;
                progress->setValue(value);
                progress->setTextVisible(false);
                window.setCentralWidget(progress);
                window.resize(width, 60);
                QImage pictures[2];
                for (QStyle* style : {base.get(), static_cast<QStyle*>(&ours)}) {
                    bar->setStyle(style);
                    progress->setStyle(style);
                    pictures[style == base.get() ? 0 : 1] = window.grab().toImage();
                }
                EXPECT_EQ(pictures[0], pictures[1])
                    << key.toStdString() << ", width " << width << ", value " << value;
            }
        }
    }
}

// Drawn whole, the tool bar's and the progress bar's lines made Qt start two threads for the
// window's first paint; a bare window starts none.
TEST(WindowStyleDeathTest, TheWindowsFirstPaintStartsNoThread) {
    // A fresh process, whose pool has started no thread yet; it ends without the exit handlers,
    // which would find the window and the application still alive.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            verzano::test::Window window;
            const int before = ThreadCount();
            window->show();
            if (!QTest::qWaitForWindowExposed(window.form.get())) {
                std::_Exit(100);
            }
            window->repaint();
            std::_Exit(ThreadCount() - before);
        },
        ::testing::ExitedWithCode(0), "");
}
