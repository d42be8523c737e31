#pragma once
// A calendar date and time without zone, in whole seconds since 0001-01-01 00:00:00.
// The default value (MinValue) means "unset". Parsing and formatting are
// culture-neutral and use fixed patterns made of yyyy MM dd HH hh mm ss tt and
// literal characters (any other character, "\n" included; 'quoted' text is literal).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DateTime {
public:
    constexpr DateTime() = default;

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();  // 9999-12-31 23:59:59
    bool IsMin() const { return seconds_ == 0; }

    // Invalid parts (month 13, 2023-02-30, hour 24...) give no value.
    static std::optional<DateTime> TryFromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0);
    // As TryFromParts; invalid parts give MinValue.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTotalSeconds(int64_t seconds);  // clamped into [Min, Max]

    static DateTime UtcNow();
    static DateTime Now();  // local time of the machine
    // Tests: fixes UtcNow; Now is it plus localOffsetSeconds. nullopt restores the clock.
    static void SetNowForTests(std::optional<DateTime> utcNow, int64_t localOffsetSeconds = 0);

    static DateTime FromUnixSeconds(int64_t unixSeconds);
    int64_t ToUnixSeconds() const;

    int64_t TotalSeconds() const { return seconds_; }
    DateTime AddSeconds(int64_t seconds) const;  // clamped into [Min, Max]
    DateTime AddDays(int64_t days) const { return AddSeconds(days * 86400); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday

    // Strict: the whole text must match; fields have exactly their digit count.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    std::string Format(std::string_view pattern) const;
    // The invariant default text form: "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;

    // Difference in whole seconds.
    int64_t operator-(const DateTime& other) const { return seconds_ - other.seconds_; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(int64_t s) : seconds_(s) {}
    int64_t seconds_ = 0;
};
