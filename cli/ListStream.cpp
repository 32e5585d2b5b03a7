/*
 * Writes a list while it is being produced: `produce` pushes lines into a sink, which encodes or
 * NUL-terminates them and passes the bytes to standard output or a FileWriter. A failed write
 * throws from inside the sink and so ends the production too. Commit comes last, after the final
 * bytes.
 */
#include "cli/ListStream.h"

#include "platform/os/FileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace verzano::cli {

namespace {

// A block goes out once it reaches this size, so it can exceed it by part of a line.
constexpr std::size_t kWriteBlock = 1 << 16;

[[noreturn]] void CannotWrite(const std::string& path, int error) {
    throw ListFileError(ListFileError::Kind::CannotWrite, path, std::strerror(error), 0,
                        ListEncoding::Utf8, error);
}

}  // namespace

void StreamList(const std::function<void(const LineSink&)>& produce, bool finalBreak,
                ListFormat format, const std::string& path, Records records) {
    const bool toStandardOutput = path.empty() || path == "-";
    const std::string name = toStandardOutput ? "-" : path;
    os::FileWriter file;
    std::error_code error;
    if (!toStandardOutput && !file.Open(path, &error)) {
        CannotWrite(name, error.value());
    }
    const LineSink out = [&](std::string_view bytes) {
        if (toStandardOutput) {
            if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
                CannotWrite(name, errno);
            }
        } else if (!file.Write(bytes, &error)) {
            CannotWrite(name, error.value());
        }
    };
    if (records == Records::Nul) {
        std::string block;
        produce([&](std::string_view line) {
            block.append(line).push_back('\0');
            if (block.size() >= kWriteBlock) {
                out(block);
                block.clear();
            }
        });
        if (!block.empty()) {
            out(block);
        }
    } else {
        try {
            ListEncoder encoder(format, out);
            produce([&encoder](std::string_view line) { encoder.Add(line); });
            encoder.Finish(finalBreak);
        } catch (const ListFileError& failure) {
            // Write failures thrown by `out` pass through here too and already carry the right
            // name.
            if (failure.kind != ListFileError::Kind::Unencodable) {
                throw;
            }
            // The encoder is given only the format and the sink, so the output's name is filled in
            // here.
            throw ListFileError(failure.kind, name, {}, failure.line, failure.encoding);
        }
    }
    // Not reached when something above throws, which leaves the file uncommitted.
    if (toStandardOutput ? std::fflush(stdout) != 0 : !file.Commit(&error)) {
        CannotWrite(name, toStandardOutput ? errno : error.value());
    }
}

}  // namespace verzano::cli
