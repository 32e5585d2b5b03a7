#include "CollectFolderNames.h"

#include "Messages.h"
#include "rtl/Strings.h"

namespace verzano {

namespace {
constexpr std::size_t kListedFolders = 10;
}

void CollectFolderNames(FolderList& lines, SortedList& listBox, components::TSearchDir& searchDir,
                        Host& host) {
    const std::string base = host.BrowseForFolder(kCollectBrowseTitle);
    if (base.empty()) {
        return;
    }
    searchDir.SetBaseDir(base);
    listBox.Clear();
    searchDir.Search();
    for (int i = 0; i < listBox.Count(); ++i) {
        if (!listBox.ItemIsEmpty(i)) {
            lines.Append(listBox.Item(i));
        }
    }
    if (!searchDir.UnlistedDirs().empty()) {
        host.ShowMessage(UnlistedReport(searchDir.UnlistedDirs()));
    }
}

void SearchDir1Find(SortedList& listBox, const std::string& baseDir, const std::string& name) {
    listBox.Add(rtl::StringReplace(name, baseDir, ""));
}

std::string UnlistedReport(const std::vector<std::string>& folders) {
    std::string text = i18n::Format(i18n::Tr("engine", "Folders that could not be listed: %1"),
                                    {std::to_string(folders.size())});
    text += "\n";
    for (std::size_t k = 0; k < folders.size() && k < kListedFolders; ++k) {
        text += "\n" + folders[k];
    }
    if (folders.size() > kListedFolders) {
        text += "\n" + i18n::Format(i18n::Tr("engine", "and %1 more"),
                                    {std::to_string(folders.size() - kListedFolders)});
    }
    return text;
}

SearchDir1Handler::SearchDir1Handler(components::TSearchDir& searchDir, SortedList& listBox)
    : searchDir_(searchDir), listBox_(listBox) {
    searchDir_.SetOnFind(
        components::TSearchDirEvent::Bind<&SearchDir1Handler::SearchDir1Find>(this));
}

SearchDir1Handler::~SearchDir1Handler() {
    searchDir_.SetOnFind({});
}

void SearchDir1Handler::SearchDir1Find(classes::TObject*, const std::string& Name,
                                       const components::TSearchFileData&, bool&, bool&) {
    verzano::SearchDir1Find(listBox_, searchDir_.BaseDir(), Name);
}

}  // namespace verzano
