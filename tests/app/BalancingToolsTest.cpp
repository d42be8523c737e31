// kestrivon-tools sim, compare and dev as a designer or developer runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ToolRun.h"

namespace {

// Ends with a space because further options are appended directly. The five numbers after the
// ranger's level are attribute points in the order str, agi, vit, dex, int.
const std::string kHeroes =
    "--owner warrior:75 --opponent ranger:75:100,50,50,100,20 --quality 5 --random-items --auto-skill ";

}  // namespace

// Random items and a long fight leave much to chance, so equal output shows that every draw comes
// from the seed. Each format is run twice, then its opening or its total is checked.
TEST(BalancingTools, SimWithASeedPrintsTheSameRowsTwiceInEveryFormat) {
    for (const char* format : {"text", "csv", "json"}) {
        const std::string args = kHeroes + "--fights 40 --seed 99 --format " + format;
        const ToolRun first = Tools("sim " + args), second = Tools("sim " + args);
        ASSERT_EQ(first.code, 0) << first.err;
        EXPECT_EQ(first.out, second.out) << format;
        EXPECT_NE(first.out.find("Total time"), std::string::npos) << first.out;
        EXPECT_NE(first.out.find("win"), std::string::npos);
        EXPECT_NE(first.out.find("count_hit"), std::string::npos) << first.out;
    }
    // A result of 0 from rfind with start 0 means that the output begins with this text. No format
    // is given, so this also fixes text as the default.
    EXPECT_EQ(Tools("sim " + kHeroes + "--fights 40 --seed 99").out.rfind("Total time: ", 0), 0u);
    EXPECT_NE(Tools("sim " + kHeroes + "--fights 40 --seed 99").out.find("\ntotal: 40\n"), std::string::npos);
    EXPECT_EQ(Tools("sim " + kHeroes + "--fights 40 --seed 99 --format csv").out.rfind("key,value\nTotal time,", 0),
              0u);
    EXPECT_NE(Tools("sim " + kHeroes + "--fights 40 --seed 99 --format json").out.find("\"total\": 40"),
              std::string::npos);
    // Another seed, other fights.
    EXPECT_NE(Tools("sim " + kHeroes + "--fights 40 --seed 98").out,
              Tools("sim " + kHeroes + "--fights 40 --seed 99").out);
    // Without a seed one is drawn and told, so the batch can be repeated.
    const ToolRun drawn = Tools("sim --owner warrior:10 --opponent ranger:10 --fights 3");
    ASSERT_EQ(drawn.code, 0);
    ASSERT_EQ(drawn.err.rfind("seed ", 0), 0u) << drawn.err;
    // The prefix "seed " has five characters and the number runs to the end of the line: in "seed
    // 42" with its newline at position 7, two characters are taken.
    const std::string seed = drawn.err.substr(5, drawn.err.find('\n') - 5);
    // Only the rows are compared, as the first run alone has a seed to tell on the error stream.
    EXPECT_EQ(Tools("sim --owner warrior:10 --opponent ranger:10 --fights 3 --seed " + seed).out, drawn.out);
}

// The number of threads may change the speed but not one row. A result that depended on which
// thread ran a fight, or on the order in which fights ended, would differ here.
TEST(BalancingTools, ABatchGivesTheSameRowsOnOneThreadAndOnMany) {
    const std::string args = "sim " + kHeroes + "--fights 3000 --seed 12 --format csv --threads ";
    const ToolRun one = Tools(args + "1"), four = Tools(args + "4"),
                  all = Tools("sim " + kHeroes + "--fights 3000 --seed 12 --format csv");
    ASSERT_EQ(one.code, 0) << one.err;
    EXPECT_NE(one.out.find("\ntotal,3000\n"), std::string::npos) << one.out;
    EXPECT_EQ(four.out, one.out);
    EXPECT_EQ(all.out, one.out);
}

// The bar goes to the error stream and the rows to the output, so the rows are the same in both
// cases.
TEST(BalancingTools, ALongBatchShowsProgressOnATerminalOnly) {
    const std::string args = "sim --owner warrior:30 --opponent ranger:30 --random-items --fights 10000 --seed 5";
    const ToolRun shown = ToolsOnTerminal(args);
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_NE(shown.out.find("\ntotal: 10000\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.err.find("fights ["), std::string::npos) << shown.err;
    // The finished bar shows the full count and ends its line, so what is printed next starts on a
    // fresh one.
    EXPECT_NE(shown.err.find("] 10000/10000\r\n"), std::string::npos) << shown.err;
    // Into a file (a log, a pipe): the same rows and no bar.
    const ToolRun filed = Tools(args);
    ASSERT_EQ(filed.code, 0) << filed.err;
    EXPECT_EQ(filed.out, shown.out);
    EXPECT_EQ(filed.err, "");
    // A short batch draws none on a terminal either.
    EXPECT_EQ(ToolsOnTerminal("sim --owner warrior:5 --opponent ranger:5 --seed 1 --fights 20").err, "");
}

// A bad count is not an error: the tool exits with 0, runs a replacement count and says so on the
// error stream.
TEST(BalancingTools, ACountThatIsNotAPositiveWholeNumberRunsFiveAndOneAboveTheLimitRunsTheLimit) {
    // A number with something after it is not cut short: "10k" gives five fights, not ten, and
    // "2.5" is not rounded. The last row asks for five outright and must print no message, which
    // tells a wanted five from a replaced one.
    const std::pair<std::string, std::string> cases[] = {
        {"10k", "--fights 10k is not a whole number: 5 fights\n"},
        {"abc", "--fights abc is not a whole number: 5 fights\n"},
        {"2.5", "--fights 2.5 is not a whole number: 5 fights\n"},
        {"0", "--fights 0 is not a positive whole number: 5 fights\n"},
        {"-3", "--fights -3 is not a positive whole number: 5 fights\n"},
        {"5", ""},
    };
    for (const auto& [count, message] : cases) {
        const ToolRun r = Tools("sim --owner warrior:5 --opponent ranger:5 --seed 1 --fights " + count);
        EXPECT_EQ(r.code, 0) << count;
        EXPECT_NE(r.out.find("\ntotal: 5\n"), std::string::npos) << count << r.out;
        EXPECT_EQ(r.err, message) << count;
    }
    // Any count above the batch limit is the limit, however many digits it has.
    for (const char* count : {"200000", "99999999999", "123456789012345678901234567890"}) {
        const ToolRun r = Tools(std::string("sim --owner warrior:5 --opponent ranger:5 --seed 1 --fights ") + count);
        EXPECT_EQ(r.code, 0) << count;
        EXPECT_NE(r.out.find("\ntotal: 100000\n"), std::string::npos) << count << r.out;
        EXPECT_EQ(r.err, std::string("--fights ") + count + " is more than a batch runs: 100000 fights\n") << count;
    }
}

// The whole error text is compared, so a second message or a changed wording fails. The output
// must stay empty, so that a script reading it gets no half-finished rows.
TEST(BalancingTools, BadArgumentsExitOneWithOneMessage) {
    const std::pair<std::string, std::string> cases[] = {
        {"sim --opponent ranger:5", "kestrivon-tools sim: --owner is needed\n"},
        {"sim --owner warrior:5", "kestrivon-tools sim: --opponent is needed\n"},
        {"sim --owner mage:5 --opponent ranger:5", "kestrivon-tools sim: --owner: unknown class \"mage\"\n"},
        {"sim --owner warrior:x --opponent ranger:5",
         "kestrivon-tools sim: --owner: the level must be a positive whole number, got \"x\"\n"},
        {"sim --owner warrior:2:1,1,1,1,10 --opponent ranger:5",
         "kestrivon-tools sim: --owner: 14 attribute points given, level 2 has 5\n"},
        {"sim --owner warrior:2:1,1 --opponent ranger:5",
         "kestrivon-tools sim: --owner: five attribute points are needed (str,agi,vit,dex,int)\n"},
        {"sim --owner warrior:2 --opponent ranger:5 --format xml",
         "kestrivon-tools sim: --format needs text, csv or json\n"},
        {"sim --owner warrior:2 --opponent ranger:5 --quality 9",
         "kestrivon-tools sim: --quality needs a rarity id from 0 to 7\n"},
        {"sim --owner warrior:2 --opponent ranger:5 --seed", "kestrivon-tools sim: --seed needs a whole number\n"},
        {"sim --owner warrior:2 --opponent ranger:5 --threads 0",
         "kestrivon-tools sim: --threads needs a whole number from 1 to 256\n"},
        {"sim --owner warrior:2 --opponent ranger:5 --threads x",
         "kestrivon-tools sim: --threads needs a whole number from 1 to 256\n"},
        {"compare --owner warrior:2 --fights 3", "kestrivon-tools compare: unknown argument \"--fights\"\n"},
        {"dev",
         "kestrivon-tools dev: a script is needed (skill-description, data-round-trip, skill-battle, swap-item, "
         "test-stat, god-change-monsters, god-monsters, god-exp, inventory-conversion)\n"},
        {"dev skill-description --id 999999", "kestrivon-tools dev: no skill with id 999999 in the data\n"},
        {"dev skill-description --level x", "kestrivon-tools dev: --level needs a whole number\n"},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun r = Tools(args);
        EXPECT_EQ(r.code, 1) << args;
        EXPECT_EQ(r.err, message) << args;
        EXPECT_EQ(r.out, "") << args;
    }
}

TEST(BalancingTools, CompareListsBothHeroesRows) {
    // The opponent's class is given by its id, 2, and the owner's by name. Both ways must lead to
    // a class name in the rows.
    const ToolRun r = Tools("compare --owner warrior:20:10,0,0,0,0 --opponent 2:20 --format csv");
    ASSERT_EQ(r.code, 0) << r.err;
    // The start of the output fixes the header and the order of the first rows. The health values
    // are left open, so new balancing data does not break the test.
    EXPECT_EQ(r.out.rfind("key,owner,opponent\nClass,Warrior,Ranger\nLevel,20,20\nHp,", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nMagical Damage Reduce,"), std::string::npos);
    const ToolRun alone = Tools("compare --owner warrior:1 --format json");
    ASSERT_EQ(alone.code, 0);
    EXPECT_NE(alone.out.find("\"owner\": \"Warrior\""), std::string::npos) << alone.out;
    // With one hero the second column is left out altogether, not printed empty.
    EXPECT_EQ(alone.out.find("opponent"), std::string::npos);
}

TEST(BalancingTools, TheDeveloperScriptsPrintTheirOutputs) {
    const ToolRun described = Tools("dev skill-description --id 101 --level 3");
    EXPECT_EQ(described.code, 0) << described.err;
    // An exact text, so it depends on the shipped data: changing skill 101 or its growth by level
    // means changing this line.
    EXPECT_EQ(described.out, "Strikes for 112% of physical damage.\n");
    const ToolRun trip = Tools("dev data-round-trip");
    EXPECT_EQ(trip.code, 0);
    EXPECT_EQ(trip.out, "written: {\"save\":100}\nread: 100\n");
    // The value is one beyond 2 to the power of 53, with a minus sign. A double cannot hold it and
    // would give a number ending in 992, so the test shows that whole numbers stay whole on the
    // way out and back.
    EXPECT_EQ(Tools("dev data-round-trip --value -9007199254740993").out,
              "written: {\"save\":-9007199254740993}\nread: -9007199254740993\n");
    const ToolRun battle = Tools("dev skill-battle");
    EXPECT_EQ(battle.code, 0) << battle.err;
    // Only the start is compared, so either side may win.
    EXPECT_EQ(battle.out.rfind("Test combat in 3s\nwinner: ", 0), 0u) << battle.out;
    // Without an id: the first skill of the shipped data.
    const ToolRun first = Tools("dev skill-description");
    EXPECT_EQ(first.code, 0) << first.err;
    // This fixes both defaults: skill 101 and level 10.
    EXPECT_EQ(first.out, Tools("dev skill-description --id 101 --level 10").out);
    // A level without an id still uses the first skill, so it must match the text printed above.
    EXPECT_EQ(Tools("dev skill-description --level 3").out, described.out);
}

TEST(BalancingTools, ADemonstrationFightThatRunsOutOfTimeHasNoWinner) {
    // The shipped data with heroes of a million hit points: nobody falls in 60 s.
    namespace fs = std::filesystem;
    // The process id keeps two test programs running at once from sharing the folder.
    const fs::path dir = fs::path(testing::TempDir()) / ("tough-heroes-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Data");
    const fs::path shipped = GAME_DATA_DIR;
    // The data folder is rebuilt from links, so only one file has to be written. "Data" itself
    // must be a real folder, since a link to it would put the changed file among the shipped ones.
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "Data")
            fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
    // Heroes.json is left out for the same reason: writing through a link would overwrite the
    // shipped file.
    for (const auto& entry : fs::directory_iterator(shipped / "Data"))
        if (entry.path().filename() != "Heroes.json")
            fs::create_symlink(entry.path(), dir / "Data" / entry.path().filename());
    std::ifstream in(shipped / "Data" / "Heroes.json");
    nlohmann::json heroes = nlohmann::json::parse(in);
    for (auto& hero : heroes) hero["baseHp"] = 1000000;
    // The temporary stream closes with this statement, so the file is complete before the tool
    // reads it.
    std::ofstream(dir / "Data" / "Heroes.json") << heroes.dump();

    const ToolRun battle = Tools("dev skill-battle", "KESTRIVON_DATA=" + dir.string());
    // Removes the links and not what they point to, so the shipped data stays. The run is over by
    // then and its output is held in battle.
    fs::remove_all(dir);
    EXPECT_EQ(battle.code, 0) << battle.err;
    EXPECT_EQ(battle.out.rfind("Test combat in 3s\nwinner: none, the time limit ended the fight\nticks: ", 0), 0u)
        << battle.out;
}
