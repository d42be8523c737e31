/*
 * Gives the time in epoch seconds, either a fixed value or the system clock plus an offset, and
 * converts such seconds to and from UTC text. One mutex guards both settings; the conversions
 * touch no shared state.
 */
#include "Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

long long Clock::Now() const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (fixed_) return *fixed_;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count() + offset_;
}

void Clock::SetFixed(long long epochSeconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    fixed_ = epochSeconds;
}

void Clock::SetOffset(long long seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Now tests the fixed time first, so one left in place would hide the offset.
    fixed_.reset();
    offset_ = seconds;
}

void Clock::SetReal() { SetOffset(0); }

std::string Clock::Format(long long epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

std::optional<long long> Clock::Parse(const std::string& text) {
    std::tm tm{};
    int consumed = 0;
    // %n is not counted among the 6 and stores the characters read, so trailing text is refused:
    // "2024-01-02 03:04:05Z" consumes 19 of 20.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(text.size()))
        return std::nullopt;
    // tm counts years from 1900 and months from 0: 2024-03 becomes 124 and 2.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return static_cast<long long>(timegm(&tm));
}
