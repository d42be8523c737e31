// kestrivon-tools progression as a designer runs it: its three forms, its assumptions,
// its errors and its progress bar.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/ToolRun.h"

namespace {

// A small report: one path, a few fights.
const std::string kSmall = "progression --fights 12 --players 2 --seed 3 --generation current --class warrior ";

}  // namespace

// Reads the JSON form for one generation and one class, so each row must carry those two values
// and the list of runs has a single entry.
TEST(ProgressionCommandLine, TheJsonHasARowPerMapAndGearAndARunPerClass) {
    const ToolRun run = Tools(kSmall + "--format json");
    ASSERT_EQ(run.code, 0) << run.err;
    // Standard error stays empty because kSmall names a seed, which would otherwise be announced
    // there, and because the stream goes to a file and not to a terminal.
    EXPECT_EQ(run.err, "");
    // Malformed JSON makes parse throw, which ends the test as a failure.
    const nlohmann::json doc = nlohmann::json::parse(run.out);
    ASSERT_TRUE(doc["maps"].is_array());
    int earnedMaps = 0;
    for (const auto& row : doc["maps"]) {
        EXPECT_EQ(row["generation"], "current");
        EXPECT_EQ(row["class"], "warrior");
        EXPECT_TRUE(row["map"].is_string());
        EXPECT_TRUE(row["gear"] == "none" || row["gear"] == "earned") << row;
        EXPECT_GE(row["level"].get<int>(), 1);
        ASSERT_TRUE(row["win_rates"].is_array());
        // One rate per monster: the two arrays must have the same length to be read side by side.
        EXPECT_EQ(row["win_rates"].size(), row["monsters"].size());
        // Rates are fractions from 0 to 1, not percentages.
        for (const auto& rate : row["win_rates"]) EXPECT_TRUE(rate >= 0.0 && rate <= 1.0) << rate;
        EXPECT_GT(row["median_fight_s"].get<double>(), 0.0);
        // Counts only ordinary maps with earned gear. Instance rows and rows without gear are
        // checked above but do not enter the total of 8.
        if (row["kind"] == "map" && row["gear"] == "earned") ++earnedMaps;
        if (row["kind"] == "instance") {
            EXPECT_TRUE(row.contains("row_win_rate"));
        }
    }
    EXPECT_EQ(earnedMaps, 8);
    ASSERT_EQ(doc["runs"].size(), 1u);
    EXPECT_EQ(doc["runs"][0]["generation"], "current");
    EXPECT_EQ(doc["runs"][0]["class"], "warrior");
    EXPECT_GT(doc["runs"][0]["wins_to_max_level"].get<int>(), 0);
}

// Compares fixed pieces of the text and CSV forms, then uses the complete CSV output as the
// reference for runs with other thread counts.
TEST(ProgressionCommandLine, TheTextAndCsvFormsAndTheSameRowsOnAnyNumberOfThreads) {
    // No --format is given, so this also fixes text as the default form.
    const ToolRun text = Tools(kSmall);
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.out.rfind("current game, warrior: ", 0), 0u) << text.out;
    EXPECT_NE(text.out.find("wins to the level cap"), std::string::npos);
    EXPECT_NE(text.out.find("Green Meadow"), std::string::npos);
    // The spaces on both sides make this match the word as a column of its own and not as part of
    // a longer one.
    EXPECT_NE(text.out.find(" earned "), std::string::npos);
    EXPECT_NE(text.out.find("(instance)"), std::string::npos);
    const ToolRun csv = Tools(kSmall + "--format csv");
    ASSERT_EQ(csv.code, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind("generation,class,kind,map,gear,level,monster,win_rate,median_fight_s,row_win_rate\n", 0),
              0u)
        << csv.out;
    // The leading line break ties the match to the start of a row. It stops after the monster,
    // leaving the simulated win rate open.
    EXPECT_NE(csv.out.find("\ncurrent,warrior,map,MAP_MEADOW,none,1,MON_GIANT_RAT,"), std::string::npos);
    // The CSV output holds a second table with its own heading, directly followed by the row for
    // this class.
    EXPECT_NE(csv.out.find("\ngeneration,class,wins_to_max_level\ncurrent,warrior,"), std::string::npos);
    // The seed is the same, so the result must not depend on how the fights are shared out among
    // threads: 1, 3 and the default number give identical bytes.
    EXPECT_EQ(Tools(kSmall + "--format csv --threads 1").out, csv.out);
    EXPECT_EQ(Tools(kSmall + "--format csv --threads 3").out, csv.out);
    // Without a seed one is drawn and told.
    const ToolRun drawn = Tools("progression --fights 2 --players 1 --generation classic --class ranger");
    ASSERT_EQ(drawn.code, 0) << drawn.err;
    // The drawn seed goes to standard error, so it does not mix with a report that is piped or
    // saved.
    EXPECT_EQ(drawn.err.rfind("seed ", 0), 0u) << drawn.err;
}

TEST(ProgressionCommandLine, TheHelpStatesWhatThePlayerIsAssumedToDo) {
    const ToolRun help = Tools("progression --help");
    // Asking for help counts as success, unlike a bad argument, which exits with 1.
    ASSERT_EQ(help.code, 0);
    for (const char* part : {"--format text|csv|json", "--fights N", "--seed S", "--threads N", "--data DIR",
                             "The player it assumes", "stays on a monster until its level", "score",
                             "warrior: attribute points 2 strength, 2 vitality, 1 dexterity",
                             "ranger:", "the classic duel reads neither points nor skills"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
}

// Covers values outside their range, values that are not numbers, a missing value, unknown names
// and a missing folder. The wizard case has valid numbers throughout and fails because no class
// and map are left to report on.
TEST(ProgressionCommandLine, EveryBadArgumentExitsOneWithItsMessage) {
    const std::pair<const char*, const char*> cases[] = {
        {"--fights 0", "--fights needs a whole number from 1 to 100000"},
        {"--fights many", "--fights needs a whole number from 1 to 100000"},
        {"--format xml", "--format needs text, csv or json"},
        {"--threads 0", "--threads needs a whole number from 1 to 256"},
        {"--seed", "--seed needs a whole number"},
        {"--players 0", "--players needs a whole number from 1 to 1000"},
        {"--generation future", "--generation needs current or classic"},
        {"--data /nonexistent/data", "--data: no folder /nonexistent/data"},
        {"--class wizard --fights 2 --players 1 --seed 1", "no class and map to report on"},
        {"--loud", "unknown argument \"--loud\""},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = Tools(std::string("progression ") + args);
        EXPECT_EQ(run.code, 1) << args;
        EXPECT_EQ(run.out, "") << args;
        // The tool's name must open the error output, while the message itself may stand anywhere
        // after it.
        EXPECT_EQ(run.err.rfind("kestrivon-tools progression: ", 0), 0u) << args << ": " << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << args << ": " << run.err;
    }
}

TEST(ProgressionCommandLine, TheReportShowsProgressOnATerminalOnly) {
    // The named seed makes the two runs comparable and also keeps the "seed" line off standard
    // error, which must be empty in the second run.
    const std::string args = "progression --fights 1000 --players 2 --seed 4 --generation classic --class warrior";
    const ToolRun shown = ToolsOnTerminal(args);
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_NE(shown.err.find("fights ["), std::string::npos) << shown.err;
    const ToolRun filed = Tools(args);
    // Only standard error may depend on the terminal; the report itself has to be the same in both
    // runs.
    EXPECT_EQ(filed.out, shown.out);
    EXPECT_EQ(filed.err, "");
}
