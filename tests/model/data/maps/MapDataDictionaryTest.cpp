/*
 * Checks how adventure and instance maps are unlocked, looked up and enumerated, using small
 * tables built by hand. The fixture registers its monsters with Datas, where the maps resolve
 * their monster codes, and calls the map dictionary directly. Monsters therefore have to be added
 * before a fetch or an enumeration that should find them. Two rules run through the tests: an
 * unlock walk stops at the first locked map, and a lookup without a match gives the last row, or
 * null when the list is empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/data/Datas.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/maps/MapDataDictionary.h"
#include "platform/log/Log.h"

namespace {

// Monsters M<level> of the given levels, ids from 1 in list order.
void AddMonsters(MonsterDataDictionary& monsters, const std::vector<int>& levels) {
    for (int level : levels) {
        auto* m = monsters.Emplace();
        // Emplace has already added the row, so Count includes it and the first id is 1.
        m->id = monsters.Count();
        m->codeId = "M" + std::to_string(level);
        m->level = level;
    }
}

// The dictionary owns the map; the returned pointer stays valid when the list grows, because the
// list holds unique_ptrs. Monster codes are not checked here, so a test may name monsters that do
// not exist.
AdventureMapData* AddMap(MapDataDictionary& maps, const std::string& code, int minLevel, int maxLevel,
                         std::vector<std::string> monsters) {
    auto map = std::make_unique<AdventureMapData>();
    map->id = static_cast<int>(maps.adventureMaps.size()) + 1;
    map->codeId = code;
    map->name = code;
    map->minLevelRequire = minLevel;
    map->maxLevelRequire = maxLevel;
    map->monsters = std::move(monsters);
    maps.adventureMaps.push_back(std::move(map));
    return maps.adventureMaps.back().get();
}

std::vector<std::string> Codes(const std::vector<AdventureMapData*>& list) {
    std::vector<std::string> out;
    for (const auto* m : list) out.push_back(m->CodeId());
    return out;
}

class MapFixture : public ::testing::Test {
protected:
    // The maps are never handed the monster table, so without this registration no code would
    // resolve and no map would unlock.
    void SetUp() override { Datas::AddDict(&monsters); }
    // Starts from an empty list on each call, because the fetch itself only appends.
    std::vector<std::string> Fetch(int unlockLevel) {
        std::vector<AdventureMapData*> list;
        maps.FetchAdventureMapsWithUnlockLevel(unlockLevel, list);
        return Codes(list);
    }
    MonsterDataDictionary monsters;
    MapDataDictionary maps;
};

using Names = std::vector<std::string>;

}  // namespace

// A map opens once one of its monsters has a level within the unlock level: M1 opens A at 1, while
// B waits for M6, so 5 still gives A alone.
TEST_F(MapFixture, UnlockListsMapsUntilTheFirstLockedOne) {
    AddMonsters(monsters, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 25});
    AddMap(maps, "A", 1, 5, {"M1", "M2", "M3", "M4", "M5"});
    AddMap(maps, "B", 6, 10, {"M6", "M7", "M8", "M9", "M10"});
    EXPECT_EQ(Fetch(0), Names{});
    EXPECT_EQ(Fetch(1), Names{"A"});
    EXPECT_EQ(Fetch(5), Names{"A"});
    EXPECT_EQ(Fetch(6), (Names{"A", "B"}));
    EXPECT_EQ(Fetch(99), (Names{"A", "B"}));
}

// At level 4 the walk ends at B, whose lowest monster is level 20. C comes after it and stays
// hidden although its own M3 would be reached.
TEST_F(MapFixture, ALockedMapHidesEveryLaterMap) {
    AddMonsters(monsters, {1, 3, 5, 20, 25});
    AddMap(maps, "A", 1, 5, {"M1", "M5"});
    AddMap(maps, "B", 20, 25, {"M20", "M25"});
    AddMap(maps, "C", 3, 3, {"M3"});
    AddMap(maps, "D", 30, 30, {});
    EXPECT_EQ(Fetch(4), Names{"A"}) << "C is never listed while B is locked";
    EXPECT_EQ(Fetch(20), (Names{"A", "B", "C"})) << "an empty monster list locks its map";
}

// M9 comes first and is out of reach at level 2; M2 behind it is enough.
TEST_F(MapFixture, UnlockIsByAnyMonsterOfTheMapNotTheFirst) {
    AddMonsters(monsters, {2, 9});
    AddMap(maps, "A", 1, 9, {"M9", "M2"});
    EXPECT_EQ(Fetch(2), Names{"A"});
}

// A caller that reuses its list has to clear it first, or maps from the earlier fetch appear
// again.
TEST_F(MapFixture, FetchAppendsWithoutClearing) {
    AddMonsters(monsters, {1});
    AddMap(maps, "A", 1, 5, {"M1"});
    std::vector<AdventureMapData*> list;
    maps.FetchAdventureMapsWithUnlockLevel(1, list);
    maps.FetchAdventureMapsWithUnlockLevel(1, list);
    EXPECT_EQ(Codes(list), (Names{"A", "A"}));
}

// An unknown code is passed over, so M1 still opens A. B has nothing but the unknown code and
// stays locked even at level 10.
TEST_F(MapFixture, UnknownMonsterNeverUnlocksAndIsLogged) {
    AddMonsters(monsters, {1});
    AddMap(maps, "A", 1, 5, {"NOPE", "M1"});
    AddMap(maps, "B", 6, 9, {"NOPE"});
    int errors = 0;
    int id =
        Log::AddListener([&](LogLevel l, const std::string&, const std::string&) { errors += l == LogLevel::Error; });
    EXPECT_EQ(Fetch(10), Names{"A"});
    Log::RemoveListener(id);
    // Only a lower bound, because both maps name the unknown code and the number of log entries is
    // not part of the rule.
    EXPECT_GE(errors, 1);
}

// The bands are 1 to 10, 10 to 20 and 21 to 30. Level 10 lies in two of them and goes to A, the
// earlier row; levels 0 and 31 lie in none and get C, the last.
TEST_F(MapFixture, LookupsFallBackToTheLastRow) {
    AddMap(maps, "A", 1, 10, {});
    AddMap(maps, "B", 10, 20, {});
    AddMap(maps, "C", 21, 30, {});
    struct Case {
        AdventureMapData* got;
        const char* want;
        const char* what;
    };
    const Case cases[] = {
        {maps.GetAdventureMap(2), "B", "id"},
        {maps.GetAdventureMap(77), "C", "unknown id"},
        {maps.GetAdventureMap(std::string("A")), "A", "code id"},
        {maps.GetAdventureMap(std::string("a")), "C", "code ids compare exactly"},
        {maps.GetAdventureMapWithHeroLevel(10), "A", "a shared band edge takes the first map"},
        {maps.GetAdventureMapWithHeroLevel(15), "B", "inside a band"},
        {maps.GetAdventureMapWithHeroLevel(31), "C", "above every band"},
        {maps.GetAdventureMapWithHeroLevel(0), "C", "below every band"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.got, nullptr) << c.what;
        EXPECT_EQ(c.got->CodeId(), c.want) << c.what;
    }
}

// An empty list has no last row to fall back to, so the lookups and the random pick give null.
// Once rows 101 and 102 exist, the unknown id 5 and the unknown code both end at 102.
TEST_F(MapFixture, InstanceLookupsFallBackToTheLastRowAndEmptyListsAnswerNone) {
    EXPECT_EQ(maps.GetAdventureMap(1), nullptr);
    EXPECT_EQ(maps.GetInstanceNormalMap(1), nullptr);
    EXPECT_EQ(maps.GetAdventureMapWithHeroLevel(1), nullptr);
    EXPECT_EQ(maps.GetRandomAdventureMap(), nullptr);
    for (int i = 1; i <= 2; ++i) {
        auto ins = std::make_unique<InstanceNormalMapData>();
        ins->id = 100 + i;
        ins->codeId = "I" + std::to_string(i);
        maps.instanceNormalMaps.push_back(std::move(ins));
    }
    EXPECT_EQ(maps.GetInstanceNormalMap(101)->CodeId(), "I1");
    EXPECT_EQ(maps.GetInstanceNormalMap(5)->CodeId(), "I2");
    EXPECT_EQ(maps.GetInstanceNormalMap(std::string("I1"))->Id(), 101);
    EXPECT_EQ(maps.GetInstanceNormalMap(std::string("zzz"))->Id(), 102);
}

// M2 is listed by A and B, and the earlier row wins. M3 appears only in an instance, so it belongs
// to no adventure map.
TEST_F(MapFixture, MonsterBelongsToTheFirstAdventureMapListingIt) {
    AddMonsters(monsters, {1, 2, 3});
    AddMap(maps, "A", 1, 5, {"M1", "M2"});
    AddMap(maps, "B", 1, 5, {"M2"});
    auto ins = std::make_unique<InstanceNormalMapData>();
    ins->monsters = {"M3"};
    maps.instanceNormalMaps.push_back(std::move(ins));
    EXPECT_EQ(maps.GetAdventureMapMonsterBelongTo(monsters.Get(2))->CodeId(), "A");
    EXPECT_EQ(maps.GetAdventureMapMonsterBelongTo(monsters.Get(3)), nullptr) << "instances do not count";
    EXPECT_EQ(maps.GetAdventureMapMonsterBelongTo(nullptr), nullptr);
}

// The sums are odd on purpose: (1 + 4) / 2 = 2 and (10 + 19) / 2 = 14, both rounded down.
TEST(AdventureMapData, AverageLevelUsesIntegerDivision) {
    AdventureMapData map;
    map.minLevelRequire = 1;
    map.maxLevelRequire = 4;
    EXPECT_EQ(map.GetAverageLevel(), 2);
    map.minLevelRequire = 10;
    map.maxLevelRequire = 19;
    EXPECT_EQ(map.GetAverageLevel(), 14);
}

// The walk keeps the order of the list. A code without a monster still takes a step, with a null
// Current, recorded here as 0; a loop over the enumerator has to check for that.
TEST_F(MapFixture, TypedEnumerationYieldsMonstersOnceAndRefusesReset) {
    AddMonsters(monsters, {1, 2});
    AdventureMapData* map = AddMap(maps, "A", 1, 5, {"M2", "GONE", "M1"});
    MapMonsterEnumerator it = map->GetEnumerator();
    std::vector<int> ids;
    while (it.MoveNext()) ids.push_back(it.Current() ? it.Current()->Id() : 0);
    EXPECT_EQ(ids, (std::vector<int>{2, 0, 1}));
    int errors = 0;
    // Attached only after the walk, so that the count holds nothing but the error from Reset.
    int id =
        Log::AddListener([&](LogLevel l, const std::string&, const std::string&) { errors += l == LogLevel::Error; });
    EXPECT_FALSE(it.Reset());
    Log::RemoveListener(id);
    EXPECT_EQ(errors, 1);
    // The refused Reset did not rewind anything: the enumerator is still at its end.
    EXPECT_FALSE(it.MoveNext());
    EXPECT_EQ(map->Monsters(), (Names{"M2", "GONE", "M1"})) << "the untyped form is the code ids";
}
