// Test programs start a QCoreApplication (the collator and codecs want one) unless they link a
// main of their own.
#include "tests/support/TempDir.h"
#include "tests/support/Work.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const verzano::test::PrivateStateFolders state;
    verzano::test::TakeWorkOption(argc, argv);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
