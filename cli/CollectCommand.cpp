// The folder name collection of a folder on disk.
#include "Arguments.h"
#include "CliHost.h"
#include "CollectFolderNames.h"
#include "Commands.h"
#include "ListFile.h"

#include "rtl/FullPath.h"

#include <sys/stat.h>

namespace verzano::cli {

int CollectCommand(const std::vector<std::string>& words) {
    std::vector<std::string> rest = words;
    const OutputOptions output = OutputOptions::Take(rest);
    const Arguments args = Arguments::Parse(rest, {}, true, 1);
    // The folder browser gives absolute paths; so does this, for the names to lose it as a prefix.
    const std::string folder = rtl::ExpandFileName(args.positional[0]);
    struct stat st {};
    if (folder.empty() || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        throw UsageError("not a folder: " + args.positional[0]);
    }
    CliHost host(folder, {}, false);
    components::TSearchDir searchDir(nullptr);
    SortedList listBox;
    const SearchDir1Handler handler(searchDir, listBox);
    FolderList lines;
    CollectFolderNames(lines, listBox, searchDir, host);
    WriteList(lines, true, output.Apply(ListFormat{}), args.output);
    return searchDir.UnlistedDirs().empty() ? kExitOk : kExitFailures;
}

}  // namespace verzano::cli
