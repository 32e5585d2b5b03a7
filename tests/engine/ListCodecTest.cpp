/*
 * Checks the conversion between the bytes of a text list and its lines, first in memory and then
 * through files on disk. The decoding cases pin which encoding and line break are picked and which
 * bytes are refused. The encoding cases feed encoded bytes back to the decoder and compare lines
 * and bytes, so the two directions hold each other in place. The file cases work in a temporary
 * folder and look at errors, permissions, links and leftovers. A refused decode in memory is an
 * empty optional, while encoding, reading and saving fail with a ListFileError whose fields the
 * tests read.
 */
#include "engine/ListCodec.h"
#include "tests/support/Lines.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

using verzano::DecodedList;
using verzano::DecodeList;
using verzano::FolderList;
using verzano::LineBreak;
using verzano::ListEncoding;
using verzano::ListFileError;
using verzano::ListFormat;
using verzano::test::EntryNames;
using verzano::test::LinesOf;
using verzano::test::ListOf;
using verzano::test::ReadFile;
using verzano::test::TempDir;
using Lines = std::vector<std::string>;

namespace {

// Appends the blocks in the order EncodeList hands them to the callback, so a test compares the
// whole list however it was cut up. An exception from EncodeList passes through to the caller, and
// the bytes gathered so far are lost.
std::string Encoded(const FolderList& lines, bool finalBreak, ListFormat format) {
    std::string bytes;
    verzano::EncodeList(lines, finalBreak, format,
                        [&](std::string_view block) { bytes.append(block); });
    return bytes;
}

}  // namespace

TEST(DecodeList, FindsTheEncodingAndTheLineBreaks) {
    const struct {
        const char* what;
        // Bytes that hold a NUL are built with an explicit length, because a plain literal would
        // end at the first NUL. The UTF-16 LE case counts 10: two for the mark, then a, CR, LF and
        // U+8CC7 at two each. Some literals are split so that a letter such as "a" is not read as
        // a further hex digit.
        std::string bytes;
        // A mark settles the encoding. Without one, UTF-8 is tried before Shift-JIS: "\x82\xA0"
        // starts with a byte that cannot start a UTF-8 character, so it is read as Shift-JIS.
        ListEncoding encoding;
        // The first break in the text decides, and a list without a break counts as Lf.
        LineBreak lineBreak;
        // Given in UTF-8 whatever the encoding of the bytes. Lines are split at all three kinds of
        // break, even where lineBreak names another one.
        Lines lines;
        // Keeps "a\n" apart from "a", since a final break adds no empty line of its own:
        // "\r\n\r\n" is two empty lines and true, not three lines.
        bool endsWithBreak;
    } cases[] = {
        {"empty", "", ListEncoding::Utf8, LineBreak::Lf, {}, false},
        {"UTF-8", "資料\n報告", ListEncoding::Utf8, LineBreak::Lf, {"資料", "報告"}, false},
        {"UTF-8 with BOM, CR LF",
         "\xEF\xBB\xBF"
         "a\r\nb\r\n",
         ListEncoding::Utf8Bom,
         LineBreak::CrLf,
         {"a", "b"},
         true},
        {"a BOM alone", "\xEF\xBB\xBF", ListEncoding::Utf8Bom, LineBreak::Lf, {}, false},
        {"UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0\r\0\n\0\xC7\x8C",
                     10),
         ListEncoding::Utf16LE,
         LineBreak::CrLf,
         {"a", "資"},
         false},
        {"UTF-16 BE, a pair of surrogates",
         std::string("\xFE\xFF\xD8\x3D\xDE\x00\0\n", 8),
         ListEncoding::Utf16BE,
         LineBreak::Lf,
         {"😀"},
         true},
        {"UTF-16 LE mark alone", "\xFF\xFE", ListEncoding::Utf16LE, LineBreak::Lf, {}, false},
        {"Shift-JIS with 0x5C second bytes, CR LF",
         "\x83\x5C\\\x95\x5C\r\n\x8E\x91\x97\xBF\r\n",
         ListEncoding::ShiftJis,
         LineBreak::CrLf,
         {"ソ\\表", "資料"},
         true},
        {"two bytes of Shift-JIS",
         "\x82\xA0",
         ListEncoding::ShiftJis,
         LineBreak::Lf,
         {"あ"},
         false},
        // Valid UTF-8 is read as UTF-8, though in Shift-JIS these bytes would be "ﾃｩ".
        {"bytes that are both", "\xC3\xA9", ListEncoding::Utf8, LineBreak::Lf, {"é"}, false},
        {"lone CRs", "a\rb\r", ListEncoding::Utf8, LineBreak::Cr, {"a", "b"}, true},
        {"a CR LF list whose last line ends in a CR",
         "a\r\nb\r",
         ListEncoding::Utf8,
         LineBreak::CrLf,
         {"a", "b"},
         true},
        {"mixed breaks follow the first",
         "a\nb\r\nc\rd",
         ListEncoding::Utf8,
         LineBreak::Lf,
         {"a", "b", "c", "d"},
         false},
        {"empty lines", "\r\n\r\n", ListEncoding::Utf8, LineBreak::CrLf, {"", ""}, true},
        {"a second BOM is text",
         "\xEF\xBB\xBF\xEF\xBB\xBFx",
         ListEncoding::Utf8Bom,
         LineBreak::Lf,
         {"\xEF\xBB\xBFx"},
         false},
        {"a second BOM is text in UTF-16 too",
         std::string("\xFF\xFE\xFF\xFEx\0", 6),
         ListEncoding::Utf16LE,
         LineBreak::Lf,
         {"\xEF\xBB\xBFx"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<DecodedList> list = DecodeList(c.bytes);
        // Fatal, because the lines below dereference the optional. It leaves the whole test, so
        // the cases after a refused one are not run.
        ASSERT_TRUE(list);
        EXPECT_EQ(list->format.encoding, c.encoding);
        EXPECT_EQ(list->format.lineBreak, c.lineBreak);
        EXPECT_EQ(LinesOf(list->lines), c.lines);
        EXPECT_EQ(list->lines.EndsWithBreak(), c.endsWithBreak);
    }
}

// Refusal must win over a guess, since a list wrongly read as text could be saved back damaged. In
// "\x8E\x91\x97" the first two bytes form one Shift-JIS character and the third is a lead byte
// with nothing after it; the lone surrogate is U+D800 followed by a plain "a".
TEST(DecodeList, BytesThatAreNoListAreRefused) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a NUL in UTF-8", std::string("a\0b\n", 4)},
        {"UTF-16 without a mark", std::string("a\0b\0", 4)},
        {"a NUL in UTF-16", std::string("\xFF\xFE"
                                        "a\0\0\0",
                                        6)},
        {"an odd count of UTF-16 bytes",
         "\xFF\xFE"
         "a"},
        {"a lone surrogate", std::string("\xFF\xFE\x00\xD8"
                                         "a\0",
                                         6)},
        {"a BOM before bytes that are nothing", "\xEF\xBB\xBF\xFF"},
        {"binary", std::string("\x7F"
                               "ELF\x02\x01\x01\0\0\0",
                               10)},
        {"a lead byte at the end", "\x8E\x91\x97"},
        {"invalid in every encoding", "\xFF\xFF\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(DecodeList(c.bytes)) << c.what;
    }
}

TEST(EncodeList, RoundTripsAreByteIdenticalInEveryEncodingAndLineBreak) {
    // ソ, 表 and 能 end in the byte 0x5C in Shift-JIS, the same byte as the backslash beside them, so
    // a codec that works byte by byte would split them. The empty line checks that two breaks in a
    // row survive.
    const FolderList lines = ListOf({"年度\\資料", "ソ表\\能", "", "abc ～①"});
    // A U+FEFF that starts a line is text (only a UTF-8 list without a mark cannot start so, and
    // Shift-JIS has no such character).
    const FolderList marked = ListOf({"\uFEFF先頭", "\uFEFF"});
    for (const ListEncoding encoding :
         {ListEncoding::Utf8, ListEncoding::Utf8Bom, ListEncoding::Utf16LE, ListEncoding::Utf16BE,
          ListEncoding::ShiftJis}) {
        for (const LineBreak lineBreak : {LineBreak::Lf, LineBreak::CrLf, LineBreak::Cr}) {
            for (const bool finalBreak : {true, false}) {
                SCOPED_TRACE(std::string(verzano::EncodingName(encoding)) + " " +
                             std::to_string(static_cast<int>(lineBreak)) + " " +
                             std::to_string(finalBreak));
                // Five encodings, three breaks and two endings make 30 combinations of the same
                // four lines.
                const ListFormat format{encoding, lineBreak};
                const std::string bytes = Encoded(lines, finalBreak, format);
                const std::optional<DecodedList> read = DecodeList(bytes);
                ASSERT_TRUE(read);
                EXPECT_EQ(read->format, format);
                EXPECT_EQ(LinesOf(read->lines), LinesOf(lines));
                EXPECT_EQ(read->lines.EndsWithBreak(), finalBreak);
                // Encodes again from nothing but what decoding found. Equal bytes show that lines,
                // format and final break together are enough to rebuild the file.
                EXPECT_EQ(Encoded(read->lines, read->lines.EndsWithBreak(), read->format), bytes);
            }
            if (encoding != ListEncoding::Utf8 && encoding != ListEncoding::ShiftJis) {
                // After encoding, a mark is followed directly by the U+FEFF of the first line, in
                // UTF-8 as EF BB BF EF BB BF. The decoder must take off one of them and leave the
                // other in the text.
                const std::optional<DecodedList> read =
                    DecodeList(Encoded(marked, true, {encoding, lineBreak}));
                ASSERT_TRUE(read);
                EXPECT_EQ(LinesOf(read->lines), LinesOf(marked));
            }
        }
    }
    // The bytes themselves, for one encoding each.
    const FolderList so = ListOf({"ソ", "a"});
    // A round trip alone would also pass if both directions shared the same mistake, so these
    // three compare with bytes written out by hand.
    EXPECT_EQ(Encoded(so, true, {ListEncoding::ShiftJis, LineBreak::CrLf}), "\x83\x5C\r\na\r\n");
    // Eight bytes: the mark, U+30BD, LF and "a", two each with the high byte first. The line break
    // is widened like any other character.
    EXPECT_EQ(Encoded(so, false, {ListEncoding::Utf16BE, LineBreak::Lf}),
              std::string("\xFE\xFF\x30\xBD\0\n\0a", 8));
    EXPECT_EQ(Encoded(so, false, {ListEncoding::Utf8Bom, LineBreak::Cr}), "\xEF\xBB\xBFソ\ra");
}

TEST(EncodeList, ALineTheEncodingCannotHoldIsFoundAndNeverReplaced) {
    // The wave dash and the minus sign are characters Shift-JIS cannot hold here, though Unicode
    // can; "\xFF" is not valid UTF-8 and so fits no encoding.
    const FolderList lines = ListOf({"資料", "〜", "−", "\xFF"});
    // The index counts from 0, so 1 is the wave dash on the second line. Only the first such line
    // is told, not the minus sign after it.
    EXPECT_EQ(verzano::FirstUnencodableLine(lines, ListEncoding::ShiftJis), 1);
    for (const ListEncoding encoding :
         {ListEncoding::Utf8, ListEncoding::Utf8Bom, ListEncoding::Utf16LE}) {
        EXPECT_EQ(verzano::FirstUnencodableLine(lines, encoding), 3);
    }
    // Halfwidth katakana exists in Shift-JIS, and -1 means that the whole list can be encoded.
    EXPECT_EQ(verzano::FirstUnencodableLine(ListOf({"資料", "ｱ"}), ListEncoding::ShiftJis), -1);
    try {
        Encoded(lines, true, {ListEncoding::ShiftJis, LineBreak::CrLf});
        // Reached when nothing was thrown; without it a silent replacement of the character would
        // let the test pass.
        ADD_FAILURE() << "encoded";
    } catch (const ListFileError& e) {
        EXPECT_EQ(e.kind, ListFileError::Kind::Unencodable);
        // Counted from 1 for the user, so it is one more than the index 1 that
        // FirstUnencodableLine gave for this list.
        EXPECT_EQ(e.line, 2);
        EXPECT_STREQ(e.what(), "line 2 holds a character that Shift-JIS cannot hold");
    }
}

TEST(ReadList, UnreadableFilesAndNonTextAreErrorsNamingTheFile) {
    TempDir dir;
    dir.MakeDirs("folder.txt");
    // The length is needed because the first byte is a NUL. Without it the file would be empty,
    // and empty bytes decode as a valid list.
    dir.WriteFile("binary.txt", std::string("\0\1\2\3", 4));
    const struct {
        const char* name;
        ListFileError::Kind kind;
        // A fragment looked for anywhere in what(), so the text around it may change. The first
        // two are the system's own words for EISDIR and ENOENT.
        const char* message;
    } cases[] = {
        {"folder.txt", ListFileError::Kind::CannotRead, "Is a directory"},
        {"missing.txt", ListFileError::Kind::CannotRead, "No such file or directory"},
        {"binary.txt", ListFileError::Kind::NotText, "is not a text list"},
    };
    for (const auto& c : cases) {
        try {
            verzano::ReadList(dir / c.name);
            ADD_FAILURE() << c.name << " was read";
        } catch (const ListFileError& e) {
            EXPECT_EQ(e.kind, c.kind) << c.name;
            EXPECT_EQ(e.path, dir / c.name);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SaveList, ReplacesTheFileKeepingItsPermissionsAndLinks) {
    TempDir dir;
    const std::string target = dir.WriteFile("list.txt", "old\n");
    ::chmod(target.c_str(), 0640);
    // The link holds a relative name, which is resolved against the folder the link lies in, not
    // against the working directory.
    std::filesystem::create_symlink("list.txt", dir / "link.txt");
    const FolderList lines = ListOf({"ソ", "表"});
    // Saves through the link. Renaming a new file over the given path would replace the link
    // itself and leave list.txt with its old text.
    verzano::SaveList(dir / "link.txt", lines, true, {ListEncoding::ShiftJis, LineBreak::CrLf});

    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
    EXPECT_EQ(ReadFile(target), "\x83\x5C\r\n\x95\x5C\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Also shows that no helper file stays behind in the folder.
    EXPECT_EQ(EntryNames(dir.Path()), (Lines{"link.txt", "list.txt"}));

    // A path that does not exist yet is created, and the default format gives UTF-8 with LF.
    verzano::SaveList(dir / "new.txt", lines, false, {});
    EXPECT_EQ(ReadFile(dir / "new.txt"), "ソ\n表");
}

TEST(SaveList, AFailedSaveLeavesTheOldFileAsItWas) {
    TempDir dir;
    const std::string old = dir.WriteFile("list.txt", "old\r\n");
    dir.MakeDirs("folder.txt");
    const FolderList lines = ListOf({"new"});
    // Gives back the error so that the caller can look at its fields. If the save succeeds, the
    // test is marked as failed and the error returned has the kind CannotRead, which neither
    // caller below accepts.
    const auto failure = [&](const std::string& path, ListFormat format, const FolderList& list) {
        try {
            verzano::SaveList(path, list, true, format);
        } catch (const ListFileError& e) {
            return e;
        }
        ADD_FAILURE() << path << " was written";
        return ListFileError(ListFileError::Kind::CannotRead, {}, {}, 0, {});
    };

    EXPECT_EQ(failure(dir / "folder.txt", {}, lines).kind, ListFileError::Kind::CannotWrite);
    const ListFileError unencodable =
        failure(old, {ListEncoding::ShiftJis, LineBreak::CrLf}, ListOf({"a", "〜"}));
    EXPECT_EQ(unencodable.kind, ListFileError::Kind::Unencodable);
    EXPECT_EQ(unencodable.line, 2);

    // A disk that fills up half-way, played by a limit on the size of the files written.
    const pid_t child = ::fork();
    // The limit is set in a child process because it would otherwise hold for the tests that
    // follow, and a lowered hard limit cannot be raised again without privileges.
    if (child == 0) {
        // By default this signal ends the process. Ignored, it lets the write fail with EFBIG,
        // which SaveList can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        FolderList big;
        // 43 characters and a break make 44 bytes a line, about 440,000 in all against a limit of
        // 4096, so the save must fail part of the way through.
        for (int i = 0; i < 10000; ++i) {
            big.Append("a line that is long enough to fill the disk");
        }
        // The exit code carries the result to the parent: 0 for the expected reason, 1 for another
        // list error, 2 for a save that went through. _exit skips destructors and exit handlers,
        // so the child does not clean up what the parent still uses.
        try {
            verzano::SaveList(old, big, true, {});
        } catch (const ListFileError& e) {
            ::_exit(e.reason.find("too large") != std::string::npos ? 0 : 1);
        }
        ::_exit(2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    // Checked after both the unencodable line and the full disk, as the two saves aimed at this
    // same file.
    EXPECT_EQ(ReadFile(old), "old\r\n");
    EXPECT_EQ(EntryNames(dir.Path()), (Lines{"folder.txt", "list.txt"}));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.txt"));
}
