// Saving a list over every kind of thing a path may name, as root and as a user without root's
// privilege: what is there afterwards must be the same thing, holding the new list.
#include "engine/ListCodec.h"
#include "tests/support/DeviceStandIns.h"
#include "tests/support/Lines.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>

using verzano::FolderList;
using verzano::ListFileError;
using verzano::test::EntryNames;
using verzano::test::ListOf;
using verzano::test::ReadFile;
using verzano::test::SmallDisk;
using verzano::test::TempDir;

namespace {

// The user the unprivileged cases save as. File uses the number for the group as well, and the ACL
// test names it in an entry, so all of these must stay the same user.
constexpr uid_t kNobody = 65534;
const std::string kOld = "old list\n";

// What one case works in: its folder, and what must outlive the save.
struct Scene {
    // Members are destroyed in reverse order: the reader first, then the disk, then the folder
    // that holds the disk's mount point. The future comes from std::async, so destroying it waits
    // until the reader has ended.
    TempDir dir;
    std::unique_ptr<SmallDisk> disk;
    std::future<std::string> reader;  // what a FIFO's reader got
};

// The loop calls make, takes the target's stat, saves with or without privilege, compares the
// result with error, and then hands check the same path and the earlier stat.
struct Case {
    const char* name;
    bool unprivileged;
    std::function<std::string(Scene&)> make;  // makes the target; the path to save to
    int error;                                // the save's errno; 0: it succeeds
    std::function<void(Scene&, const std::string& path, const struct stat& before)> check;
};

// A list longer than the old one, so that it needs room the old one did not.
FolderList LongList() {
    // The text alone is 78,890 bytes in UTF-8: 4000 times 16 for the name and slash, plus 14,890
    // digits. The old list is 9 bytes.
    FolderList list;
    for (int i = 0; i < 4000; ++i) {
        list.Append("新しい一覧/" + std::to_string(i));
    }
    return list;
}

std::string Encoded(const FolderList& lines) {
    // EncodeList hands over its output in blocks, which are joined in order. The arguments match
    // those in Save, so the result can be compared with a saved file byte by byte.
    std::string bytes;
    verzano::EncodeList(lines, true, {}, [&](std::string_view block) { bytes.append(block); });
    return bytes;
}

// Follows symbolic links. If stat fails the test is marked as failed and the caller still gets a
// zeroed struct, so later comparisons don't read garbage.
struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

// The owner number is also set as the group. The mode comes last because chown can clear the
// set-user-ID and set-group-ID bits, and because chmod, unlike creation, is not narrowed by the
// umask.
std::string File(Scene& s, const std::string& name, mode_t mode, uid_t owner = 0) {
    const std::string path = s.dir.WriteFile(name, kOld);
    EXPECT_EQ(::chown(path.c_str(), owner, owner), 0);
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    return path;
}

// The save, in a child without root's privilege when `unprivileged`: 0, or the errno it failed
// with (200 for a failure of another kind).
int Save(const std::string& path, const FolderList& lines, bool unprivileged) {
    // The exception is turned into a number inside the lambda, so that the result is a plain int
    // whether it runs here or in the child.
    const auto save = [&] {
        try {
            verzano::SaveList(path, lines, true, {});
            return 0;
        } catch (const ListFileError& e) {
            // The errno counts only when the kind is CannotWrite and a reason is given as well. A
            // full disk reported without a reason therefore yields 200, not ENOSPC, and fails its
            // case.
            return e.kind == ListFileError::Kind::CannotWrite && e.error > 0 && !e.reason.empty()
                       ? e.error
                       : 200;
        }
    };
    return unprivileged ? verzano::test::RunUnprivileged(save) : save();
}

// Uses lstat, so a symbolic link put in the device's place would not pass for the device.
void ExpectDevice(const std::string& path, unsigned major, unsigned minor) {
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(::major(st.st_rdev), major);
    EXPECT_EQ(::minor(st.st_rdev), minor);
}

}  // namespace

TEST(SaveTargets, EveryTargetIsTheSameThingAfterwardsHoldingTheNewList) {
    const FolderList lines = ListOf({"新しい", "list"});
    const std::string bytes = Encoded(lines);
    // For targets that must be swapped for a new file. The old and new files exist side by side
    // until the swap, so their inode numbers differ; owner, group and the whole mode, set-group-ID
    // bit included, must be carried over.
    const auto replaced = [&](Scene&, const std::string& path, const struct stat& before) {
        const struct stat after = StatOf(path);
        EXPECT_EQ(ReadFile(path), bytes);
        EXPECT_NE(after.st_ino, before.st_ino) << "not replaced atomically";
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
    };
    // For targets where a new file would lose something: another hard link, the owner, or a folder
    // that takes no new entries. The inode must stay the same.
    const auto inPlace = [&](Scene&, const std::string& path, const struct stat& before) {
        const struct stat after = StatOf(path);
        EXPECT_EQ(ReadFile(path), bytes);
        EXPECT_EQ(after.st_ino, before.st_ino) << "replaced, not written in place";
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_mode, before.st_mode);
    };
    // For saves that must fail. The user's own 0444 file belongs here although root's save over a
    // 0444 file succeeds, since root is not held back by the permission bits.
    const auto untouched = [&](Scene&, const std::string& path, const struct stat& before) {
        EXPECT_EQ(ReadFile(path), kOld);
        EXPECT_EQ(StatOf(path).st_ino, before.st_ino);
    };
    const Case cases[] = {
        {"a copy of the null device", false,
         [](Scene& s) {
             verzano::test::MakeCharDevice(s.dir / "null", 1, 3);
             return s.dir / "null";
         },
         0, [](Scene&, const std::string& path, const struct stat&) { ExpectDevice(path, 1, 3); }},
        {"a copy of the null device, as a user", true,
         [](Scene& s) {
             verzano::test::MakeCharDevice(s.dir / "null", 1, 3);
             return s.dir / "null";
         },
         0, [](Scene&, const std::string& path, const struct stat&) { ExpectDevice(path, 1, 3); }},
        {"a copy of the full device", false,
         [](Scene& s) {
             // Writing to this device fails with ENOSPC, so the case needs no full disk.
             verzano::test::MakeCharDevice(s.dir / "full", 1, 7);
             return s.dir / "full";
         },
         ENOSPC,
         [](Scene&, const std::string& path, const struct stat&) { ExpectDevice(path, 1, 7); }},
        {"a FIFO", false,
         [](Scene& s) {
             const std::string path = s.dir / "fifo";
             EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
             // The reader has to run beside the save, because opening a FIFO for writing waits for
             // a reader. The path is captured by value since the local one is gone once this
             // lambda returns.
             s.reader = std::async(std::launch::async, [path] { return ReadFile(path); });
             return path;
         },
         0,
         [&](Scene& s, const std::string& path, const struct stat&) {
             // Returns only when the writer has closed the FIFO and the reader has seen the end. A
             // save that put a regular file in its place would leave the reader waiting.
             EXPECT_EQ(s.reader.get(), bytes);
             EXPECT_TRUE(std::filesystem::is_fifo(path));
         }},
        {"a file of nobody:nogroup 0640", false,
         [](Scene& s) { return File(s, "list.txt", 0640, kNobody); }, 0, replaced},
        {"a 0444 file", false, [](Scene& s) { return File(s, "list.txt", 0444); }, 0, replaced},
        {"a set-group-ID 02640 file of nobody", false,
         [](Scene& s) { return File(s, "list.txt", 02640, kNobody); }, 0, replaced},
        {"one of two hard links", false,
         [](Scene& s) {
             const std::string path = File(s, "list.txt", 0644);
             std::filesystem::create_hard_link(path, s.dir / "other.txt");
             return path;
         },
         0,
         [&](Scene& s, const std::string& path, const struct stat& before) {
             inPlace(s, path, before);
             // The second name shows the new list only if the shared inode was written; a replaced
             // file would leave the old list here.
             EXPECT_EQ(ReadFile(s.dir / "other.txt"), bytes);
         }},
        {"a symbolic link", false,
         [](Scene& s) {
             File(s, "list.txt", 0640, kNobody);
             // The link's target is relative, so it is looked up in the link's own folder.
             std::filesystem::create_symlink("list.txt", s.dir / "link.txt");
             return s.dir / "link.txt";
         },
         0,
         [&](Scene& s, const std::string& path, const struct stat& before) {
             EXPECT_TRUE(std::filesystem::is_symlink(path));
             // The earlier stat followed the link, so it describes list.txt, and that is the file
             // to compare.
             replaced(s, s.dir / "list.txt", before);
         }},
        {"a symbolic link to a file not made yet", false,
         [](Scene& s) {
             std::filesystem::create_symlink("made.txt", s.dir / "link.txt");
             return s.dir / "link.txt";
         },
         0,
         [&](Scene& s, const std::string& path, const struct stat&) {
             EXPECT_TRUE(std::filesystem::is_symlink(path));
             EXPECT_EQ(ReadFile(s.dir / "made.txt"), bytes);
         }},
        {"a file in a folder the user may not write", true,
         [](Scene& s) {
             s.dir.MakeDirs("shared");
             ::chmod((s.dir / "shared").c_str(), 0755);
             // The file itself may be written by anyone, but its folder belongs to root with mode
             // 0755, so the user cannot put a new file beside it.
             return File(s, "shared/list.txt", 0666);
         },
         0, inPlace},
        {"root's file in a folder anyone may write, as a user", true,
         [](Scene& s) {
             s.dir.MakeDirs("shared");
             ::chmod((s.dir / "shared").c_str(), 0777);
             // Here the user could create a new file and swap it in, but it would belong to the
             // user and no longer to root. Writing in place keeps the owner.
             return File(s, "shared/list.txt", 0666);
         },
         0, inPlace},
        {"the user's own 0444 file", true,
         [](Scene& s) { return File(s, "list.txt", 0444, kNobody); }, EACCES, untouched},
        {"a full disk, one of two hard links", false,
         [](Scene& s) {
             s.dir.MakeDirs("disk");
             s.disk = std::make_unique<SmallDisk>(s.dir / "disk", 256 * 1024);
             const std::string path = File(s, "disk/list.txt", 0644);
             std::filesystem::create_hard_link(path, s.dir / "disk/other.txt");
             // The filler comes after the list and its link, which need room of their own.
             SmallDisk::Fill(s.dir / "disk/filler");
             return path;
         },
         ENOSPC,
         [&](Scene& s, const std::string& path, const struct stat& before) {
             untouched(s, path, before);
             EXPECT_EQ(ReadFile(s.dir / "disk/other.txt"), kOld);
             EXPECT_EQ(EntryNames(s.dir / "disk"),
                       (std::vector<std::string>{"filler", "list.txt", "other.txt"}));
         }},
        {"a full disk", false,
         [](Scene& s) {
             s.dir.MakeDirs("disk");
             s.disk = std::make_unique<SmallDisk>(s.dir / "disk", 256 * 1024);
             const std::string path = File(s, "disk/list.txt", 0644);
             SmallDisk::Fill(s.dir / "disk/filler");
             return path;
         },
         ENOSPC,
         [&](Scene& s, const std::string& path, const struct stat& before) {
             // This file has a single name, so it could be replaced by a new file beside it. The
             // listing shows that no partly written one stays on the disk.
             untouched(s, path, before);
             EXPECT_EQ(EntryNames(s.dir / "disk"),
                       (std::vector<std::string>{"filler", "list.txt"}));
         }},
    };
    const FolderList longList = LongList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // The unprivileged child must be able to pass through this folder to reach the target, but
        // not to write in it.
        std::filesystem::permissions(scene.dir.Path(), std::filesystem::perms(0755));
        const std::string path = c.make(scene);
        struct stat before {};
        ::stat(path.c_str(), &before);  // a link to a file not made yet has nothing to show
        // The full disk needs the long list: the usual one is 15 bytes in UTF-8 and could fit in
        // the block the old 9 bytes already occupy, so the save might succeed.
        const bool full = scene.disk != nullptr;
        EXPECT_EQ(Save(path, full ? longList : lines, c.unprivileged), c.error);
        c.check(scene, path, before);
        if (!full) {
            // Looks for hidden leftovers beside the target. The disk cases are left out because
            // their checks compare the disk's whole listing.
            for (const std::string& name : EntryNames(scene.dir.Path())) {
                EXPECT_FALSE(name.starts_with(".")) << "left behind: " << name;
            }
        }
    }
}

TEST(SaveTargets, AFullDiskStillTakesAShorterListInPlace) {
    TempDir dir;
    dir.MakeDirs("disk");
    const SmallDisk disk(dir / "disk", 256 * 1024);
    std::string old;
    // The old list comes to 34,890 bytes, so the 6 bytes of the new one fit in room the file
    // already has.
    for (int i = 0; i < 2000; ++i) {
        old += "古い一覧/" + std::to_string(i) + "\n";
    }
    const std::string path = dir.WriteFile("disk/list.txt", old);
    std::filesystem::create_hard_link(path, dir / "disk/other.txt");
    SmallDisk::Fill(dir / "disk/filler");

    const FolderList lines = ListOf({"short"});
    verzano::SaveList(path, lines, true, {});
    // Read through the other name, which proves that the shared file was written and also cut to
    // the new length.
    EXPECT_EQ(ReadFile(dir / "disk/other.txt"), "short\n");
}

TEST(SaveTargets, ExtendedAttributesAndAclsAreKept) {
    TempDir dir;
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
    const std::string path = dir.WriteFile("list.txt", kOld);
    const std::string note = "kept";
    if (::setxattr(path.c_str(), "user.note", note.data(), note.size(), 0) != 0) {
        GTEST_SKIP() << "the temporary folder's file system takes no user.* attributes: "
                     << std::strerror(errno);
    }
    // An access ACL giving nobody read access: owner rw, user 65534 r, group r, mask r, other -.
    const auto entry = [](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
        // One ACL entry as the attribute stores it: a 2-byte tag, 2 bytes of permissions and a
        // 4-byte ID.
        std::string e(8, '\0');
        std::memcpy(e.data(), &tag, 2);
        std::memcpy(e.data() + 2, &perm, 2);
        std::memcpy(e.data() + 4, &id, 4);
        return e;
    };
    const std::uint32_t version = 2;
    std::string acl(reinterpret_cast<const char*>(&version), 4);
    // The value is 44 bytes: the 4-byte version and five entries of 8. Entries that name no
    // particular user carry ~0u as ID. Others get no access, so the read by nobody at the end
    // works only through the named entry.
    acl += entry(0x01, 6, ~0u) + entry(0x02, 4, kNobody) + entry(0x04, 4, ~0u) +
           entry(0x10, 4, ~0u) + entry(0x20, 0, ~0u);
    if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
        GTEST_SKIP() << "the temporary folder's file system takes no ACLs: "
                     << std::strerror(errno);
    }
    // Taken after the ACL is set, because setting it also changes the mode bits: the group bits
    // then show the mask.
    const struct stat before = StatOf(path);

    verzano::SaveList(path, ListOf({"new"}), true, {});
    const struct stat after = StatOf(path);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // Zeroed, so that the 4 bytes of the note end in a null when read as a string.
    char value[256] = {};
    EXPECT_EQ(::getxattr(path.c_str(), "user.note", value, sizeof value),
              static_cast<ssize_t>(note.size()));
    EXPECT_EQ(std::string(value), note);
    const ssize_t n = ::getxattr(path.c_str(), "system.posix_acl_access", value, sizeof value);
    // The ACL holds null bytes, so the string is built from the returned length. A failed call
    // returns -1, which becomes an empty string and fails the comparison.
    EXPECT_EQ(std::string(value, static_cast<std::size_t>(std::max<ssize_t>(n, 0))), acl);
    // nobody reads the list as before.
    EXPECT_EQ(verzano::test::RunUnprivileged([&] { return ReadFile(path) == "new\n" ? 0 : 1; }), 0);
}

TEST(SaveTargets, ALineTheEncodingCannotHoldReachesNoTarget) {
    TempDir dir;
    // The second line holds the character that Shift_JIS output refuses; the first could be
    // written, so a save that wrote line by line would show up in the targets.
    const FolderList lines = ListOf({"a", "〜"});
    const verzano::ListFormat shiftJis{verzano::ListEncoding::ShiftJis, verzano::LineBreak::CrLf};
    const std::string linked = dir.WriteFile("list.txt", kOld);
    std::filesystem::create_hard_link(linked, dir / "other.txt");
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::future<std::string> reader =
        std::async(std::launch::async, [&] { return ReadFile(fifo); });
    // Neither target can be swapped for a new file without loss, so any byte written before the
    // error would reach it.
    for (const std::string& path : {linked, fifo}) {
        try {
            verzano::SaveList(path, lines, true, shiftJis);
            ADD_FAILURE() << path << " was written";
        } catch (const ListFileError& e) {
            EXPECT_EQ(e.kind, ListFileError::Kind::Unencodable) << path;
            // Lines are counted from 1.
            EXPECT_EQ(e.line, 2);
        }
    }
    EXPECT_EQ(ReadFile(linked), kOld);
    // The reader's open returns only once a writer has opened the FIFO, so this result means it
    // was opened and closed without a byte being written.
    EXPECT_EQ(reader.get(), "");
}
