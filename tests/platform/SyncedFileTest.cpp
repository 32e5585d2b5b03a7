#include "platform/os/SyncedFile.h"
#include "tests/support/DeviceStandIns.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using verzano::test::SmallDisk;
using verzano::test::TempDir;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The file grows 64 KiB at a time and is written through a mapping of 1 MiB: pieces that end on,
// cross and span the bounds of both come out whole and in order, and the file holds nothing after
// them.
TEST(SyncedFile, PiecesAcrossItsGrowthStepsComeOutWholeAndTheFileEndsWithThem) {
    TempDir dir;
    const std::string path = dir / "log";
    constexpr std::size_t kStep = 64 << 10;
    std::string expected;
    os::SyncedFile file;
    std::error_code error;
    ASSERT_TRUE(file.Create(path, &error)) << error.message();
    const auto write = [&](std::string piece) {
        ASSERT_TRUE(file.Write(piece, &error)) << error.message();
        expected += piece;
    };
    write(std::string(kStep - 3, 'a') + "\n");  // ends two bytes before the bound
    write("bc\n");                              // its last byte is the step's first
    write(std::string(2 * kStep + 5, 'd'));     // fills a whole step on its own
    write("e");
    write(std::string(16 * kStep, 'f') + "\n");  // from inside one mapping into the next
    write("g\n");
    EXPECT_TRUE(file.Sync(&error)) << error.message();
    ASSERT_TRUE(file.Close(&error)) << error.message();
    EXPECT_EQ(std::filesystem::file_size(path), expected.size());
    EXPECT_TRUE(ReadAll(path) == expected);

    os::SyncedFile again;
    EXPECT_FALSE(again.Create(path, &error));
    EXPECT_EQ(error.value(), EEXIST);
}

// The room for a step is taken before its pages are written, so a full disk is an error to report,
// not a fault that ends the program when the page is touched.
TEST(SyncedFile, AFullDiskIsAnErrorOfTheWrite) {
    TempDir dir;
    dir.MakeDirs("disk");
    const SmallDisk disk(dir / "disk", 256 * 1024);
    os::SyncedFile file;
    std::error_code error;
    ASSERT_TRUE(file.Create(dir / "disk/log", &error)) << error.message();
    SmallDisk::Fill(dir / "disk/filler");
    EXPECT_FALSE(file.Write("made\tsomething\n", &error));
    EXPECT_EQ(error.value(), ENOSPC);
    EXPECT_TRUE(file.Close(&error)) << error.message();
    EXPECT_EQ(std::filesystem::file_size(dir / "disk/log"), 0u);
}
