/*
 * Converts between calendar fields and a single count of seconds, and parses and prints that count
 * by pattern. Two day-number functions do the calendar work relative to 1970, and constants shift
 * their results to the year 1 origin. Parsing and formatting share one tokenizer, so both split a
 * pattern the same way. The current time comes from the system clock unless a process-wide
 * override is active.
 */
#include "platform/datetime/DateTime.h"

#include <chrono>
#include <ctime>
#include <vector>

#include "platform/EngineHooks.h"

namespace {

constexpr int64_t SECONDS_PER_DAY = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to round down: -1 lands
    // in era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year; the 153/5 slope reproduces the 31 and 30 day month pattern. 1
    // April has month index 1, giving 155 / 5 + 1 - 1 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int y;
    int m;
    int d;
};

// Inverse of DaysFromCivil, using the same eras and March-based years; a change to one has to be
// matched in the other.
constexpr Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. Day 1460 is the 29 February ending the
    // fourth year: 1459 / 365 gives 3, where the plain division would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month index from March, undoing the slope above: day 31 gives 157 / 153 = 1, which is April,
    // and the next line makes it day 1.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Works out to -719162, so subtracting it turns a 1970-based day number into one where 0001-01-01
// is 0.
constexpr int64_t EPOCH_DAY_OF_YEAR_ONE = DaysFromCivil(1, 1, 1);  // negative
constexpr int64_t UNIX_EPOCH_SECONDS = -EPOCH_DAY_OF_YEAR_ONE * SECONDS_PER_DAY;
// The last second of 9999-12-31. Stored values stay between 0 and this, which the field getters
// and the overflow checks rely on.
constexpr int64_t MAX_SECONDS = (DaysFromCivil(9999, 12, 31) - EPOCH_DAY_OF_YEAR_ONE) * SECONDS_PER_DAY + 86399;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

int64_t Clamp(int64_t s) { return s < 0 ? 0 : (s > MAX_SECONDS ? MAX_SECONDS : s); }

struct NowOverride {
    bool active = false;
    DateTime utc;
    int64_t offset = 0;
    bool hookRegistered = false;
};

NowOverride& Override() {
    static NowOverride o;
    return o;
}

struct Token {
    char letter = 0;  // 0 = literal text
    int count = 0;
    std::string literal;
};

// Splits a pattern into runs of pattern letters and literal text.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    auto addLiteral = [&](char c) {
        // Neighbouring literal characters, whether plain, quoted or escaped, collect in one token;
        // a new one starts only after a letter run.
        if (tokens.empty() || tokens.back().letter != 0) tokens.push_back(Token{});
        tokens.back().literal += c;
    };
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 't') {
            size_t j = i;
            while (j < pattern.size() && pattern[j] == c) ++j;
            // The run length is kept as the field width: "yyyyMMdd" gives y 4, M 2 and d 2.
            tokens.push_back(Token{c, static_cast<int>(j - i), {}});
            i = j;
        } else if (c == '\'' || c == '"') {
            size_t j = i + 1;
            while (j < pattern.size() && pattern[j] != c) addLiteral(pattern[j++]);
            // Steps over the closing quote; without one, the rest of the pattern has been taken as
            // literal text.
            i = j < pattern.size() ? j + 1 : j;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            addLiteral(pattern[i + 1]);
            i += 2;
        } else {
            addLiteral(c);
            ++i;
        }
    }
    return tokens;
}

// Pads with zeros up to the width but never cuts: 7 at width 2 gives "07", 2024 at width 3 stays
// "2024".
void AppendNumber(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

}  // namespace

DateTime DateTime::MaxValue() { return DateTime(MAX_SECONDS); }

std::optional<DateTime> DateTime::TryFromParts(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    // Runs after the month check, since DaysInMonth needs a valid month.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - EPOCH_DAY_OF_YEAR_ONE;
    return DateTime(days * SECONDS_PER_DAY + hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    return TryFromParts(year, month, day, hour, minute, second).value_or(DateTime());
}

DateTime DateTime::FromTotalSeconds(int64_t seconds) { return DateTime(Clamp(seconds)); }

DateTime DateTime::UtcNow() {
    NowOverride& o = Override();
    if (o.active) return o.utc;
    auto now = std::chrono::system_clock::now();
    int64_t unix = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    return FromUnixSeconds(unix);
}

DateTime DateTime::Now() {
    NowOverride& o = Override();
    if (o.active) return o.utc.AddSeconds(o.offset);
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // Adding the zone's offset makes the stored fields read as local wall time, so the result is
    // no longer a UTC instant.
    return FromUnixSeconds(static_cast<int64_t>(t) + local.tm_gmtoff);
}

void DateTime::SetNowForTests(std::optional<DateTime> utcNow, int64_t localOffsetSeconds) {
    NowOverride& o = Override();
    if (!o.hookRegistered) {
        o.hookRegistered = true;
        // Replacing the whole struct also clears hookRegistered, so the next override registers
        // its hook again.
        EngineHooks::AddResetHook([] { Override() = NowOverride{}; });
    }
    o.active = utcNow.has_value();
    o.utc = utcNow.value_or(DateTime());
    o.offset = localOffsetSeconds;
}

DateTime DateTime::FromUnixSeconds(int64_t unixSeconds) {
    // Compared against the limits before adding, so that extreme inputs clamp instead of
    // overflowing.
    if (unixSeconds > MAX_SECONDS - UNIX_EPOCH_SECONDS) return MaxValue();
    if (unixSeconds < -UNIX_EPOCH_SECONDS) return DateTime();
    return DateTime(unixSeconds + UNIX_EPOCH_SECONDS);
}

int64_t DateTime::ToUnixSeconds() const { return seconds_ - UNIX_EPOCH_SECONDS; }

DateTime DateTime::AddSeconds(int64_t seconds) const {
    // The remaining room is computed by subtraction, which cannot overflow because seconds_ is
    // within range; the sum might.
    if (seconds > 0 && seconds > MAX_SECONDS - seconds_) return MaxValue();
    if (seconds < 0 && seconds < -seconds_) return DateTime();
    return DateTime(seconds_ + seconds);
}

int DateTime::Year() const { return CivilFromDays(seconds_ / SECONDS_PER_DAY + EPOCH_DAY_OF_YEAR_ONE).y; }
int DateTime::Month() const { return CivilFromDays(seconds_ / SECONDS_PER_DAY + EPOCH_DAY_OF_YEAR_ONE).m; }
int DateTime::Day() const { return CivilFromDays(seconds_ / SECONDS_PER_DAY + EPOCH_DAY_OF_YEAR_ONE).d; }
int DateTime::Hour() const { return static_cast<int>(seconds_ % SECONDS_PER_DAY / 3600); }
int DateTime::Minute() const { return static_cast<int>(seconds_ % 3600 / 60); }
int DateTime::Second() const { return static_cast<int>(seconds_ % 60); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((seconds_ / SECONDS_PER_DAY + 1) % 7); }

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Fields absent from the pattern keep these values, so "HH:mm" on "09:30" gives 09:30 on
    // 0001-01-01.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int hour12 = -1;
    int pm = -1;
    size_t pos = 0;
    // Takes as many digits as it may, moving pos along; with too few it fails and leaves the
    // output untouched.
    auto readNumber = [&](int minDigits, int maxDigits, int& out) {
        int n = 0;
        int value = 0;
        while (n < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++n;
        }
        if (n < minDigits) return false;
        out = value;
        return true;
    };
    for (const Token& t : Tokenize(pattern)) {
        if (t.letter == 0) {
            // On text that ends early, substr returns a shorter piece and the comparison fails.
            // pos never passes the end here, so substr does not throw.
            if (text.substr(pos, t.literal.size()) != t.literal) return std::nullopt;
            pos += t.literal.size();
            continue;
        }
        // One letter reads 1-2 digits; two letters exactly 2; the year exactly its width.
        int minD = t.count == 1 ? 1 : t.count;
        // So "H:mm" accepts both "7:05" and "07:05", while "HH:mm" accepts only the second.
        int maxD = t.count == 1 ? 2 : t.count;
        bool ok = true;
        switch (t.letter) {
            case 'y':
                if (t.count < 3) return std::nullopt;  // two-digit years are ambiguous
                ok = readNumber(t.count, t.count, year);
                break;
            case 'M': ok = t.count <= 2 && readNumber(minD, maxD, month); break;
            case 'd': ok = t.count <= 2 && readNumber(minD, maxD, day); break;
            case 'H': ok = t.count <= 2 && readNumber(minD, maxD, hour); break;
            case 'h': ok = t.count <= 2 && readNumber(minD, maxD, hour12); break;
            case 'm': ok = t.count <= 2 && readNumber(minD, maxD, minute); break;
            case 's': ok = t.count <= 2 && readNumber(minD, maxD, second); break;
            case 't':
                // Upper case only, and two characters are read whatever the number of t letters.
                if (text.substr(pos, 2) == "AM")
                    pm = 0;
                else if (text.substr(pos, 2) == "PM")
                    pm = 1;
                else
                    ok = false;
                pos += 2;
                break;
        }
        if (!ok) return std::nullopt;
    }
    // Text left over after the last token is a mismatch.
    if (pos != text.size()) return std::nullopt;
    if (hour12 >= 0) {
        if (hour12 < 1 || hour12 > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. Without a marker the hour counts as
        // AM, and it replaces any 24-hour field read.
        hour = hour12 % 12 + (pm == 1 ? 12 : 0);
    }
    // The number reader checks digits only, so a month 13 or a 30 February is turned down here.
    return TryFromParts(year, month, day, hour, minute, second);
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string out;
    const Civil c = CivilFromDays(seconds_ / SECONDS_PER_DAY + EPOCH_DAY_OF_YEAR_ONE);
    const int h = Hour();
    for (const Token& t : Tokenize(pattern)) {
        // Longer runs add nothing: "MMMM" prints May as "05", not as a name.
        int width = t.count >= 2 ? 2 : 1;
        switch (t.letter) {
            case 0: out += t.literal; break;
            case 'y':
                // 2005 gives "5" for y and "05" for yy; from three letters on the full year is
                // printed, so yyyy shows year 33 as "0033".
                if (t.count <= 2)
                    AppendNumber(out, c.y % 100, t.count);
                else
                    AppendNumber(out, c.y, t.count);
                break;
            case 'M': AppendNumber(out, c.m, width); break;
            case 'd': AppendNumber(out, c.d, width); break;
            case 'H': AppendNumber(out, h, width); break;
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            case 'h': AppendNumber(out, h % 12 == 0 ? 12 : h % 12, width); break;
            case 'm': AppendNumber(out, Minute(), width); break;
            case 's': AppendNumber(out, Second(), width); break;
            case 't': out += t.count == 1 ? (h < 12 ? "A" : "P") : (h < 12 ? "AM" : "PM"); break;
        }
    }
    return out;
}

std::string DateTime::ToString() const { return Format("MM/dd/yyyy HH:mm:ss"); }
