// Every rule the loader checks on the game's tables, each broken by one small fixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/GlobalConfiguration.h"
#include "core/data/DataLoader.h"
#include "model/data/HeroData.h"
#include "model/data/LevelData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/items/ItemType.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "platform/EngineHooks.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace {

// Wraps a table component in a factory, so a case can name its tables without building them.
// Nothing is created until the returned function is called with a parent; each call makes a new
// object under that parent, carrying one T.
template <class T>
Template Table() {
    return [](GameObject* parent) {
        GameObject* o = GameObject::Create("Table", parent);
        o->AddComponent<T>();
        return o;
    };
}

// The item definitions refer to rows of the other four tables by code or id, such as a property
// code, an item type or a rarity id. The item cases therefore load all five together, even when a
// single row is broken.
std::vector<Template> ItemTables() {
    return {Table<ItemDataDictionary>(), Table<ItemTypeDictionary>(), Table<EquipmentTypeDictionary>(),
            Table<ItemPropertyDictionary>(), Table<ItemRarityDictionary>()};
}

// One broken data set: a folder name under data/rules, the tables to load from it, and the full
// error text expected. The text is compared whole, so rewording a loader message or moving a
// fixture row means changing the case as well.
struct Case {
    const char* fixture;
    std::vector<Template> tables;
    const char* message;
};

// Loads one fixture and returns the loader's error text for the caller to compare. The checks in
// here are EXPECT because googletest's ASSERT macros need a function that returns void.
std::string LoadFixture(const Case& c) {
    // The configuration (maximum level, grades, option counts) comes from the game's own asset.
    Resources::SetRoot(GAME_DATA_DIR);
    // This has to run while the root is still the game's folder, since the next line points all
    // later reads at the fixture. The limits in some messages depend on it: with a maximum level
    // of 75, levels 0 to 75 need 76 entries.
    EXPECT_TRUE(GlobalConfiguration::EnsureLoaded()) << GlobalConfiguration::LastError();
    Resources::SetRoot(std::string(TEST_FIXTURES_DIR) + "/data/rules/" + c.fixture);
    auto* loader = GameObject::Create("Loader")->AddComponent<DataLoader>();
    // The table list must be in place before LoadData is called.
    loader->datas = c.tables;
    std::string error;
    // A fixture that loads without complaint fails here under its folder name, apart from the
    // comparison of the message.
    EXPECT_FALSE(loader->LoadData(&error)) << c.fixture;
    return error;
}

}  // namespace

TEST(DataLoadRules, EachBrokenFixtureStopsWithItsMessage) {
    // Rows in the messages count from 1 and are separate from ids: row 1 of the properties holds
    // id 0. In the id gap case row 3 carries id 4 after id 2, so the expected id is 2 + 1 = 3. A
    // case lists more than one table where a row points into another, as a hero's levelDataId
    // points to an experience table.
    const std::vector<Case> cases = {
        {"monsters_duplicate_id",
         {Table<MonsterDataDictionary>()},
         "Data/Monsters.json, row 2 (id 1, MON_B), field id: id 1 is used twice"},
        {"monsters_wrong_order",
         {Table<MonsterDataDictionary>()},
         "Data/Monsters.json, row 3 (id 3, MON_C), field level: level 3 is below the previous row's 5"},
        {"monsters_id_gap",
         {Table<MonsterDataDictionary>()},
         "Data/Monsters.json, row 3 (id 4, MON_C), field id: must be 3, the previous row's id + 1"},
        {"monsters_separator",
         {Table<MonsterDataDictionary>()},
         "Data/Monsters.json, row 2 (id 2, MON_B@@2), field codeId: code id MON_B@@2 holds one of , ; | # @@"},
        {"monsters_wrong_type",
         {Table<MonsterDataDictionary>()},
         "Data/Monsters.json, row 2 (id 2, MON_B), field level: must be an integer"},
        {"heroes_dangling_level",
         {Table<HeroDataDictionary>(), Table<LevelDataDictionary>()},
         "Data/Heroes.json, row 2 (id 2, ranger), field levelDataId: names no experience table \"LV_NONE\""},
        {"levels_short",
         {Table<LevelDataDictionary>()},
         "Data/Levels.json, row 2 (id 2, LV_B), field exps: has 3 entries; levels 0 to 75 need 76"},
        {"items_dangling_property", ItemTables(),
         "Data/Equipments.json, row 1 (id 5001, EQ_SWORD), field baseProperties[1].propertyCodeId: "
         "names no item property \"NO_SUCH_PROPERTY\""},
        {"items_duplicate_across_lists", ItemTables(),
         "Data/Props.json, row 1 (id 2001, SAME): code id SAME is used twice among the item definitions"},
        {"items_wrong_item_type", ItemTables(),
         "Data/Stones.json, row 1 (id 1001, SAME), field itemTypeId: item type \"IT_PROP\" does not fit this list"},
        {"items_unknown_rarity", ItemTables(),
         "Data/Stones.json, row 1 (id 1001, SAME), field rarity: names no rarity id 9"},
        {"properties_zero_stat_value", ItemTables(),
         "Data/ItemProperties.json, row 1 (id 0, MAX_PHYSICAL_DAMAGE_POINT), field propertyStatValue: "
         "must be above 0 (values are divided by it)"},
        {"properties_id_out_of_range", ItemTables(),
         "Data/ItemProperties.json, row 2 (id 57, EXTRA), field id: is not a property id (0 to 56)"},
        {"properties_without_affixes", ItemTables(),
         "Data/ItemProperties.json, row 1 (id 0, MAX_PHYSICAL_DAMAGE_POINT), field affixes: "
         "must be given (an empty list when the property has none)"},
        {"rarities_first_not_zero",
         {Table<ItemRarityDictionary>()},
         "Data/Rarities.json, row 1 (id 1, R1), field optionCount: the first rarity must have 0 extra properties"},
        {"grades_wrong_order",
         {Table<ItemGradeDictionary>()},
         "Data/Grades.json, row 4 (id 4, G4), field gradeValue: must be 4 (grades ascend from 1 by one)"},
        // Numbers the game would later multiply or sum past 32 bits.
        {"monsters_extreme_level",
         {Table<MonsterDataDictionary>()},
         "Data/Monsters.json, row 2 (id 2, MON_B), field level: is 2147483647, outside the range 0 to 1000"},
        {"heroes_extreme_growth",
         {Table<HeroDataDictionary>(), Table<LevelDataDictionary>()},
         "Data/Heroes.json, row 1 (id 1, warrior), field strengthPerLevel: is 1000000000, outside the range 0 to 100"},
        {"properties_extreme_growth", ItemTables(),
         "Data/ItemProperties.json, row 1 (id 0, MAX_PHYSICAL_DAMAGE_POINT), field itemPropertyGen.additionPerGrade: "
         "is 50000000, outside the range 0 to 1000"},
        {"skills_extreme_value",
         {Table<SkillDataDictionary>()},
         "Data/Skills.json skills, row 1 (id 101, SK_WAR_STRIKE), field bonusDamagePerLevel: is 100000000, outside the "
         "range -1000 to 1000"},
        {"effects_extreme_stack",
         {Table<SkillDataDictionary>()},
         "Data/Skills.json effects, row 1 (id 7, EF_FRENZY), field maxStack: is 100000, outside the range 0 to 1000"},
    };
    for (const auto& c : cases) {
        // EXPECT lets the loop go on, so one run reports every rule whose message is wrong.
        EXPECT_EQ(LoadFixture(c), c.message) << c.fixture;
        // Resetting inside the loop keeps the cases apart, as each LoadFixture call creates its
        // own Loader object. It is also why LoadFixture sets the root and asks for the
        // configuration anew each time.
        EngineHooks::ResetAll();
    }
}
