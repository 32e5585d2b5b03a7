// Programs that test pictures, controls and widgets start a QApplication on the offscreen
// platform (the shared main starts only a QCoreApplication); they list this file among their
// sources.
#include "tests/support/TempDir.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const verzano::test::PrivateStateFolders state;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
