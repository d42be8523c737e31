/*
 * Exercises the regex wrapper from plain matching to failure and concurrent use. A pattern is
 * compiled at construction, and a bad one is reported through IsValid, Error and the log while
 * later calls act as if nothing matched. The match limit belongs to the class and not to one
 * expression, so a test that lowers it has to raise it again.
 */
#include "platform/regex/Regex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/LogCapture.h"

namespace {

// The registration pages' e-mail checks: conditional groups and look-behind.
const char* const EMAIL =
    R"re(^(?(")(".+?(?<!\\)"@)|(([0-9a-zA-Z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-zA-Z])@))(?(\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-zA-Z][-\w]*[0-9a-zA-Z]*\.)+[0-9a-zA-Z][\-0-9a-zA-Z]{0,22}[0-9a-zA-Z]))$)re";
const char* const EMAIL_LOWER =
    R"re(^(?(")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@))(?(\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-\w]*[0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re";

TEST(RegexTest, EmailPatternsWithConditionalGroups) {
    Regex email(EMAIL), lower(EMAIL_LOWER);
    ASSERT_TRUE(email.IsValid()) << email.Error();
    ASSERT_TRUE(lower.IsValid()) << lower.Error();
    struct Case {
        const char* text;
        bool email;
        bool lower;
    };
    // The last domain label needs two characters, so `co` passes and `c` fails. The look-ahead
    // refuses `john..doe`, the look-behind before @ refuses `john.@`, and a backslash before the
    // closing quote spoils the quoted form.
    const Case cases[] = {
        {"a@b.co", true, true},
        {"john.doe@example.com", true, true},
        {"o'neil+tag@mail.example.org", true, true},
        {"John@Example.com", true, false},
        {"\"quoted name\"@example.com", true, true},
        {"\"bad\\\"@example.com", false, false},
        {"user@[192.168.0.1]", true, true},
        {"john..doe@example.com", false, false},
        {".john@example.com", false, false},
        {"john.@example.com", false, false},
        {"john@example", false, false},
        {"john@-example.com", false, false},
        {"john@example.c", false, false},
        {"john@example.com\nx", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(email.IsMatch(c.text), c.email) << c.text;
        EXPECT_EQ(lower.IsMatch(c.text), c.lower) << c.text;
    }
    EXPECT_EQ(std::string(EMAIL_LOWER).size(), 191u);
}

TEST(RegexTest, GroupsMatchesReplaceAndSplit) {
    Regex r(R"((\w+)=(\d+)?)");
    RegexMatch m = r.Match("x a=12 b=");
    ASSERT_TRUE(m.success);
    EXPECT_EQ(m.Value(), "a=12");
    EXPECT_EQ(m.groups[1].text, "a");
    // Offsets count from the start of the subject: in "x a=12 b=" the 1 stands at 4, although the
    // match itself begins at 2.
    EXPECT_EQ(m.groups[2].offset, 4u);
    auto all = r.Matches("x a=12 b=");
    ASSERT_EQ(all.size(), 2u);
    // The second match is "b=", where the optional digits took no part; `matched` tells that apart
    // from an empty capture.
    EXPECT_FALSE(all[1].groups[2].matched);
    EXPECT_EQ(r.Replace("a=1, b=2", "$2:$1"), "1:a, 2:b");
    // The four are empty at 0, "xx" at 1, empty at 3 and empty at the end, 4.
    EXPECT_EQ(Regex("x*").Matches("axxb").size(), 4u);  // empty matches move on
    EXPECT_EQ(Regex("x*").Replace("ab", "-"), "-a-b-");
    EXPECT_EQ(Regex(R"(\s*,\s*)").Split("a , b,,c"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_TRUE(Regex("^abc$", Regex::IgnoreCase).IsMatch("ABC"));
    EXPECT_TRUE(Regex("^b$", Regex::Multiline).IsMatch("a\nb"));
    EXPECT_TRUE(Regex("é+").IsMatch("caféé"));
    EXPECT_FALSE(Regex("a").IsMatch("\xff\xfe"));  // invalid UTF-8 is just no match
}

TEST(RegexTest, BadPatternsAndRunawayMatchesFailSafely) {
    Log::SetEcho(false);
    LogCapture logs;
    Regex bad("(unclosed");
    EXPECT_FALSE(bad.IsValid());
    EXPECT_FALSE(bad.Error().empty());
    EXPECT_FALSE(bad.IsMatch("unclosed"));
    EXPECT_TRUE(bad.Matches("x").empty());
    EXPECT_EQ(bad.Replace("keep", "x"), "keep");
    // The calls above used the bad expression three times, yet the compile error is logged once.
    EXPECT_EQ(logs.Count(LogLevel::Error, "cannot compile"), 1);

    Regex::SetMatchLimit(10000);
    // Nested repeats can divide 40 letters in 2^39 ways, and the final b makes every one fail, so
    // the limit has to end the search.
    Regex runaway("^(a+)+$");
    EXPECT_FALSE(runaway.IsMatch(std::string(40, 'a') + "b"));
    EXPECT_GE(logs.Count(LogLevel::Warning, "limit"), 1);
    Regex::SetMatchLimit(1000000);
}

}  // namespace

TEST(Regex, OneExpressionMatchesOnManyThreadsAtOnce) {
    // One const object is shared without a lock, so matching must keep no state in it that threads
    // could disturb.
    const Regex name(R"(\A[A-Za-z0-9_-]{4,16}\z)");
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i)
                if (!name.IsMatch("player_" + std::to_string(i % 100)) ||
                    name.IsMatch("no spaces " + std::to_string(i)))
                    ++wrong;
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
}
