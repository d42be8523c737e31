/*
 * A listener registered at construction appends to a vector under a mutex, and reads work on a
 * copy taken under the same mutex, so a test may query while other threads log. The listener holds
 * `this`, so a capture has to stay where it was built until its destructor unregisters it. The
 * folder helper is independent of the log.
 */
#pragma once
// Test helpers: collects log lines while alive, and a scratch folder removed at the end.
#include <stdlib.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/log/Log.h"

struct CapturedLine {
    LogLevel level;
    std::string message;
    std::string detail;
};

class LogCapture {
public:
    LogCapture() {
        id_ = Log::AddListener([this](LogLevel level, const std::string& m, const std::string& d) {
            std::lock_guard lock(mutex_);
            lines_.push_back({level, m, d});
        });
    }
    ~LogCapture() { Log::RemoveListener(id_); }

    std::vector<CapturedLine> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Lines at `level` whose message contains `part`.
    int Count(LogLevel level, const std::string& part = "") {
        int n = 0;
        // `part` is searched in the detail too, and the default empty `part` counts every line of
        // the level.
        for (const auto& l : Lines())
            if (l.level == level && (l.message + " " + l.detail).find(part) != std::string::npos) ++n;
        return n;
    }

private:
    int id_ = 0;
    std::mutex mutex_;
    std::vector<CapturedLine> lines_;
};

class ScratchDir {
public:
    ScratchDir() {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array.
        char tmpl[] = "/tmp/kestrivon-test-XXXXXX";
        path_ = mkdtemp(tmpl);
    }
    ~ScratchDir() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& rel) const { return (path_ / rel).string(); }

private:
    std::filesystem::path path_;
};
