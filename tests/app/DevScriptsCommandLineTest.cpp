// kestrivon-tools dev: the scripts on first-generation data as a developer runs them,
// on the shipped tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/ToolRun.h"

namespace {

// Runs the dev scripts as separate processes and checks exit code, standard output and standard
// error, each kept apart by Tools. Lines cuts a script's output into rows so that the tests can
// count and index them. The inventory tests feed the conversion one shared text, first without a
// profile and then with a named one, where later runs depend on what the first one stored. The
// last test goes through refused arguments, which must leave standard output empty.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline yields no extra empty entry, so the size of the result is the number of
    // printed rows. Empty rows in between are kept and counted.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Head empty (no base properties), armor 5010 with two extra properties and an
// enchantment, amulet 5012, right ring of an unknown template, charm 5001.
const std::string kText =
    "'5008;2;1;0;;0,0;|5010;4;2;0;9,12;3,9;5,30,6,2||5012;1;1;1;5,3;0,0;||9999;1;1;0;1,1;0,0;||5001;3;1;0;1,5;0,0;'";

}  // namespace

TEST(DevScripts, TheFirstGenerationOperationsPrintTheirLinesAndRows) {
    const ToolRun stat = Tools("dev test-stat");
    ASSERT_EQ(stat.code, 0) << stat.err;
    const auto statLines = Lines(stat.out);
    // The size is asserted, not just expected, because the indexing below would run past the end
    // of a shorter list.
    ASSERT_EQ(statLines.size(), 5u) << stat.out;
    // rfind with position 0 can match only at the start, so this is a prefix test: it gives 0 or
    // npos.
    for (const auto& line : statLines) EXPECT_EQ(line.rfind("AR ", 0), 0u) << line;
    EXPECT_NE(statLines[0], statLines[4]);

    const ToolRun swap = Tools("dev swap-item");
    ASSERT_EQ(swap.code, 0) << swap.err;
    const auto swapLines = Lines(swap.out);
    ASSERT_EQ(swapLines.size(), 18u) << swap.out;  // positions 42 .. 59
    // Row 0 holds position 42, so position 49 is row 7. The text is cut from the colon on, because
    // the position number before it differs between rows that hold the same treasure.
    auto treasure = [&](int position) { return swapLines[position - 42].substr(swapLines[position - 42].find(':')); };
    EXPECT_EQ(treasure(49), treasure(42));
    EXPECT_EQ(treasure(55), treasure(42));
    EXPECT_EQ(treasure(59), treasure(47));
    EXPECT_EQ(treasure(53), treasure(47));

    const ToolRun rebuilt = Tools("dev god-monsters");
    ASSERT_EQ(rebuilt.code, 0) << rebuilt.err;
    const auto rows = Lines(rebuilt.out);
    // The heading takes row 0, which shifts the monsters by one: monster 41 stands in row 42.
    // Monsters are numbered from 0 and their ids from 1, hence id 42.
    ASSERT_EQ(rows.size(), 43u);
    EXPECT_EQ(rows[0], "Enable God Mode");
    EXPECT_EQ(rows[42].rfind("monster 41: id 42, level 42, ", 0), 0u) << rows[42];

    const ToolRun changed = Tools("dev god-change-monsters");
    ASSERT_EQ(changed.code, 0) << changed.err;
    EXPECT_EQ(Lines(changed.out).size(), 61u);
    // The expected prefix spans a line break, so it fixes the whole first line and the start of
    // the second in one check.
    EXPECT_EQ(changed.out.rfind("Im the GOD\nmonster 0: id 1, level 1, ", 0), 0u) << changed.out;
}

TEST(DevScripts, TheExperienceTableRepeatsWithASeed) {
    // Two separate processes, so the seed is what makes their draws agree and not state left in
    // memory.
    const ToolRun first = Tools("dev god-exp --seed 7"), second = Tools("dev god-exp --seed 7");
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    const auto lines = Lines(first.out);
    ASSERT_EQ(lines.size(), 2u) << first.out;
    EXPECT_EQ(lines[0].rfind("total loop times : ", 0), 0u);
    EXPECT_NE(lines[0].find(" hours"), std::string::npos);
    ASSERT_EQ(lines[1].rfind("levelExp: 0,", 0), 0u);
    // The comma after the leading 0 is counted too: 59 commas separate 60 values.
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), ','), 59);
}

TEST(DevScripts, TheInventoryConversionIsPrintedFieldByFieldAndSavesNothing) {
    // kText brings its own single quotes. The command goes through a shell, which would otherwise
    // take the semicolons and bars as its own syntax.
    const ToolRun run = Tools("dev inventory-conversion --level 12 --gold 500 --gem 7 --text " + kText);
    ASSERT_EQ(run.code, 0) << run.err;
    // The whole output is compared, so an additional "saved to" line would fail here. Of the eight
    // slots three are empty, 9999 is counted as unknown, and 5008 with its empty base is neither
    // added nor counted as unknown. That leaves three items, with the amulet 5012 printed before
    // the armor 5010. For the armor, "5010;4;2;0;9,12" becomes level 4, grade 2, base 9:12, and
    // "5,30,6,2" becomes extra 5:30,6:2.
    EXPECT_EQ(run.out,
              "hero level: 12\ngold: 500\ngem: 7\nclass chosen: no\nitems added: 3\nunknown templates: 1\n"
              "item 1: template 5012, level 1, grade 1, rarity Normal, base 5:3, extra none, enchant none, locked yes\n"
              "item 2: template 5010, level 4, grade 2, rarity Enchanted, base 9:12, extra 5:30,6:2, enchant none, "
              "locked yes\n"
              "item 3: template 5001, level 3, grade 1, rarity Normal, base 1:5, extra none, enchant none, locked yes\n"
              "items worn: 0\n");
    // The highest level is taken; one beyond it is refused (below).
    EXPECT_EQ(Tools("dev inventory-conversion --level 75 --text '|||||||'").out.rfind("hero level: 75\n", 0), 0u);
}

TEST(DevScripts, TheInventoryConversionWritesANamedProfileOnly) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run in parallel out of each other's profile.
    const fs::path dir = fs::path(testing::TempDir()) / ("dev-profile-" + std::to_string(::getpid()));
    // A profile left by an earlier process with the same id would be loaded and change the level
    // and item count checked below.
    fs::remove_all(dir);
    const ToolRun run =
        Tools("dev inventory-conversion --level 9 --gold 3 --text " + kText + " --profile " + dir.string());
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("saved to " + (dir / "store.db").string() + "\n"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(dir / "store.db"));
    // Negative gold or gems are refused before anything changes: nothing is saved.
    for (const char* wallet : {"--gold -1", "--gem -7"}) {
        // Level 20 and the full item text are passed along with the bad amount, so a partial save
        // would show in the later run as another level or as extra items.
        const ToolRun refused = Tools("dev inventory-conversion --level 20 " + std::string(wallet) + " --text " +
                                      kText + " --profile " + dir.string());
        EXPECT_EQ(refused.code, 1) << wallet;
        EXPECT_EQ(refused.out, "") << wallet;
    }
    // A second run on the same profile starts from what the first one saved.
    const ToolRun again = Tools("dev inventory-conversion --text '|||||||' --profile " + dir.string());
    ASSERT_EQ(again.code, 0) << again.err;
    // Without --level the stored 9 stays, while without --gold the run prints 0 and not the 3
    // given to the first run.
    EXPECT_EQ(again.out.rfind("hero level: 9\ngold: 0\n", 0), 0u) << again.out;
    EXPECT_NE(again.out.find("item 3: template 5001"), std::string::npos);
    // The eight empty slots add nothing, so the list must end at the three items of the first run.
    EXPECT_EQ(again.out.find("item 4:"), std::string::npos) << again.out;
    fs::remove_all(dir);
}

TEST(DevScripts, BadArgumentsExitOneWithOneMessage) {
    // Each pair holds the arguments and the complete error text. Seven bars make eight empty
    // slots, a valid text, so those cases fail for their other argument; six bars make seven slots
    // and are refused. The limits are tried right outside the range, such as 0 and 21 for a skill
    // with levels 1 to 20.
    const std::pair<std::string, std::string> cases[] = {
        {"dev god-exp --seed x", "kestrivon-tools dev: --seed needs a whole number\n"},
        {"dev swap-item --seed 3", "kestrivon-tools dev: unknown argument \"--seed\"\n"},
        {"dev test-stat extra", "kestrivon-tools dev: unknown argument \"extra\"\n"},
        {"dev inventory-conversion", "kestrivon-tools dev: --text is needed (the first-generation inventory text)\n"},
        {"dev inventory-conversion --level x --text '|||||||'", "kestrivon-tools dev: --level needs a whole number\n"},
        {"dev inventory-conversion --text", "kestrivon-tools dev: --text needs a value\n"},
        {"dev inventory-conversion --text '||||||'",
         "kestrivon-tools dev: the text is not a first-generation inventory text (eight item texts joined by \"|\")\n"},
        {"dev inventory-conversion --text '|||||||' --bag 1", "kestrivon-tools dev: unknown argument \"--bag\"\n"},
        {"dev inventory-conversion --gold -5 --text '|||||||'",
         "kestrivon-tools dev: gold must be 0 or more, got -5\n"},
        {"dev inventory-conversion --gem -1 --text '|||||||'", "kestrivon-tools dev: gems must be 0 or more, got -1\n"},
        // A level the hero cannot have is refused, not silently left as it was.
        {"dev inventory-conversion --level 999 --text '|||||||'",
         "kestrivon-tools dev: --level must be 1 to 75, got 999\n"},
        {"dev inventory-conversion --level 0 --text '|||||||'",
         "kestrivon-tools dev: --level must be 1 to 75, got 0\n"},
        {"dev skill-description --level 999999",
         "kestrivon-tools dev: --level must be 1 to 20 for skill 101, got 999999\n"},
        {"dev skill-description --id 101 --level 0",
         "kestrivon-tools dev: --level must be 1 to 20 for skill 101, got 0\n"},
        {"dev skill-description --id 101 --level 21",
         "kestrivon-tools dev: --level must be 1 to 20 for skill 101, got 21\n"},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = Tools(args);
        EXPECT_EQ(run.code, 1) << args;
        // Equality, not a search: a second message or a usage text after the first would fail.
        EXPECT_EQ(run.err, message) << args;
        EXPECT_EQ(run.out, "") << args;
    }
}
