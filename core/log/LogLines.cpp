/*
 * Keeps a bounded queue of lines behind one mutex. The readers return copies, so a caller holds
 * nothing of the queue once the lock is released.
 */
#include "core/log/LogLines.h"

void LogLines::Append(std::string line) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(std::move(line));
    // With maxLines_ 500, the 501st line pushes out the oldest and dropped_ becomes 1.
    while (lines_.size() > maxLines_) {
        lines_.pop_front();
        ++dropped_;
    }
}

std::string LogLines::Snapshot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t size = 0;
    // The extra one is the line break.
    for (const std::string& line : lines_) size += line.size() + 1;
    std::string out;
    out.reserve(size);
    for (const std::string& line : lines_) {
        out += line;
        out += '\n';
    }
    return out;
}

std::vector<std::string> LogLines::Lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

size_t LogLines::Count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_.size();
}

size_t LogLines::Dropped() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return dropped_;
}
