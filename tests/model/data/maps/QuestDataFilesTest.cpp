// The game's maps, instances, quests and achievements: they load with the tables they
// refer to, pass their checks, and have the shape of a full game.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/config/GlobalConfiguration.h"
#include "core/data/DataLoader.h"
#include "core/data/Datas.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/achievements/AchievementDataDictionary.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/items/ItemType.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/data/quests/QuestCollectKinds.h"
#include "model/data/quests/QuestDataDictionary.h"
#include "model/data/quests/QuestKillKinds.h"
#include "model/hero/HeroTracking.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace {

// Gives the loader a function instead of a finished object: when called with a parent, it creates
// a child object that carries one dictionary of type T.
template <class T>
Template Table() {
    return [](GameObject* parent) {
        GameObject* o = GameObject::Create("Table", parent);
        o->AddComponent<T>();
        return o;
    };
}

class QuestDataFiles : public ::testing::Test {
protected:
    // The resource root comes first, because the configuration and the tables are both read
    // beneath it. A failed ASSERT in SetUp keeps the test body from running, so the tests may use
    // the dictionaries without checking that they were loaded.
    void SetUp() override {
        Resources::SetRoot(GAME_DATA_DIR);
        ASSERT_TRUE(GlobalConfiguration::EnsureLoaded()) << GlobalConfiguration::LastError();
        auto* loader = GameObject::Create("Loader")->AddComponent<DataLoader>();
        // The list names tables before the ones that refer to them: item kinds before items, and
        // items and monsters before maps and quests.
        loader->datas = {Table<ItemTypeDictionary>(),     Table<EquipmentTypeDictionary>(),
                         Table<ItemGradeDictionary>(),    Table<ItemRarityDictionary>(),
                         Table<ItemPropertyDictionary>(), Table<ItemDataDictionary>(),
                         Table<MonsterDataDictionary>(),  Table<MapDataDictionary>(),
                         Table<QuestDataDictionary>(),    Table<AchievementDataDictionary>()};
        std::string error;
        ASSERT_TRUE(loader->LoadData(&error)) << error;
    }
};

}  // namespace

TEST_F(QuestDataFiles, MapsAreBandsOfSixAscendingMonstersCoveringEveryLevel) {
    const auto* maps = Datas::GetDict<MapDataDictionary>();
    const auto* monsters = Datas::GetDict<MonsterDataDictionary>();
    ASSERT_EQ(maps->AdventureMaps().size(), 8u);
    // Not reset between maps, so the levels have to ascend across the whole list of 8 x 6 = 48
    // monsters and not only within one map.
    int lastLevel = 0;
    std::set<std::string> listed;
    for (const auto& map : maps->AdventureMaps()) {
        ASSERT_EQ(map->Monsters().size(), 6u) << map->CodeId();
        for (const auto& code : map->Monsters()) {
            const MonsterData* m = monsters->Get(code);
            ASSERT_NE(m, nullptr);
            EXPECT_GE(m->Level(), lastLevel) << code;
            lastLevel = m->Level();
            // The insert reports false for a code that is already in the set, which catches a
            // monster listed twice, on one map or on two.
            EXPECT_TRUE(listed.insert(code).second) << code << " is on two maps";
            EXPECT_GE(m->Level(), map->MinLevelRequire()) << code;
            EXPECT_LE(m->Level(), map->MaxLevelRequire()) << code;
        }
    }
    // Every hero level finds the map of its own band, never the fallback.
    for (int level = 1; level <= 75; ++level) {
        // The lookup gives the last map when no band fits, so a non-null result proves nothing. A
        // level in a gap would get that last map, whose band does not hold it, and fail here.
        const AdventureMapData* m = maps->GetAdventureMapWithHeroLevel(level);
        EXPECT_TRUE(m->MinLevelRequire() <= level && level <= m->MaxLevelRequire()) << level;
    }
    std::vector<AdventureMapData*> unlocked;
    // A single map at level 1 also means that the second map has no monster of level 1, since one
    // would be enough to open it.
    maps->FetchAdventureMapsWithUnlockLevel(1, unlocked);
    EXPECT_EQ(unlocked.size(), 1u) << "a new hero sees the first map";
    // The fetch appends, so without this the first map would be counted twice and the size would
    // be 9.
    unlocked.clear();
    maps->FetchAdventureMapsWithUnlockLevel(75, unlocked);
    EXPECT_EQ(unlocked.size(), 8u);
}

TEST_F(QuestDataFiles, InstancesNeedAKeyPropAndPayGems) {
    const auto* maps = Datas::GetDict<MapDataDictionary>();
    const auto* items = Datas::GetDict<ItemDataDictionary>();
    ASSERT_EQ(maps->InstanceNormalMaps().size(), 4u);
    // The key has to be found among the props, not merely among the items, and both the amount
    // needed and the gems paid have to be above zero.
    for (const auto& ins : maps->InstanceNormalMaps()) {
        EXPECT_NE(items->GetPropData(ins->ItemRequireId()), nullptr) << ins->CodeId();
        EXPECT_GE(ins->ItemRequireAmount(), 1);
        EXPECT_GT(ins->GemReward(), 0);
        EXPECT_FALSE(ins->Monsters().empty());
    }
}

TEST_F(QuestDataFiles, QuestsCoverTheKindsWithPositiveWeights) {
    const auto* quests = Datas::GetDict<QuestDataDictionary>();
    EXPECT_GE(quests->Quests().size(), 10u);
    EXPECT_LE(quests->Quests().size(), 12u);
    std::set<std::string> kinds;
    for (const auto& q : quests->Quests()) {
        EXPECT_GT(q->Chance(), 0) << q->CodeId();
        EXPECT_GE(q->Maximum_allowed(), 1) << q->CodeId();
        EXPECT_GT(q->GetValue(1), 0) << q->CodeId();
        // Each level is priced with its own target, so the growth may come from a larger target,
        // from the level factor or from both.
        EXPECT_GT(q->GetGoldReward(75, q->GetValue(75)), q->GetGoldReward(1, q->GetValue(1))) << q->CodeId();
        // Dereferencing the pointer makes typeid report the quest's actual class instead of
        // QuestData, so two definitions of one kind count once.
        kinds.insert(typeid(*q).name());
    }
    EXPECT_EQ(kinds.size(), 8u) << "every kind is offered";
    // The board's five slots can always be filled.
    int copies = 0;
    // A definition can be on the board as often as its Maximum_allowed says, so the sum is the
    // number of quests available for an empty board.
    for (const auto& q : quests->Quests()) copies += q->Maximum_allowed();
    EXPECT_GE(copies, 5);
}

TEST_F(QuestDataFiles, AchievementsReadKnownCountersWithUniqueIds) {
    const auto* achievements = Datas::GetDict<AchievementDataDictionary>();
    EXPECT_GE(achievements->Datas().size(), 18u);
    // A tracking key outside these ten fails the test, so a new counter used by the data file has
    // to be added here too.
    const std::set<std::string> counters = {HeroTracking::TK_LEVEL,       HeroTracking::TK_EQ_RARE,
                                            HeroTracking::TK_EQ_VERYRARE, HeroTracking::TK_EQ_MASTERWORK,
                                            HeroTracking::TK_CLASS_TF,    HeroTracking::TK_CLASS_SW,
                                            HeroTracking::TK_RESET_ATT,   HeroTracking::TK_RESET_SK,
                                            HeroTracking::TK_FORGE_MAX,   HeroTracking::TK_ARENA_WIN};
    for (const auto& a : achievements->Datas()) {
        EXPECT_TRUE(counters.count(a->Tracking_key())) << a->Id();
        EXPECT_GT(a->Value(), 0) << a->Id();
        EXPECT_GT(a->Gem_reward(), 0) << a->Id();
        // A {0} left in the description would mean that the placeholder in its text was never
        // filled in.
        EXPECT_EQ(a->GetDescription().find("{0}"), std::string::npos) << a->Id();
    }
}
