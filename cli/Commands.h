#pragma once

#include "cli/ListFile.h"
#include "engine/FolderList.h"
#include "engine/ListCodec.h"
#include "platform/os/Width.h"

#include <string>
#include <vector>

namespace verzano::cli {

// Exit statuses of the front end.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailures = 1;  // the command ran, but some lines or folders failed
inline constexpr int kExitUsage = 2;     // bad arguments, or a file that cannot be read or written

// What the front end reads once from its environment and hands to every command.
struct Settings {
    // How wide runs over many folders go (VERZANO_WORKERS).
    os::WorkOptions work;
};

// Each command takes the words after its name and returns the exit status; it throws UsageError or
// std::runtime_error, with a message in the user's language, for the caller to report with
// kExitUsage.
int CreateCommand(const std::vector<std::string>& words, const Settings& settings);
int SortCommand(const std::vector<std::string>& words, const Settings& settings);
int NumberCommand(const std::vector<std::string>& words, const Settings& settings);
int JoinCommand(const std::vector<std::string>& words, const Settings& settings);
int CollectCommand(const std::vector<std::string>& words, const Settings& settings);
int ExpandCommand(const std::vector<std::string>& words, const Settings& settings);
int OutlineCommand(const std::vector<std::string>& words, const Settings& settings);
int CheckCommand(const std::vector<std::string>& words, const Settings& settings);
int UndoCommand(const std::vector<std::string>& words, const Settings& settings);

// The check's output for `list` against `destination`, as `check` and `create --dry-run` print it;
// with `mayBeMissing` a missing destination counts as an empty folder to be made.
int PrintCheck(const DecodedList& list, const std::string& destination, Records records,
               os::WorkOptions work, bool mayBeMissing = false);

// The whole front end: picks the language of messages from the locale, answers --help and
// --version, and dispatches argv[1] to its command.
int Run(int argc, char** argv);

}  // namespace verzano::cli
