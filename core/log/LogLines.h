#pragma once
// The collected lines of the in-game log: appended from any thread, each line whole,
// and read as one snapshot under the same lock. Only the newest maxLines are kept so
// that a long session cannot grow the log (and the overlay's label) without bound.
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

class LogLines {
public:
    static constexpr size_t DEFAULT_MAX_LINES = 500;

    explicit LogLines(size_t maxLines = DEFAULT_MAX_LINES) : maxLines_(maxLines ? maxLines : 1) {}

    void Append(std::string line);
    // Every kept line followed by a line break, oldest first.
    std::string Snapshot() const;
    std::vector<std::string> Lines() const;
    size_t Count() const;
    // Lines dropped from the front to keep the bound.
    size_t Dropped() const;
    size_t MaxLines() const { return maxLines_; }

private:
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    size_t maxLines_;
    size_t dropped_ = 0;
};
