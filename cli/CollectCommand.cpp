// The folder name collection of a folder on disk.
#include "cli/Arguments.h"
#include "cli/CliHost.h"
#include "cli/Commands.h"
#include "cli/ListFile.h"
#include "cli/Quote.h"
#include "engine/CollectFolderNames.h"
#include "i18n/Messages.h"

#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/FullPath.h"

#include <cerrno>
#include <charconv>

namespace verzano::cli {

namespace {

// The names as paths relative to the folder, like find's: without the separator in front that
// the window's collection keeps.
FolderList Relative(const FolderList& names) {
    FolderList relative;
    relative.Reserve(static_cast<std::size_t>(names.Count()), names.TextBytes());
    for (int i = 0; i < names.Count(); ++i) {
        const std::string_view name = names.Line(i);
        relative.Append(name.starts_with('/') ? name.substr(1) : name);
    }
    return relative;
}

CollectOptions OptionsOf(const Arguments& args) {
    CollectOptions options;
    options.noHidden = args.Has("--no-hidden");
    options.excludes = args.Values("--exclude");
    if (const std::string depth = args.Value("--max-depth"); !depth.empty()) {
        const auto [end, error] =
            std::from_chars(depth.data(), depth.data() + depth.size(), options.maxDepth);
        if (error != std::errc() || end != depth.data() + depth.size() || options.maxDepth < 0) {
            throw UsageError(i18n::Format(
                i18n::Tr("cli", "--max-depth takes a number of levels, not %1"), {Quote(depth)}));
        }
    }
    return options;
}

}  // namespace

int CollectCommand(const std::vector<std::string>& words, const Settings& settings) {
    Syntax syntax{.flags = {"--no-hidden"}, .valued = kOutputOptions, .operands = {"DIR"}};
    syntax.valued.insert({"--max-depth", "--exclude"});
    const Arguments args = Arguments::Parse(words, WithNullOption(syntax));
    const Records records = RecordsOf(args);
    CollectOptions options = OptionsOf(args);
    options.nulSeparated = records == Records::Nul;
    const std::string& given = args.positional[0];
    // The folder browser gives absolute paths; so does this, for the names to lose it as a prefix.
    const std::string folder = rtl::ExpandFileName(given);
    const std::uint32_t attributes = rtl::GetFileAttributes(folder);
    // The attributes' failure leaves the system's reason in errno.
    const int error = folder.empty()                               ? ENOENT
                      : attributes == rtl::INVALID_FILE_ATTRIBUTES ? errno
                      : !(attributes & rtl::faDirectory)           ? ENOTDIR
                                                                   : 0;
    if (error != 0) {
        throw std::runtime_error(i18n::Format(i18n::Tr("cli", "cannot open %1: %2"),
                                              {Quote(given), i18n::ErrorText(error)}));
    }
    CliHost host(folder, {}, false);
    components::TSearchDir searchDir(nullptr);
    searchDir.SetWork(settings.work);
    SortedList listBox;
    FolderList lines;
    const bool complete = CollectFolderNames(lines, listBox, searchDir, host, options);
    WriteList(Relative(lines), true, OutputOptions::From(args).Apply(ListFormat{}),
              args.Value("-o"), records);
    return complete ? kExitOk : kExitFailures;
}

}  // namespace verzano::cli
