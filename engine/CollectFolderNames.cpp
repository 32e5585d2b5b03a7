/*
 * Lets the user pick a folder, walks the tree beneath it and appends the names found to a list.
 * The walker calls SearchDir1Find for each folder; that handler drops, records as unholdable, or
 * adds the name to the sorted list box, and tells the walker through IgnoreSubDir whether to go
 * deeper. Only after the walk are the non-empty names copied from the list box to the caller's
 * lines, so they arrive in the box's order. Folders left out for their names and folders that
 * could not be listed are then reported together in one message.
 */
#include "engine/CollectFolderNames.h"

#include "engine/ExcludePattern.h"
#include "i18n/Messages.h"
#include "platform/rtl/FullPath.h"
#include "platform/rtl/Strings.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstdio>

namespace verzano {

namespace {

constexpr std::size_t kListedFolders = 10;

bool IsUtf8(std::string_view name) {
    return QByteArrayView(name.data(), static_cast<qsizetype>(name.size())).isValidUtf8();
}

// The walker's handler for one collection: bound while it lives.
class SearchDir1Handler {
  public:
    SearchDir1Handler(components::TSearchDir& searchDir, SortedList& listBox,
                      const CollectOptions& options)
        : searchDir_(searchDir), listBox_(listBox), options_(options) {
        searchDir_.SetOnFind(
            components::TSearchDirEvent::Bind<&SearchDir1Handler::SearchDir1Find>(this));
    }
    ~SearchDir1Handler() { searchDir_.SetOnFind({}); }
    // The walker holds a callback bound to this object's address, so a copy would leave the
    // binding pointing at the first object, and either destructor would unassign it.
    SearchDir1Handler(const SearchDir1Handler&) = delete;
    SearchDir1Handler& operator=(const SearchDir1Handler&) = delete;

    const std::vector<std::string>& Unholdable() const { return unholdable_; }

  private:
    void SearchDir1Find(classes::TObject*, const std::string& Name,
                        const components::TSearchFileData& Data, bool& IgnoreSubDir, bool&) {
        // Read from the walker at each call, so the base must be set before the search starts.
        const std::string& base = searchDir_.BaseDir();
        // The base's own name is taken off every name; only the names below it go in the list.
        if (Name == base) {
            listBox_.Add("");
            return;
        }
        const std::string relative = rtl::StringReplace(Name, base, "");
        // Exclusion is tested before the name itself, so a folder the user left out is not
        // reported as unholdable. Patterns expect a path without a leading separator: "/A/a1" is
        // passed as "A/a1".
        if (LeftOut(Data.FileName, relative.starts_with('/') ? relative.substr(1) : relative)) {
            IgnoreSubDir = true;
            return;
        }
        // The full name is recorded, not the relative one, because the report is read on its own.
        // Skipping the subfolders keeps one bad name from being reported again for each folder
        // beneath it.
        if (options_.nulSeparated ? !IsUtf8(Data.FileName) : !ListCanHold(Data.FileName)) {
            unholdable_.push_back(Name);
            IgnoreSubDir = true;
            return;
        }
        if (options_.maxDepth >= 0) {
            // "/A/B" is two levels down; beneath the root the names have no leading separator.
            const auto depth = std::count(relative.begin(), relative.end(), '/') +
                               (relative.starts_with('/') ? 0 : 1);
            if (depth > options_.maxDepth) {
                IgnoreSubDir = true;
                return;
            }
            // A folder on the last allowed level is still listed, but not entered. With maxDepth
            // 2, "/A/B" has depth 2 and is added, while "/A/B/C" is not visited. With maxDepth 0
            // the folders directly beneath the base have depth 1 and are turned away above.
            IgnoreSubDir = depth == options_.maxDepth;
        }
        listBox_.Add(relative);
    }

    bool LeftOut(const std::string& name, const std::string& path) const {
        if (options_.noHidden && name.starts_with('.')) {
            return true;
        }
        return std::any_of(options_.excludes.begin(), options_.excludes.end(),
                           [&](const std::string& glob) { return ExcludeMatches(glob, path); });
    }

    components::TSearchDir& searchDir_;
    SortedList& listBox_;
    const CollectOptions& options_;
    std::vector<std::string> unholdable_;
};

// `path` with control characters and bytes that are not UTF-8 shown as \xNN.
std::string Shown(std::string_view path) {
    std::string shown;
    std::size_t i = 0;
    while (i < path.size()) {
        const auto lead = static_cast<unsigned char>(path[i]);
        // The lead byte tells how long the character claims to be; 0 marks a byte that cannot
        // start one. Qt then checks the whole sequence.
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        const bool valid =
            length > 0 && i + length <= path.size() &&
            QByteArrayView(path.data() + i, static_cast<qsizetype>(length)).isValidUtf8();
        if (!valid || lead < 0x20 || lead == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", lead);
            shown += escaped;
            // Only one byte is passed over, so reading resumes at the very next one. The bytes E3
            // 81 41 come out as \xE3\x81A: the broken start is escaped byte by byte and the letter
            // survives.
            ++i;
            continue;
        }
        shown.append(path.substr(i, length));
        i += length;
    }
    return shown;
}

std::string Report(const std::string& headline, const std::vector<std::string>& folders) {
    std::string text = headline + "\n";
    // With twelve folders, ten are shown and the last line says 2 more.
    for (std::size_t k = 0; k < folders.size() && k < kListedFolders; ++k) {
        text.append("\n").append(Shown(folders[k]));
    }
    if (folders.size() > kListedFolders) {
        text.append("\n").append(i18n::Format(i18n::Tr("engine", "and %1 more"),
                                              {std::to_string(folders.size() - kListedFolders)}));
    }
    return text;
}

}  // namespace

bool CollectFolderNames(FolderList& lines, SortedList& listBox, components::TSearchDir& searchDir,
                        Host& host, const CollectOptions& options) {
    const std::string picked = host.BrowseForFolder(kCollectBrowseTitle);
    if (picked.empty()) {
        // A cancelled browser counts as success: nothing was left out.
        return true;
    }
    searchDir.SetBaseDir(rtl::ExpandFileName(picked));
    listBox.Clear();
    std::vector<std::string> unholdable;
    {
        const SearchDir1Handler handler(searchDir, listBox, options);
        searchDir.Search();
        // Copied out because the names belong to the handler, which ends with this block and
        // unassigns OnFind.
        unholdable = handler.Unholdable();
    }
    std::string item;
    for (int i = 0; i < listBox.Count(); ++i) {
        // The base folder itself was added as an empty name; it stays in the list box but does not
        // become a line.
        if (!listBox.ItemIsEmpty(i)) {
            listBox.ItemInto(i, item);
            lines.Append(item);
        }
    }
    std::string message;
    if (!unholdable.empty()) {
        message = UnholdableReport(unholdable);
    }
    if (!searchDir.UnlistedDirs().empty()) {
        message.append(message.empty() ? "" : "\n\n")
            .append(UnlistedReport(searchDir.UnlistedDirs()));
    }
    if (!message.empty()) {
        host.ShowMessage(message);
    }
    return message.empty();
}

bool ListCanHold(std::string_view name) {
    return name.find_first_of("\n\r\\") == std::string_view::npos && IsUtf8(name);
}

std::string UnlistedReport(const std::vector<std::string>& folders) {
    return Report(i18n::Format(i18n::Tr("engine", "Folders that could not be listed: %1"),
                               {std::to_string(folders.size())}),
                  folders);
}

std::string UnholdableReport(const std::vector<std::string>& folders) {
    return Report(i18n::Format(i18n::Tr("engine",
                                        "Folders whose names a list cannot hold, left "
                                        "out with the folders beneath them: %1"),
                               {std::to_string(folders.size())}),
                  folders);
}

}  // namespace verzano
