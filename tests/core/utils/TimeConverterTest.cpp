/*
 * Checks how server time text is parsed and shown. Valid text is reordered to time first, then
 * day/month/year, with a space or a line break between them; text that does not parse gives no
 * value and is shown as "None".
 */
#include "core/utils/TimeConverter.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

TEST(TimeConverter, ShowsServerTimesTimeFirst) {
    TimeConverter converter;
    EXPECT_EQ(converter.ServerTimeToString("2017-06-28 23:59:59", false), "23:59:59 28/06/2017");
    EXPECT_EQ(converter.ServerTimeToString("2017-06-28 23:59:59", true), "23:59:59\n28/06/2017");
    // A leap day is accepted, while 30 February is refused in the next test.
    EXPECT_EQ(converter.ServerTimeToString("2024-02-29 00:00:07", false), "00:00:07 29/02/2024");
    EXPECT_EQ(converter.ServerTimeToString("", false), "None");
    EXPECT_EQ(converter.ServerTimeToString("", true), "None");
}

TEST(TimeConverter, ParsesOnlyTheExactServerFormat) {
    Log::SetEcho(false);
    TimeConverter converter;
    auto parsed = converter.StringTimeToDateTime("2017-06-28 23:59:59");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Year(), 2017);
    EXPECT_EQ(parsed->Second(), 59);
    // Near misses: an unpadded month, a T separator, a trailing space, a missing time, an
    // impossible date.
    for (const char* bad : {"2017-6-28 23:59:59", "2017-06-28T23:59:59", "2017-06-28 23:59:59 ", "2017-06-28",
                            "2017-02-30 00:00:00", "28/06/2017 23:59:59", "garbage"}) {
        EXPECT_FALSE(converter.StringTimeToDateTime(bad).has_value()) << bad;
        EXPECT_EQ(converter.ServerTimeToString(bad, false), "None") << bad;
    }
    Log::SetEcho(true);
}
