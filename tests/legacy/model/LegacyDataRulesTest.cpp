// The first-generation tables are checked at load like the current ones: each case
// breaks one rule in a copy of the shipped data and start-up stops with one message
// naming the file, the row, the field and the rule.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "legacy/model/LegacyDataTables.h"
#include "platform/EngineHooks.h"
#include "platform/resources/Resources.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// One broken rule: the file to spoil, relative to the data root, the edit made to its parsed
// content, and the complete message that loading must then give.
struct Case {
    const char* file;
    // The edit works in place on the parsed document, so it can change one member or replace the
    // whole document, as the Heroes case does.
    std::function<void(Json&)> damage;
    const char* message;
};

// Copies the shipped data, applies the case's edit to one file, loads from the copy and returns
// the error text. The shipped files themselves are not touched.
std::string LoadDamaged(const Case& c) {
    const fs::path root = fs::temp_directory_path() / ("legacy-rules-" + std::to_string(::getpid()));
    // The process id keeps test processes running side by side apart. Cases within one process
    // share the folder, so leftovers of an earlier run are cleared first.
    fs::remove_all(root);
    fs::create_directories(root);
    // The current tables are copied along with the legacy ones because some rules compare the two,
    // such as the equipment type of an item template.
    for (const char* folder : {"Config", "Data", "Legacy"})
        fs::copy(fs::path(GAME_DATA_DIR) / folder, root / folder, fs::copy_options::recursive);
    const fs::path file = root / c.file;
    Json doc;
    {
        // The reading stream lives in its own block, so it is closed before the same file is
        // opened for writing.
        std::ifstream in(file);
        doc = Json::parse(in);
    }
    c.damage(doc);
    {
        // Leaving this block flushes and closes the file. Without that, the load below could read
        // a half-written document and fail with a different message.
        std::ofstream out(file);
        out << doc.dump(1);
    }
    // The root stays on this folder after it is deleted, so a test that loads afterwards has to
    // set its own root first.
    Resources::SetRoot(root.string());
    std::string error;
    // EXPECT lets the function go on to delete the folder and return the text. ASSERT would not
    // compile here, as it needs a function returning void.
    EXPECT_FALSE(LegacyDataTables::Load(&error)) << c.file;
    fs::remove_all(root);
    return error;
}

TEST(LegacyDataRules, TheShippedTablesLoad) {
    // The untouched data must load. Otherwise the failures in the next test could come from the
    // shipped files and not from the edits.
    Resources::SetRoot(GAME_DATA_DIR);
    std::string error;
    EXPECT_TRUE(LegacyDataTables::Load(&error)) << error;
}

TEST(LegacyDataRules, EachBrokenRuleStopsWithItsMessage) {
    // Indexes in the edits count from zero while messages count rows from one, so d[3] is reported
    // as row 4. The id in brackets is read after the edit: changing the third stat's id to 40
    // gives "row 3 (id 40)". Indexes within a field, such as baseStats[0], stay zero-based. Where
    // an edit breaks an order between rows, the later row is named: level 9 in row 5 followed by
    // level 1 in row 6 is reported for row 6.
    const Case cases[] = {
        {"Legacy/Monsters.json", [](Json& d) { d[1]["id"] = 1; },
         "Legacy/Monsters.json, row 2 (id 1), field id: id 1 is used twice"},
        {"Legacy/Monsters.json", [](Json& d) { d[3]["level"] = 0; },
         "Legacy/Monsters.json, row 4 (id 4), field level: must be at least 1"},
        {"Legacy/Monsters.json",
         [](Json& d) {
             d[5]["level"] = 1;
             d[4]["level"] = 9;
         },
         "Legacy/Monsters.json, row 6 (id 6), field level: monsters must ascend by level"},
        {"Legacy/Monsters.json", [](Json& d) { d[2]["treasureId"][0] = 777; },
         "Legacy/Monsters.json, row 3 (id 3), field treasureId[0]: names no chest of Legacy/Treasures.json"},
        {"Legacy/Monsters.json", [](Json& d) { d[0]["hp"] = "lots"; },
         "Legacy/Monsters.json, row 1 (id 1), field hp: must be an integer"},
        {"Legacy/ItemStats.json", [](Json& d) { d[4]["statPoint"] = 0; },
         "Legacy/ItemStats.json, row 5 (id 4), field statPoint: must be positive"},
        {"Legacy/ItemStats.json", [](Json& d) { d[2]["id"] = 40; },
         "Legacy/ItemStats.json, row 3 (id 40), field id: is not a stat id (0 to 37)"},
        {"Legacy/ItemTemplates.json", [](Json& d) { d[0]["templateId"] = 6001; },
         "Legacy/ItemTemplates.json, row 1 (id 6001), field templateId: names no current equipment definition"},
        {"Legacy/ItemTemplates.json", [](Json& d) { d[0]["typeId"] = 2; },
         "Legacy/ItemTemplates.json, row 1 (id 5001), field typeId: differs from the current equipment's type 1"},
        {"Legacy/ItemTemplates.json", [](Json& d) { d[1]["baseStats"][0]["statId"] = 30; },
         "Legacy/ItemTemplates.json, row 2 (id 5002), field baseStats[0].statId: names no stat"},
        {"Legacy/ItemTemplates.json", [](Json& d) { d[25]["maxQuantity"] = 0; },
         "Legacy/ItemTemplates.json, row 26 (id 1005), field maxQuantity: must be at least 1"},
        {"Legacy/ItemTypes.json", [](Json& d) { d[5]["stackable"] = true; },
         "Legacy/ItemTypes.json: needs the equipment type 6, not stackable"},
        {"Legacy/ItemUI.json", [](Json& d) { d["rarities"][0]["optionCount"] = 1; },
         "Legacy/ItemUI.json, field rarities[0].optionCount: the first rarity has 0 extra properties"},
        {"Legacy/Treasures.json", [](Json& d) { d[0]["itemchances"][1]["itemId"] = 4444; },
         "Legacy/Treasures.json, row 1 (id 1), field itemchances[1].itemId: names no item template"},
        {"Legacy/Treasures.json", [](Json& d) { d[2]["itemchances"][0]["chance"] = -1; },
         "Legacy/Treasures.json, row 3 (id 3), field itemchances[0].chance: must not be negative"},
        // A row that cannot be read is labelled by its table's own id member.
        {"Legacy/Treasures.json", [](Json& d) { d[1]["itemchances"] = "none"; },
         "Legacy/Treasures.json, row 2 (id 2), field itemchances: must be a list"},
        {"Legacy/ItemTemplates.json", [](Json& d) { d[1]["basePrice"] = "free"; },
         "Legacy/ItemTemplates.json, row 2 (id 5002), field basePrice: must be an integer"},
        {"Legacy/Generator.json", [](Json& d) { d["optionCountChances"][1]["optionCounts"][0]["optionCount"] = 7; },
         "Legacy/Generator.json, field optionCountChances[1].optionCounts[0].optionCount: must be within the "
         "rarities (0 to 6)"},
        {"Legacy/Generator.json", [](Json& d) { d["statForceValues"][0]["itemStatId"] = 33; },
         "Legacy/Generator.json, field statForceValues[0].itemStatId: names no stat of Legacy/ItemStats.json"},
        {"Legacy/SpecialChest.json", [](Json& d) { d["maxSoulPerChest"] = 0; },
         "Legacy/SpecialChest.json, field maxSoulPerChest: must be positive"},
        {"Legacy/Maps.json", [](Json& d) { d["adventureMaps"][1]["monsters"][2] = 500; },
         "Legacy/Maps.json, adventure row 2 (id 2), field monsters[2]: names no monster of Legacy/Monsters.json"},
        {"Legacy/Levels.json", [](Json& d) { d["levelExp"][10] = 5; },
         "Legacy/Levels.json, field levelExp[10]: must not be below the level before"},
        {"Legacy/Tips.json", [](Json& d) { d["tips"] = Json::array(); }, "Legacy/Tips.json, field tips: holds no tip"},
        {"Legacy/Heroes.json", [](Json& d) { d = Json::object(); }, "Legacy/Heroes.json: must be a list of rows"},
        {"Legacy/DuelMonsters.json", [](Json& d) { d[1]["monster"] = "MON_NOBODY"; },
         "Legacy/DuelMonsters.json, row 2 (MON_NOBODY), field monster: names no monster (MON_NOBODY)"},
        {"Legacy/DuelMonsters.json", [](Json& d) { d[2]["monster"] = d[0]["monster"]; },
         "Legacy/DuelMonsters.json, row 3 (MON_GIANT_RAT), field monster: MON_GIANT_RAT has two rows"},
        {"Legacy/DuelMonsters.json", [](Json& d) { d[4]["damage"] = 0; },
         "Legacy/DuelMonsters.json, row 5 (MON_GOBLIN_SCOUT), field damage: must be a factor above 0 and at most 100"},
        {"Legacy/DuelMonsters.json", [](Json& d) { d[0]["hp"] = "twice"; },
         "Legacy/DuelMonsters.json, row 1 (id 0), field hp: must be a number"},
    };
    for (const Case& c : cases) {
        // All cases go through the same two lines, so the trace is what tells which one failed.
        SCOPED_TRACE(c.message);
        // The whole text is compared, so rewording a message in the loader means changing it here
        // too.
        EXPECT_EQ(LoadDamaged(c), c.message);
        // The reset belongs inside the loop because each case does a full load in the same
        // process.
        EngineHooks::ResetAll();
    }
}

}  // namespace
