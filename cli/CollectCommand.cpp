// The folder name collection of a folder on disk.
#include "Arguments.h"
#include "CliHost.h"
#include "CollectFolderNames.h"
#include "Commands.h"
#include "ListFile.h"

#include "rtl/FileAttributes.h"
#include "rtl/FullPath.h"

namespace verzano::cli {

int CollectCommand(const std::vector<std::string>& words) {
    const Arguments args = Arguments::Parse(words, {}, true, 1);
    // The folder browser gives absolute paths; so does this, for the names to lose it as a prefix.
    const std::string folder = rtl::ExpandFileName(args.positional[0]);
    const std::uint32_t attributes = rtl::GetFileAttributes(folder);
    if (folder.empty() || attributes == rtl::INVALID_FILE_ATTRIBUTES ||
        !(attributes & rtl::faDirectory)) {
        throw UsageError("not a folder: " + args.positional[0]);
    }
    CliHost host(folder, {}, false);
    components::TSearchDir searchDir(nullptr);
    SortedList listBox;
    FolderList lines;
    const bool complete = CollectFolderNames(lines, listBox, searchDir, host);
    WriteList(lines, "\n", true, args.output);
    return complete ? kExitOk : kExitFailures;
}

}  // namespace verzano::cli
