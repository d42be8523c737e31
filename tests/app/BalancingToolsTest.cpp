// kestrivon-tools sim, compare and dev as a designer or developer runs them.
#include <gtest/gtest.h>

#include <string>

#include "app/ToolRun.h"

namespace {

const std::string kHeroes = "--owner warrior:75 --opponent ranger:75:100,50,50,100,20 --quality 5 --random-items --auto-skill ";

}  // namespace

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
    EXPECT_EQ(Tools("sim " + kHeroes + "--fights 40 --seed 99").out.rfind("Total time: ", 0), 0u);
    EXPECT_NE(Tools("sim " + kHeroes + "--fights 40 --seed 99").out.find("\ntotal: 40\n"), std::string::npos);
    EXPECT_EQ(Tools("sim " + kHeroes + "--fights 40 --seed 99 --format csv").out.rfind("key,value\nTotal time,", 0),
              0u);
    EXPECT_NE(Tools("sim " + kHeroes + "--fights 40 --seed 99 --format json").out.find("\"total\": 40"),
              std::string::npos);
    // Another seed, other fights.
    EXPECT_NE(Tools("sim " + kHeroes + "--fights 40 --seed 98").out, Tools("sim " + kHeroes + "--fights 40 --seed 99").out);
    // Without a seed one is drawn and told, so the batch can be repeated.
    const ToolRun drawn = Tools("sim --owner warrior:10 --opponent ranger:10 --fights 3");
    ASSERT_EQ(drawn.code, 0);
    ASSERT_EQ(drawn.err.rfind("seed ", 0), 0u) << drawn.err;
    const std::string seed = drawn.err.substr(5, drawn.err.find('\n') - 5);
    EXPECT_EQ(Tools("sim --owner warrior:10 --opponent ranger:10 --fights 3 --seed " + seed).out, drawn.out);
}

TEST(BalancingTools, ABatchGivesTheSameRowsOnOneThreadAndOnMany) {
    const std::string args = "sim " + kHeroes + "--fights 3000 --seed 12 --format csv --threads ";
    const ToolRun one = Tools(args + "1"), four = Tools(args + "4"), all = Tools("sim " + kHeroes +
                                                                                 "--fights 3000 --seed 12 --format csv");
    ASSERT_EQ(one.code, 0) << one.err;
    EXPECT_NE(one.out.find("\ntotal,3000\n"), std::string::npos) << one.out;
    EXPECT_EQ(four.out, one.out);
    EXPECT_EQ(all.out, one.out);
}

TEST(BalancingTools, ALongBatchShowsProgressAndAnUnreadableCountRunsFive) {
    const ToolRun big = Tools("sim --owner warrior:30 --opponent ranger:30 --random-items --fights 10000 --seed 5");
    ASSERT_EQ(big.code, 0) << big.err;
    EXPECT_NE(big.out.find("\ntotal: 10000\n"), std::string::npos) << big.out;
    EXPECT_NE(big.err.find("fights ["), std::string::npos);
    EXPECT_NE(big.err.find("] 10000/10000\n"), std::string::npos);
    for (const char* count : {"abc", "0", "-3"}) {
        const ToolRun r = Tools(std::string("sim --owner warrior:5 --opponent ranger:5 --seed 1 --fights ") + count);
        EXPECT_EQ(r.code, 0) << count;
        EXPECT_NE(r.out.find("\ntotal: 5\n"), std::string::npos) << count << r.out;
        EXPECT_EQ(r.err.find("fights ["), std::string::npos);
    }
}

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
        {"sim --owner warrior:2 --opponent ranger:5 --format xml", "kestrivon-tools sim: --format needs text, csv or json\n"},
        {"sim --owner warrior:2 --opponent ranger:5 --quality 9",
         "kestrivon-tools sim: --quality needs a rarity id from 0 to 7\n"},
        {"sim --owner warrior:2 --opponent ranger:5 --seed", "kestrivon-tools sim: --seed needs a whole number\n"},
        {"sim --owner warrior:2 --opponent ranger:5 --threads 0",
         "kestrivon-tools sim: --threads needs a whole number from 1 to 256\n"},
        {"sim --owner warrior:2 --opponent ranger:5 --threads x",
         "kestrivon-tools sim: --threads needs a whole number from 1 to 256\n"},
        {"compare --owner warrior:2 --fights 3", "kestrivon-tools compare: unknown argument \"--fights\"\n"},
        {"dev", "kestrivon-tools dev: a script is needed (skill-description, data-round-trip, skill-battle, swap-item, "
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
    const ToolRun r = Tools("compare --owner warrior:20:10,0,0,0,0 --opponent 2:20 --format csv");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("key,owner,opponent\nClass,Warrior,Ranger\nLevel,20,20\nHp,", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nMagical Damage Reduce,"), std::string::npos);
    const ToolRun alone = Tools("compare --owner warrior:1 --format json");
    ASSERT_EQ(alone.code, 0);
    EXPECT_NE(alone.out.find("\"owner\": \"Warrior\""), std::string::npos) << alone.out;
    EXPECT_EQ(alone.out.find("opponent"), std::string::npos);
}

TEST(BalancingTools, TheDeveloperScriptsPrintTheirOutputs) {
    const ToolRun described = Tools("dev skill-description --id 101 --level 3");
    EXPECT_EQ(described.code, 0) << described.err;
    EXPECT_EQ(described.out, "Strikes for 112% of physical damage.\n");
    const ToolRun trip = Tools("dev data-round-trip");
    EXPECT_EQ(trip.code, 0);
    EXPECT_EQ(trip.out, "written: {\"save\":100}\nread: 100\n");
    EXPECT_EQ(Tools("dev data-round-trip --value -9007199254740993").out,
              "written: {\"save\":-9007199254740993}\nread: -9007199254740993\n");
    const ToolRun battle = Tools("dev skill-battle");
    EXPECT_EQ(battle.code, 0) << battle.err;
    EXPECT_EQ(battle.out.rfind("Test combat in 3s\nwinner: ", 0), 0u) << battle.out;
}
