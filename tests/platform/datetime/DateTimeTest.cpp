/*
 * Pins down calendar arithmetic, strict parsing and pattern formatting of DateTime at whole-second
 * precision. Most checks format a result back with the SERVER pattern, so one expected string
 * covers all six parts of a date at once. The current time is static state that a test can fix,
 * and the test that does so gives the real clock back before it ends.
 */
#include "platform/datetime/DateTime.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* SERVER = "yyyy-MM-dd HH:mm:ss";

TEST(DateTimeTest, MinValueIsYearOneAndMeansUnset) {
    DateTime unset;
    EXPECT_TRUE(unset.IsMin());
    EXPECT_EQ(unset, DateTime::MinValue());
    EXPECT_EQ(unset.Format(SERVER), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MaxValue().Format(SERVER), "9999-12-31 23:59:59");
    // Arithmetic saturates at both ends of the range rather than wrapping or failing.
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
}

TEST(DateTimeTest, ParseExactIsStrict) {
    struct Case {
        const char* text;
        const char* pattern;
        bool ok;
        const char* back;  // formatted with the server pattern
    };
    // Accepted rows cover leap days, including 2000, which is divisible by 400, and patterns with
    // other orders, a line break or no separators. Refused rows cover days missing from the
    // calendar, such as 29 February 1900, parts just out of range, missing leading zeros, stray
    // spaces and a text in another pattern's order.
    const Case cases[] = {
        {"2017-06-28 23:59:59", SERVER, true, "2017-06-28 23:59:59"},
        {"2024-02-29 00:00:00", SERVER, true, "2024-02-29 00:00:00"},
        {"2000-02-29 12:00:00", SERVER, true, "2000-02-29 12:00:00"},
        {"0001-01-01 00:00:00", SERVER, true, "0001-01-01 00:00:00"},
        {"23:59:59 28/06/2017", "HH:mm:ss dd/MM/yyyy", true, "2017-06-28 23:59:59"},
        {"23:59:59\n28/06/2017", "HH:mm:ss\ndd/MM/yyyy", true, "2017-06-28 23:59:59"},
        {"20170628-235959", "yyyyMMdd-HHmmss", true, "2017-06-28 23:59:59"},
        {"2023-02-30 00:00:00", SERVER, false, ""},
        {"2023-02-29 00:00:00", SERVER, false, ""},
        {"1900-02-29 00:00:00", SERVER, false, ""},
        {"2023-04-31 00:00:00", SERVER, false, ""},
        {"2023-13-01 00:00:00", SERVER, false, ""},
        {"2023-00-10 00:00:00", SERVER, false, ""},
        {"0000-01-01 00:00:00", SERVER, false, ""},
        {"2023-01-01 24:00:00", SERVER, false, ""},
        {"2023-01-01 23:60:00", SERVER, false, ""},
        {"2023-01-01 23:59:60", SERVER, false, ""},
        {"2023-1-01 00:00:00", SERVER, false, ""},
        {"23-01-01 00:00:00", SERVER, false, ""},
        {" 2023-01-01 00:00:00", SERVER, false, ""},
        {"2023-01-01 00:00:00 ", SERVER, false, ""},
        {"2023-01-01T00:00:00", SERVER, false, ""},
        {"2023-01-01 00:00", SERVER, false, ""},
        {"2023-01-01 00:00:0x", SERVER, false, ""},
        {"", SERVER, false, ""},
        {"2023-01-01 00:00:00", "HH:mm:ss dd/MM/yyyy", false, ""},
    };
    for (const Case& c : cases) {
        auto parsed = DateTime::ParseExact(c.text, c.pattern);
        // The message names text and pattern because a failing row is otherwise hard to find.
        // Stopping here also keeps the dereference below from touching an empty result.
        ASSERT_EQ(parsed.has_value(), c.ok) << "'" << c.text << "' as '" << c.pattern << "'";
        if (c.ok) {
            EXPECT_EQ(parsed->Format(SERVER), c.back) << c.text;
        }
    }
}

TEST(DateTimeTest, FormatsTheGamesPatterns) {
    DateTime t = DateTime::FromParts(2017, 6, 28, 23, 59, 59);
    EXPECT_EQ(t.Format("HH:mm:ss dd/MM/yyyy"), "23:59:59 28/06/2017");
    EXPECT_EQ(t.Format("HH:mm:ss\ndd/MM/yyyy"), "23:59:59\n28/06/2017");
    EXPECT_EQ(t.Format("yyyy-MM-dd HH:mm:ss"), "2017-06-28 23:59:59");
    EXPECT_EQ(t.ToString(), "06/28/2017 23:59:59");
    // Hour 0 is shown as 12 on the twelve-hour clock.
    EXPECT_EQ(DateTime::FromParts(2017, 6, 28, 0, 5, 0).Format("hh:mm tt"), "12:05 AM");
    // Single letters drop the leading zero, 23 becomes 11 PM, and quoted text is copied without
    // being read as pattern letters.
    EXPECT_EQ(t.Format("h:mm tt 'at' d/M"), "11:59 PM at 28/6");
    EXPECT_EQ(DateTime::FromParts(5, 1, 2).Format("yyyy"), "0005");
}

TEST(DateTimeTest, PartsArithmeticAndUnixSeconds) {
    // FromParts answers an impossible date with the minimum value, which also means unset; callers
    // that must tell the two apart need TryFromParts.
    EXPECT_TRUE(DateTime::FromParts(2023, 2, 30).IsMin());
    EXPECT_FALSE(DateTime::TryFromParts(2023, 2, 30).has_value());

    DateTime epoch = DateTime::FromParts(1970, 1, 1);
    EXPECT_EQ(epoch.ToUnixSeconds(), 0);
    EXPECT_EQ(DateTime::FromUnixSeconds(0), epoch);
    EXPECT_EQ(DateTime::FromUnixSeconds(1498694399).Format(SERVER), "2017-06-28 23:59:59");
    // Counted from the start of year one: 719162 days of 86400 seconds lie before 1970.
    EXPECT_EQ(epoch.TotalSeconds(), 62135596800);

    DateTime beforeLeap = DateTime::FromParts(2024, 2, 28, 23, 59, 59);
    EXPECT_EQ(beforeLeap.AddSeconds(1).Format(SERVER), "2024-02-29 00:00:00");
    EXPECT_EQ(beforeLeap.AddDays(2).Format(SERVER), "2024-03-01 23:59:59");
    // Subtraction gives signed seconds, and 2023 is a common year of 365 days.
    EXPECT_EQ(DateTime::FromParts(2024, 1, 1) - DateTime::FromParts(2023, 1, 1), 365 * 86400);
    EXPECT_EQ(DateTime::FromParts(2023, 1, 1) - DateTime::FromParts(2024, 1, 1), -365 * 86400);
    EXPECT_LT(DateTime::FromParts(2023, 1, 1), DateTime::FromParts(2023, 1, 1, 0, 0, 1));

    DateTime t = DateTime::FromParts(2017, 6, 28, 23, 59, 58);
    EXPECT_EQ(t.Year(), 2017);
    EXPECT_EQ(t.Month(), 6);
    EXPECT_EQ(t.Day(), 28);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 58);
    EXPECT_EQ(t.DayOfWeek(), 3);  // a Wednesday
    // Sunday counts as 0, so the first day of year one, a Monday, gives 1.
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), 1);
}

TEST(DateTimeTest, NowCanBeFixedForTestsAndResets) {
    DateTime fixed = DateTime::FromParts(2020, 5, 6, 7, 8, 9);
    // The second argument is the local offset in seconds: two hours turn 07:08:09 UTC into
    // 09:08:09 local.
    DateTime::SetNowForTests(fixed, 2 * 3600);
    EXPECT_EQ(DateTime::UtcNow(), fixed);
    EXPECT_EQ(DateTime::Now().Format(SERVER), "2020-05-06 09:08:09");
    // Without this the fixed time would stay in static state for whatever runs next.
    DateTime::SetNowForTests(std::nullopt);
    EXPECT_GT(DateTime::UtcNow().Year(), 2020);
    // Local time is at most 14 hours from UTC, so this holds whatever zone the machine is in.
    EXPECT_LE(std::abs(DateTime::Now() - DateTime::UtcNow()), 14 * 3600);
}

}  // namespace
