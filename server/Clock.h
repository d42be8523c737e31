#pragma once
// The server clock: real UTC time, or a time fixed or shifted by the test hooks.
#include <mutex>
#include <optional>
#include <string>

class Clock {
public:
    long long Now() const;  // epoch seconds
    std::string NowText() const { return Format(Now()); }

    void SetFixed(long long epochSeconds);
    void SetOffset(long long seconds);
    void SetReal();

    // "yyyy-MM-dd HH:mm:ss" in UTC, and back (none for a malformed text).
    static std::string Format(long long epochSeconds);
    static std::optional<long long> Parse(const std::string& text);

private:
    mutable std::mutex mutex_;
    std::optional<long long> fixed_;
    long long offset_ = 0;
};
