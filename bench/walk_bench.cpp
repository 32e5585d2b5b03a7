// Whole-process runs of the directory search for bench/search.sh, one line per report in the
// manner of `find -printf '%T@ %s %p\n'` (last write time, size, path), so that both sides read
// the same metadata and write the same amount.
//
//   walk_bench dirs DIR         TSearchDir from DIR: every folder, its record filled
//   walk_bench files DIR MASK   TSearchFile, recursive, from DIR: every entry matching MASK
//   walk_bench asking DIR MASK  the same with an OnFindDir handler that changes no answer
#include "components/SearchFile.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using components::TSearchFileData;

class Printer {
  public:
    Printer() { std::setvbuf(stdout, buffer_, _IOFBF, sizeof buffer_); }
    // The buffer goes with the printer: what is left in it must be written before.
    ~Printer() { std::fflush(stdout); }
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    void Print(const std::string& name, const TSearchFileData& data) {
        char line[64];
        char* end = std::to_chars(line, line + sizeof line, data.LastWriteTime).ptr;
        *end++ = ' ';
        end = std::to_chars(end, line + sizeof line, data.Size).ptr;
        *end++ = ' ';
        std::fwrite(line, 1, static_cast<std::size_t>(end - line), stdout);
        std::fwrite(name.data(), 1, name.size(), stdout);
        std::fputc('\n', stdout);
    }

    void Folder(classes::TObject*, const std::string& name, const TSearchFileData& data, bool&,
                bool&) {
        Print(name, data);
    }

    void File(classes::TObject*, const std::string& name, const TSearchFileData& data, bool&) {
        Print(name, data);
    }

    void Asked(classes::TObject*, const std::string&, const TSearchFileData&, bool&, bool&) {}

  private:
    char buffer_[1 << 16];
};

int Usage() {
    std::fputs("usage: walk_bench dirs DIR | walk_bench files|asking DIR MASK\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Printer printer;
    if (argc == 3 && std::strcmp(argv[1], "dirs") == 0) {
        components::TSearchDir walker(nullptr);
        walker.SetBaseDir(argv[2]);
        walker.SetOnFind(components::TSearchDirEvent::Bind<&Printer::Folder>(&printer));
        return walker.Search() ? 0 : 1;
    }
    const bool asking = argc == 4 && std::strcmp(argv[1], "asking") == 0;
    if (argc == 4 && (std::strcmp(argv[1], "files") == 0 || asking)) {
        components::TSearchFile finder(nullptr);
        finder.SetDirectory(argv[2]);
        finder.SetSearchName(argv[3]);
        finder.SetRecursive(true);
        finder.SetOnFind(components::TFindFileEvent::Bind<&Printer::File>(&printer));
        if (asking) {
            finder.SetOnFindDir(components::TFindDirEvent::Bind<&Printer::Asked>(&printer));
        }
        return finder.Search() ? 0 : 1;
    }
    return Usage();
}
