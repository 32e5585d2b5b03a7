// Where the journals of creation runs live, and how many of them are kept.
#include "engine/RunJournal.h"

#include "platform/os/SyncedFile.h"

#include <QDir>
#include <QStandardPaths>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace verzano {

namespace fs = std::filesystem;

namespace {

std::string StateHome() {
    // A relative path in the variable is invalid by the XDG rules and is passed over.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') {
        return state;
    }
    return QDir::homePath().toStdString() + "/.local/state";
}

bool Move(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error.value() == EXDEV) {
        error.clear();
        if (fs::copy_file(from, to, error)) {
            fs::remove(from, error);
        }
    }
    return !error;
}

// Journals of earlier versions lay in the data folder; their numbers are kept where they are free.
void MoveOldJournals(const std::string& from, const std::string& to) {
    std::error_code error;
    if (!fs::is_directory(from, error) || !os::MakePrivateFolder(to)) {
        return;
    }
    for (const int number : JournalNumbers(from)) {
        int target = number;
        if (fs::exists(JournalPath(to, target), error)) {
            const std::vector<int> taken = JournalNumbers(to);
            target = taken.back() + 1;
        }
        if (Move(JournalPath(from, number), JournalPath(to, target)) &&
            fs::exists(UndoneMarkPath(from, number), error)) {
            Move(UndoneMarkPath(from, number), UndoneMarkPath(to, target));
        }
    }
    // Only folders left empty go.
    fs::remove(from, error);
    fs::remove(fs::path(from).parent_path(), error);
}

}  // namespace

std::string JournalFolder() {
    const std::string folder = StateHome() + "/verzano";
    MoveOldJournals(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
            "/Verzano/runs",
        folder);
    return folder;
}

void PruneJournals(const std::string& folder, int keepRuns, int keepDays) {
    const std::vector<int> numbers = JournalNumbers(folder);
    if (numbers.size() <= static_cast<std::size_t>(keepRuns)) {
        return;
    }
    const auto cutoff = fs::file_time_type::clock::now() - std::chrono::days(keepDays);
    for (std::size_t k = 0; k + static_cast<std::size_t>(keepRuns) < numbers.size(); ++k) {
        const std::string path = JournalPath(folder, numbers[k]);
        std::error_code error;
        const fs::file_time_type written = fs::last_write_time(path, error);
        if (!error && written < cutoff && fs::remove(path, error)) {
            fs::remove(UndoneMarkPath(folder, numbers[k]), error);
        }
    }
}

}  // namespace verzano
