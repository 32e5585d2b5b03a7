/*
 * Turns the command line into one command's run, and its outcome into an exit status. Run sets the
 * language, reads the settings and hands the words to Dispatch, which answers help and version
 * requests itself or looks the first word up in a table that pairs a command's name with its
 * function and help text. The function's status comes back through Run, after a check that
 * standard output took everything. Errors that a command throws end in Run, which turns them into
 * a message on standard error and a status.
 */
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/ListFile.h"
#include "cli/Quote.h"
#include "i18n/Messages.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace verzano::cli {

namespace {

// The texts are marked for translation here and translated where they are printed.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "cli",
    "Usage: verzano-cli COMMAND [OPTION]... ARGUMENT...\n"
    "Creates folders from a list of relative paths, one per line, and builds such lists.\n"
    "\n"
    "Commands:\n"
    "  create [-p] [--dry-run] LIST DEST  one folder per non-empty line of LIST beneath DEST\n"
    "  sort [--natural] LIST [-o OUT]     the non-empty lines in ascending order\n"
    "  number (--before|--after) LIST [-o OUT]\n"
    "                                     each non-empty line's number (0001, ...) joined to it\n"
    "  join (--before|--after) TEXT LIST [-o OUT]\n"
    "                                     TEXT joined to each non-empty line\n"
    "  collect DIR [-o OUT]               the folders beneath DIR, relative to it, sorted\n"
    "          [--max-depth N] [--no-hidden] [--exclude GLOB]...\n"
    "  expand LIST [--max N] [-o OUT]     ranges and alternatives in braces as plain lines\n"
    "  outline LIST [-o OUT]              an indented outline as one path per folder\n"
    "  check LIST DEST                    what create would do with each line, making nothing\n"
    "  undo [--list] [RUN]                take the last creation run (or run RUN) back\n"
    "\n"
    "Lists are read as UTF-8, UTF-16 with a byte-order mark, or Shift-JIS (CP932); a LIST of\n"
    "- is standard input. Results keep the list's encoding and line breaks, and go to\n"
    "standard output, or to OUT (- is standard output too), which is replaced whole or not at\n"
    "all. 'verzano-cli COMMAND --help' describes a command.\n"
    "\n"
    "      --encoding utf-8|utf-8-bom|shift-jis|utf-16le, --eol lf|crlf\n"
    "                 the encoding and line breaks of a result\n"
    "  -z, --null     lists of NUL-terminated names (find -print0) instead of lines\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Exit status: 0 done, 1 some lines or folders failed, or a result the encoding cannot\n"
    "hold, 2 bad arguments or a file that cannot be read or written.\n");

// 128+N follows the shell's convention for signals: SIGINT is 2, SIGTERM 15 and SIGHUP 1, hence
// 130, 143 and 129. A doubled backslash in the literal prints as one.
const char* const kCreateHelp = QT_TRANSLATE_NOOP(
    "cli",
    "Usage: verzano-cli create [OPTION]... LIST DEST\n"
    "Creates one folder, with any missing parents, for each non-empty line of LIST beneath the\n"
    "folder DEST. '/' and '\\' both separate levels; lines are used as typed, blanks included.\n"
    "A line that would climb above DEST, or that holds a NUL character, is refused. A LIST of\n"
    "- is standard input.\n"
    "\n"
    "  -p, --parents  make DEST, with its parents, when it is missing\n"
    "  -v, --verbose  name each folder made on standard output\n"
    "      --dry-run  check the list and create nothing, as 'verzano-cli check' does\n"
    "  -z, --null     LIST holds NUL-terminated names (find -print0): a line break is part\n"
    "                 of a name, and only '/' separates levels\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Every line that could not be created is named on standard error, with its number and the\n"
    "reason. The folders the run makes are written to a journal, so that 'verzano-cli undo'\n"
    "can take the run back. Ctrl+C, SIGTERM and SIGHUP stop the run after the current line.\n"
    "Exit status: 0 all created, 1 some lines failed or were refused, 2 bad arguments, a LIST\n"
    "that cannot be read or a DEST that cannot be used, 128+N stopped by signal N (130 Ctrl+C,\n"
    "143 SIGTERM, 129 SIGHUP).\n");

// NAME comes last because it may hold tabs itself: a reader splits a record at its first four tabs
// and takes the rest as the name.
const char* const kCheckHelp = QT_TRANSLATE_NOOP(
    "cli",
    "Usage: verzano-cli check [OPTION]... LIST DEST\n"
    "Tells, for each non-empty line of LIST, what 'verzano-cli create LIST DEST' would do with\n"
    "it now, and creates nothing. One line per list line on standard output, five fields\n"
    "separated by tabs:\n"
    "  LINE      the line's number, counted from 1\n"
    "  STATUS    new, exists (there already, or made by an earlier line) or refused\n"
    "  REASON    why a line is refused: outside, file-in-the-way, no-access, invalid-name,\n"
    "            system-error; - for the others\n"
    "  WARNINGS  comma-separated, or -: windows-name (<>:\"|?*, a control character, a\n"
    "            trailing dot or blank, CON, PRN, AUX, NUL, COM1-9, LPT1-9), windows-length (a\n"
    "            name over 255 UTF-16 units, a path of 260 or more), blank-name, edge-blanks,\n"
    "            duplicate:N (the same folder as line N), case:N (differs from line N's folder\n"
    "            only in letter case), link (passes through a symbolic link), yen-sign (a\n"
    "            yen sign, drawn like the separator \\ in Japanese fonts), wave-dash (the\n"
    "            wave dash U+301C, which looks like the fullwidth tilde and which Shift-JIS\n"
    "            cannot hold), fullwidth-tilde (U+FF5E in a list that holds a wave dash too),\n"
    "            not-shift-jis (a character Shift-JIS cannot hold, in a Shift-JIS list)\n"
    "  NAME      the line as it is, which may hold tabs\n"
    "Each problem is also told on standard error, then a summary with the number of folders\n"
    "the run would make. A LIST of - is standard input.\n"
    "\n"
    "  -z, --null LIST holds NUL-terminated names, as for create -z; each output record then\n"
    "             ends with a NUL instead of a line break, so NAME may hold line breaks\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit\n"
    "\n"
    "Exit status: 0 every line is new or exists, 1 some lines would be refused, 2 bad\n"
    "arguments, a LIST that cannot be read or a DEST that is no folder.\n");

// The --list fields and the words done, stopped, cut and ',undone' are those ListRunsCommand
// prints, and the statuses are those UndoCommand returns or its exceptions lead to, so a change on
// either side has to be made on both.
const char* const kUndoHelp = QT_TRANSLATE_NOOP(
    "cli",
    "Usage: verzano-cli undo [OPTION]... [RUN]\n"
    "Takes a creation run back: removes, deepest first, the folders that run made itself and\n"
    "that are still there, empty and surely the same folders. Anything else stays and is\n"
    "reported; a run counts as taken back once nothing of it is left. Without RUN, the newest\n"
    "run not taken back yet that made folders. The journals of the last 50 runs, and of those\n"
    "newer than 90 days, are kept in the user's state folder ($XDG_STATE_HOME/verzano).\n"
    "\n"
    "      --list     list the runs, one a line: RUN, start time, folders made, how the run\n"
    "                 ended (done, stopped, cut) with ',undone' once taken back, destination\n"
    "                 (with %, tab, CR and LF written as %25, %09, %0D, %0A)\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Exit status: 0 every folder of the run is gone, 1 some were kept, the destination is gone\n"
    "or moved, or there is no run to take back, 2 bad arguments or an unknown RUN.\n");

// The lines on -o, --encoding and --eol stand word for word in six texts, from this one to
// kOutlineHelp, so a change to one belongs in all six.
const char* const kSortHelp = QT_TRANSLATE_NOOP(
    "cli",
    "Usage: verzano-cli sort [OPTION]... LIST\n"
    "Writes the non-empty lines of LIST in ascending order, ignoring case, by the collation of\n"
    "the locale (LC_ALL, LC_COLLATE, LANG). A LIST of - is standard input.\n"
    "\n"
    "  --natural  natural order: numbers (full-width digits too) compare by value,\n"
    "             so 2 comes before 10\n"
    "  -o OUT     write the result to OUT instead of standard output (- is standard output)\n"
    "  --encoding ENC  write it in ENC: utf-8, utf-8-bom, shift-jis or utf-16le\n"
    "  --eol EOL  end its lines with EOL: lf or crlf\n"
    "  -z, --null read and write NUL-terminated names (find -print0) instead of lines\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit\n");

const char* const kNumberHelp = QT_TRANSLATE_NOOP(
    "cli",
    "Usage: verzano-cli number (--before|--after) [OPTION]... LIST\n"
    "Joins to each non-empty line of LIST its line number, with at least four digits (0001,\n"
    "0002, ...); empty lines stay and are counted. A LIST of - is standard input.\n"
    "\n"
    "  --before   put the number in front of the line\n"
    "  --after    put the number at the end of the line\n"
    "  -o OUT     write the result to OUT instead of standard output (- is standard output)\n"
    "  --encoding ENC  write it in ENC: utf-8, utf-8-bom, shift-jis or utf-16le\n"
    "  --eol EOL  end its lines with EOL: lf or crlf\n"
    "  -z, --null read and write NUL-terminated names (find -print0) instead of lines\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit\n");

// LIST is in brackets here because it may be left out when standard input is a pipe or a file.
// TEXT belongs to --before or --after as its value, unlike in number, where the same options take
// none.
const char* const kJoinHelp = QT_TRANSLATE_NOOP(
    "cli",
    "Usage: verzano-cli join (--before|--after) TEXT [OPTION]... [LIST]\n"
    "Joins TEXT, exactly as given, to each non-empty line of LIST. TEXT cannot hold a line\n"
    "break. A LIST of - is standard input, as is none when standard input is no terminal.\n"
    "\n"
    "  --before TEXT  put TEXT in front of the line\n"
    "  --after TEXT   put TEXT at the end of the line\n"
    "  -o OUT     write the result to OUT instead of standard output (- is standard output)\n"
    "  --encoding ENC  write it in ENC: utf-8, utf-8-bom, shift-jis or utf-16le\n"
    "  --eol EOL  end its lines with EOL: lf or crlf\n"
    "  -z, --null read and write NUL-terminated names instead of lines; TEXT may then hold\n"
    "             line breaks\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit\n");

const char* const kCollectHelp = QT_TRANSLATE_NOOP(
    "cli",
    "Usage: verzano-cli collect [OPTION]... DIR\n"
    "Writes the folders beneath DIR, at every depth, as paths relative to DIR (A, A/a1, ...),\n"
    "sorted as 'verzano-cli sort' sorts. Folders that cannot be listed are named on standard\n"
    "error, and the exit status is then 1.\n"
    "\n"
    "  --max-depth N   list N levels beneath DIR at most\n"
    "  --no-hidden     leave out names starting with '.', and the folders beneath them\n"
    "  --exclude GLOB  leave out names matching GLOB (* ? [...]), and the folders beneath\n"
    "                  them; may be given more than once\n"
    "  -o OUT     write the result to OUT instead of standard output (- is standard output)\n"
    "  --encoding ENC  write it in ENC: utf-8, utf-8-bom, shift-jis or utf-16le\n"
    "  --eol EOL  end its lines with EOL: lf or crlf\n"
    "  -z, --null      write NUL-terminated names, which may hold line breaks and '\\'\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit\n");

// The first group changing slowest means that {A-B}{1-2} gives A1, A2, B1, B2. Groups multiply,
// which is how a short line passes the limit: {1-1000}{1-101} asks for 101000 lines, above 100000.
// The text holds full-width digits and kanji, so this source has to stay UTF-8.
const char* const kExpandHelp = QT_TRANSLATE_NOOP(
    "cli",
    "Usage: verzano-cli expand [OPTION]... LIST\n"
    "Expands the groups in braces of each line of LIST into plain lines; several groups give\n"
    "every combination, the first changing slowest:\n"
    "  {1-12} {01-12} {10-1} {0-100/10}  numbers (leading zeros pad), down, with a step\n"
    "  {A-D} {a-z} {０１-１２}            letters; full-width stays full-width\n"
    "  {企画;開発} {1-3;7}                alternatives, each a value or a range\n"
    "Inside a group \\{ \\} \\; \\- are the characters themselves. A brace pair that is no\n"
    "group stays as typed and is named on standard error (exit status 1). A LIST of - is\n"
    "standard input.\n"
    "\n"
    "  --max N    allow up to N resulting lines (100000 unless given); above it nothing is\n"
    "             written and the exit status is 1\n"
    "  -o OUT     write the result to OUT instead of standard output (- is standard output)\n"
    "  --encoding ENC  write it in ENC: utf-8, utf-8-bom, shift-jis or utf-16le\n"
    "  --eol EOL  end its lines with EOL: lf or crlf\n"
    "  -z, --null read and write NUL-terminated names (find -print0) instead of lines\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit\n");

const char* const kOutlineHelp = QT_TRANSLATE_NOOP(
    "cli",
    "Usage: verzano-cli outline [OPTION]... LIST\n"
    "Turns an outline into one relative path per folder, parents first: an outline indented\n"
    "with tabs or blanks (one kind per file), the output of tree, or a Markdown list.\n"
    "An indent that does not fit is named on standard error with its line number, nothing is\n"
    "written and the exit status is 1. A LIST of - is standard input.\n"
    "\n"
    "  -o OUT     write the result to OUT instead of standard output (- is standard output)\n"
    "  --encoding ENC  write it in ENC: utf-8, utf-8-bom, shift-jis or utf-16le\n"
    "  --eol EOL  end its lines with EOL: lf or crlf\n"
    "  -z, --null read and write NUL-terminated names (find -print0) instead of lines\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit\n");

// One command of the table below. A new command needs a row there, a help text of its own and its
// lines in kUsage, which is written by hand and not built from the table.
struct Entry {
    std::string_view name;
    // Gets the words after the command's name and returns the exit status of the process. What it
    // throws is reported by Run.
    int (*run)(const std::vector<std::string>&, const Settings&);
    const char* help;
};

// One command a line, which clang-format would pack into columns.
// clang-format off
const Entry kCommands[] = {
    {"create", CreateCommand, kCreateHelp},
    {"sort", SortCommand, kSortHelp},
    {"number", NumberCommand, kNumberHelp},
    {"join", JoinCommand, kJoinHelp},
    {"collect", CollectCommand, kCollectHelp},
    {"expand", ExpandCommand, kExpandHelp},
    {"outline", OutlineCommand, kOutlineHelp},
    {"check", CheckCommand, kCheckHelp},
    {"undo", UndoCommand, kUndoHelp},
};
// clang-format on

int Print(const char* text) {
    // Translated only now because the texts are constants, set up before Run chooses the language.
    // The context must be the "cli" they are marked with. The result of fputs is not looked at: a
    // failed write stays marked on the stream and CheckStandardOutput finds it.
    std::fputs(i18n::Tr("cli", text).c_str(), stdout);
    return kExitOk;
}

int PrintVersion() {
    std::fputs("verzano-cli (Verzano) " VERZANO_VERSION "\n", stdout);
    return kExitOk;
}

// Runs the command the first word names and returns its status. The words come without the
// program's name. Throws UsageError when there is no word or an unknown one; whatever the command
// throws passes through.
int Dispatch(const std::vector<std::string>& words, const Settings& settings) {
    if (words.empty()) {
        throw UsageError(i18n::Tr("cli", "missing COMMAND"));
    }
    const std::string& name = words[0];
    // These are tested before the table, so a command named help could not be reached.
    if (name == "--help" || name == "-h" || name == "help") {
        return Print(kUsage);
    }
    if (name == "--version") {
        return PrintVersion();
    }
    // The whole name has to match, case included, and abbreviations are not accepted: sor and Sort
    // are both unknown commands.
    for (const Entry& command : kCommands) {
        if (command.name != name) {
            continue;
        }
        const std::vector<std::string> rest(words.begin() + 1, words.end());
        // Asked before the command runs, so help needs no valid operands and no list is read for
        // it. Help wins over --version when both are given.
        if (AsksFor(rest, "--help") || AsksFor(rest, "-h")) {
            return Print(command.help);
        }
        if (AsksFor(rest, "--version")) {
            return PrintVersion();
        }
        return command.run(rest, settings);
    }
    // Options belong after the command: for '-z sort list' the first word is -z and the message
    // speaks of an option, not a command. An empty first word counts as an unknown command and
    // shows as ''.
    throw UsageError(i18n::Format(name.starts_with('-') ? i18n::Tr("cli", "unrecognized option %1")
                                                        : i18n::Tr("cli", "unknown command %1"),
                                  {Quote(name)}));
}

// Whatever a command printed must have reached standard output: a lost help text or dry run is
// a failure, not a success.
void CheckStandardOutput() {
    // fflush pushes out what is still buffered, so that a full disk shows here and not after the
    // status is settled. ferror finds a write that failed earlier, which a final flush that
    // succeeds would not tell.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // Taken before the calls to Tr and Format below, which may change errno.
        const std::string reason = i18n::ErrorText(errno);
        throw std::runtime_error(i18n::Format(i18n::Tr("cli", "cannot write %1: %2"),
                                              {i18n::Tr("cli", "standard output"), reason}));
    }
}

}  // namespace

// Runs the command line and returns the exit status for the process. argv holds the program's name
// first, so argc must be at least 1. The handlers for UsageError and ListFileError stand before
// the one for std::exception, which would take them first if they derive from it.
int Run(int argc, char** argv) {
    // Comes first because messages are translated where they are made: an error thrown in Dispatch
    // already carries its text in the chosen language.
    i18n::UseLanguage(i18n::LanguageOfLocale());
    try {
        // The one place the command line reads how wide its runs go.
        const Settings settings{.work = os::WorkOptionsFrom(std::getenv("VERZANO_WORKERS"))};
        // Without the program's name, 'verzano-cli sort list' becomes the words sort and list, and
        // a bare 'verzano-cli' an empty vector, which ends in the missing COMMAND message.
        const int status = Dispatch(std::vector<std::string>(argv + 1, argv + argc), settings);
        // Done only when the command returned. If output was lost, the exception replaces even a
        // status of 0, and the process ends with kExitUsage.
        CheckStandardOutput();
        return status;
    } catch (const UsageError& e) {
        std::fprintf(stderr, "verzano-cli: %s\n%s\n", e.what(),
                     i18n::Tr("cli", "Try 'verzano-cli --help' for more information.").c_str());
    } catch (const ListFileError& e) {
        std::fprintf(stderr, "verzano-cli: %s\n", Describe(e).c_str());
        // A line the output's encoding cannot hold is a failed line, not a bad argument.
        return e.kind == ListFileError::Kind::Unencodable ? kExitFailures : kExitUsage;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "verzano-cli: %s\n", e.what());
    }
    // Reached from the UsageError and std::exception handlers; the one for ListFileError returns
    // by itself. A command's std::runtime_error thus ends with this status too, so a command that
    // wants kExitFailures has to return it.
    return kExitUsage;
}

}  // namespace verzano::cli
