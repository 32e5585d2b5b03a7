#pragma once
// Handlers that record what the search components report, and steer them.

#include "components/SearchFile.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace verzano::test {

struct Report {
    std::string name;
    components::TSearchFileData data;
};

// The walker's handler: records every report; sets IgnoreSubDir for the names in `ignore`, stops
// at `stopAt` or at report number `stopAfter`, and runs `during` inside each report.
struct DirRecorder {
    std::vector<Report> reports;
    std::set<std::string> ignore;
    std::string stopAt;
    std::size_t stopAfter = 0;
    std::function<void(const std::string&)> during;

    void Find(classes::TObject*, const std::string& Name, const components::TSearchFileData& Data,
              bool& IgnoreSubDir, bool& Continue) {
        reports.push_back({Name, Data});
        IgnoreSubDir = ignore.count(Name) > 0;
        if (Name == stopAt || reports.size() == stopAfter) {
            Continue = false;
        }
        if (during) {
            during(Name);
        }
    }
    void Bind(components::TSearchDir& walker) {
        walker.SetOnFind(components::TSearchDirEvent::Bind<&DirRecorder::Find>(this));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Report& r : reports) {
            names.push_back(r.name);
        }
        return names;
    }
};

// The reported paths below `base` grouped by level (level 0 is the base itself, reported as
// `base`), as sets, since the order within a level is the file system's. Empty when a report
// comes at a shallower level than the one before it.
std::vector<std::set<std::string>> ByLevel(const std::vector<std::string>& names,
                                           const std::string& base);

// An exit status for a check run in a child process: 0 when `failure` is empty, else 1 with the
// failure written to standard error for the test log.
int Failed(const std::string& failure);

}  // namespace verzano::test
