// Window tests need a QApplication (the shared test main starts only a QCoreApplication); ours is
// the program's own application object, so that escaped exceptions are handled as in the program.
#include "i18n/Messages.h"
#include "tests/support/TempDir.h"
#include "ui/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Real widgets, without a screen: also when the test list is read at build time.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const verzano::test::PrivateStateFolders state;
    verzano::ui::Application application(argc, argv);
    // The window speaks Japanese, as in the program.
    verzano::i18n::UseLanguage(verzano::i18n::Language::Japanese);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
