// The plainest creation run there is, to time against: mkdir(2) for each line of a list, one
// after another, parents listed before the folders beneath them. Exit 1 when a mkdir failed.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIST (in the folder to make it in)\n", argv[0]);
        return 2;
    }
    std::ifstream list(argv[1]);
    int failed = 0;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && ::mkdir(line.c_str(), 0777) != 0 && errno != EEXIST) {
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
