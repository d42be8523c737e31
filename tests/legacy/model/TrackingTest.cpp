// The first-generation statistics record (65 64-bit counters), the game data facade
// that feeds it, and the achievements that listen.
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "core/PlugIns.h"
#include "core/systems/GameSystem.h"
#include "legacy/model/GameAchievement.h"
#include "legacy/model/GameData_1.h"
#include "legacy/model/GameTracking.h"
#include "legacy/model/UnitData_Old.h"
#include "legacy/profile/ProfileSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "tests/legacy/model/LegacyFixture.h"

namespace {

constexpr std::int64_t kBig = 5000000000LL;  // beyond 32 bits

TEST(FirstGenerationTracking, SixtyFiveCountersLoadedRaisedAndSavedAs64Bit) {
    // The key-value store is shared by the tests of this process, so each one that reads it starts
    // by emptying it.
    KeyValueStore::DeleteAll();
    {
        GameTracking fresh;
        // Saving an untouched record still writes all its counters, zeros included.
        fresh.Save();
        // The ordered JSON type keeps the keys as they were written, which lets the loop compare
        // them with FieldNames() by position.
        auto json = nlohmann::ordered_json::parse(KeyValueStore::GetString(GameTracking::KEY));
        ASSERT_EQ(json.size(), 65u);
        std::size_t i = 0;
        for (auto it = json.begin(); it != json.end(); ++it, ++i) {
            EXPECT_EQ(it.key(), GameTracking::FieldNames()[i]);
            EXPECT_EQ(it.value(), 0);
        }
        // rfind with position 0 matches only at the very start, so this is a prefix test on the
        // raw text. It also pins the spacing and the spelling of the keys.
        EXPECT_EQ(KeyValueStore::GetString(GameTracking::KEY)
                      .rfind(R"({"HERO_HIGHEST_LEVEL":0,"HERO_HIGHEST_RESSURECTION":0,)", 0),
                  0u);
    }
    KeyValueStore::SetString(GameTracking::KEY,
                             R"({"HERO_COLLECT_TOTAL_GOLD":5000000000,"MONSTER_TOTAL_KILL":7,"SOMETHING_ELSE":3})");
    GameTracking t;
    // Counters missing from the stored text start at zero, and a key that is no counter does not
    // stop the load.
    EXPECT_EQ(t.record.HERO_COLLECT_TOTAL_GOLD, kBig);
    EXPECT_EQ(t.record.MONSTER_TOTAL_KILL, 7);
    EXPECT_EQ(t.record.HERO_HIGHEST_LEVEL, 0);
    t.OnHeroCollectGold(2000000000, 0);
    // A negative amount is taken off the total, so it ends at 5000000000 + 2000000000 - 5.
    t.OnHeroCollectGold(-5, 0);
    MonsterData_Old boss;
    t.OnMonsterKill(boss, true);
    // Both calls raise the kill total from 7 to 9, but only the one flagged true counts as a boss.
    t.OnMonsterKill(boss, false);
    t.Save();
    // A second object reads the store afresh, so the checks below see what was saved and not what
    // the first one holds in memory.
    GameTracking again;
    EXPECT_EQ(again.record.HERO_COLLECT_TOTAL_GOLD, kBig + 2000000000 - 5);
    EXPECT_EQ(again.record.MONSTER_TOTAL_KILL, 9);
    EXPECT_EQ(again.record.MONSTER_TOTAL_INSTANCE_BOSS_KILL, 1);
    EXPECT_EQ(again.Get("HERO_COLLECT_TOTAL_GOLD"), kBig + 2000000000 - 5);

    // Additions saturate.
    again.record.GAME_DAMAGE_ATTACK_TOTAL = std::numeric_limits<std::int64_t>::max() - 1;
    // The total is one below the 64-bit maximum, so adding 1000 would overflow. It has to stop at
    // the maximum instead.
    again.OnGameHeroAttack(false, 1000, false, false, false, 0, 0, false);
    EXPECT_EQ(again.record.GAME_DAMAGE_ATTACK_TOTAL, std::numeric_limits<std::int64_t>::max());
}

TEST(FirstGenerationTracking, AnUnreadableRecordStartsAtZeroAndIsKeptAside) {
    // The four texts fail in different ways: broken syntax, a text where a number belongs, a list
    // instead of an object, and a fraction. Each one discards the record as a whole.
    for (const char* bad : {"{not json", R"({"MONSTER_TOTAL_KILL":"many"})", "[1]", R"({"GAME_WIN_TOTAL":1.5})"}) {
        SCOPED_TRACE(bad);
        KeyValueStore::DeleteAll();
        KeyValueStore::SetString(GameTracking::KEY, bad);
        GameTracking t;
        EXPECT_EQ(t.record.MONSTER_TOTAL_KILL, 0);
        EXPECT_EQ(t.record.GAME_WIN_TOTAL, 0);
        // The rejected text is kept unchanged under the key with ".bak" added, so a later save
        // does not destroy the player's old data.
        EXPECT_EQ(KeyValueStore::GetString(std::string(GameTracking::KEY) + ".bak"), bad);
    }
}

TEST(FirstGenerationTracking, StreaksAndOutcomeCounters) {
    KeyValueStore::DeleteAll();
    GameTracking t;
    // Each hit made here lands, regenerates 2 HP and sets the double-hit and armour-piercing flags
    // but not the counter flag. Four hits therefore give 4, 4, 0 and 8 in the counters below.
    auto hit = [&](bool crit, int damage = 10) { t.OnGameHeroAttack(false, damage, crit, true, false, 2, 1, true); };
    hit(true, 30);
    // The strongest critical hit comes in the middle, which tells a true maximum of 50 from the
    // last value of 40.
    hit(true, 50);
    hit(true, 40);
    EXPECT_EQ(t.record.GAME_CRITICAL_HIT_CURRENT_STREAK, 3);
    t.OnGameHeroAttack(true, 999, true, true, true, 9, 9, true);  // a miss counts nothing else
    // A miss neither extends nor ends the critical streak. Only a landed hit without a critical
    // ends it.
    EXPECT_EQ(t.record.GAME_CRITICAL_HIT_CURRENT_STREAK, 3);
    hit(false);
    EXPECT_EQ(t.record.GAME_CRITICAL_HIT_CURRENT_STREAK, 0);
    EXPECT_EQ(t.record.GAME_CRITICAL_HIT_LONGEST_STREAK, 3);
    EXPECT_EQ(t.record.GAME_HIT_TOTAL, 4);
    EXPECT_EQ(t.record.GAME_MISS_TOTAL, 1);
    EXPECT_EQ(t.record.GAME_CRITICAL_HIT_HIGHEST, 50);
    // 30 + 50 + 40 + 10 = 130, without the 999 of the miss.
    EXPECT_EQ(t.record.GAME_DAMAGE_ATTACK_TOTAL, 130);
    EXPECT_EQ(t.record.GAME_DOUBLE_HIT_TOTAL, 4);
    EXPECT_EQ(t.record.GAME_PIERCE_ARMOR_TOTAL, 4);
    EXPECT_EQ(t.record.GAME_COUNTER_HIT_TOTAL, 0);
    EXPECT_EQ(t.record.GAME_HP_REGEN_TOTAL, 8);

    t.OnGameHeroDefense(true, 500, 0, false, 0);
    EXPECT_EQ(t.record.GAME_EVADE_CURRENT_STREAK, 1);
    // A hit taken ends the evade streak, while the longest streak keeps its value. The remaining
    // arguments are the reflected damage, the block flag and the reduced damage.
    t.OnGameHeroDefense(false, 20, 3, true, 4);
    EXPECT_EQ(t.record.GAME_EVADE_CURRENT_STREAK, 0);
    EXPECT_EQ(t.record.GAME_EVADE_LONGEST_STREAK, 1);
    EXPECT_EQ(t.record.GAME_DAMAGE_TAKE_TOTAL, 20) << "the evaded damage does not count";
    EXPECT_EQ(t.record.GAME_REFLECT_DAMAGE_TOTAL, 3);
    EXPECT_EQ(t.record.GAME_BLOCK_HIT_TOTAL, 1);
    EXPECT_EQ(t.record.GAME_REDUCE_DAMAGE_TOTAL, 4);

    t.OnItemUpgrade(9, true);
    t.OnItemUpgrade(7, true);
    // A failed upgrade counts in the total and as a failure, but not in the counter of its grade.
    t.OnItemUpgrade(8, false);
    EXPECT_EQ(t.record.ITEM_FORGE_UPGRADE_ITEM_TOTAL, 3);
    EXPECT_EQ(t.record.ITEM_FORGE_UPGRADE_ITEM_SUCCESS, 2);
    EXPECT_EQ(t.record.ITEM_FORGE_UPGRAGE_ITEM_FAIL, 1);
    EXPECT_EQ(t.record.ITEM_FORGE_UPGRADE_ITEM_GRADE_7, 1);
    EXPECT_EQ(t.record.ITEM_FORGE_UPGRADE_ITEM_GRADE_8, 0);
    t.OnUpgradeShard(9, true);
    t.OnItemEnchant(10);
    EXPECT_EQ(t.record.ITEM_ENCHANT_UPGRADE_SHARD_9, 1);
    EXPECT_EQ(t.record.ITEM_ENCHANT_ITEM_SHARD_10, 1);
    t.OnDailyQuestComplete(true);
    t.OnDailyQuestComplete(true);
    // Each call counts as a completed quest. The flag only decides whether the streak grows or
    // goes back to zero, so the total is 3 and the longest streak 2.
    t.OnDailyQuestComplete(false);
    EXPECT_EQ(t.record.DAILY_QUEST_COMPLETE_TOTAL, 3);
    EXPECT_EQ(t.record.DAILY_QUEST_CURRENT_STREAK, 0);
    EXPECT_EQ(t.record.DAILY_QUEST_LONGEST_STREAK, 2);
    ItemEquipmentData masterwork;
    // Grade 7 is what makes a collected item count as masterwork.
    masterwork.iGrade = 7;
    t.OnItemEquipmentCollect(masterwork);
    EXPECT_EQ(t.record.ITEM_EQUIPMENT_MASTERWORK_COLLECT, 1);
    t.OnGameHeroMatch(false);
    EXPECT_EQ(t.record.GAME_LOSE_TOTAL, 1);
}

TEST(FirstGenerationAchievements, TheTwoListeningKindsCountTheirEvent) {
    GameObject* object = GameObject::Create("Achievements");
    auto* equipping = object->AddComponent<AchievementItemEquipping>();
    auto* killing = object->AddComponent<AchievementMonsterKilling>();
    auto* leveling = object->AddComponent<AchievementLeveling>();
    equipping->achievements.resize(2);
    equipping->achievements[0].requirement.tracks = {10};
    killing->trackUnits = {4};

    // The events are sent through the listener interfaces, the same way the statistics record
    // reaches its listeners.
    ITrackItemEquippmentCollect* onEquip = equipping;
    ITrackMonsterKill* onKill = killing;
    onEquip->OnItemEquipmentCollect(ItemEquipmentData());
    onEquip->OnItemEquipmentCollect(ItemEquipmentData());
    onKill->OnMonsterKill(MonsterData_Old(), false);
    // The list of units was empty at first, so the first event creates the entry and the second
    // raises it to 2. The other component starts from 4 and goes to 5.
    EXPECT_EQ(equipping->TrackUnits(), std::vector<int>{2});
    EXPECT_EQ(killing->TrackUnits(), std::vector<int>{5});
    // Going through the base class makes this a run-time check that the levelling kind does not
    // listen for kills.
    EXPECT_EQ(dynamic_cast<ITrackMonsterKill*>(static_cast<BaseAchievement*>(leveling)), nullptr);
    ASSERT_NE(equipping->GetAchievementAt(1), nullptr);
    // Achievements are numbered from one: 1 returns the entry at index 0, and 3 is past the two
    // entries and gives null.
    EXPECT_EQ(equipping->GetAchievementAt(1)->requirement.tracks, std::vector<int>{10});
    EXPECT_EQ(equipping->GetAchievementAt(3), nullptr);

    // The framework's own listener takes every event and changes nothing.
    GameAchievement all;
    KeyValueStore::DeleteAll();
    GameTracking tracking;
    // The record keeps a bare pointer to the listener. The listener is declared first and so
    // outlives the record.
    tracking.AddListener(&all);
    tracking.OnMonsterKill(MonsterData_Old(), false);
    EXPECT_TRUE(all.Achievements().empty());
    tracking.RemoveListener(&all);
    EXPECT_TRUE(tracking.tracks.empty());
}

// The facade over the local profile, with the game root's statistics record.
class GameDataFacade : public legacytest::ShippedTables {
protected:
    // The order matters: the tables are loaded first, the store is emptied before the profile
    // starts, and the creator is plugged in before GameSystem starts, since that is when the
    // record is made. ForceStart runs the start at once instead of waiting for a frame.
    void SetUp() override {
        ShippedTables::SetUp();
        KeyValueStore::DeleteAll();
        // As start-up plugs it in: the game root makes the statistics record.
        ServiceLocator::Plug<GameTrackingCreator>([] { return std::make_shared<GameTracking>(); });
        GameObject* root = GameObject::Create("Systems");
        root->AddComponent<GameSystem>()->ForceStart();
        root->AddComponent<ProfileSystem>()->ForceStart();
        tracking = GameSystem::gameTracking();
        ASSERT_NE(tracking, nullptr);
        ASSERT_NE(ProfileSystem::localProfile(), nullptr);
    }
    GameTracking* tracking = nullptr;
};

TEST_F(GameDataFacade, MoneyAndExperienceRaiseEventsAndFeedTheRecord) {
    GameData_1 data;
    std::vector<int> golds, levels, exps;
    int levelUps = 0;
    data.AddOnGoldChanged([&](int v) { golds.push_back(v); });
    // The same handler is added a second time so that its removal can be told apart. The first
    // change arrives twice, the later ones once, which shows that an id removes only its own
    // registration.
    const int twice = data.AddOnGoldChanged([&](int v) { golds.push_back(v); });
    data.AddOnLevelChanged([&](int v) { levels.push_back(v); });
    data.AddOnExpChanged([&](int v) { exps.push_back(v); });
    data.AddOnLevelUp([&] { ++levelUps; });

    data.setGold(100);
    data.RemoveHandler(twice);
    data.setGold(40);
    data.setGold(100);
    EXPECT_EQ(golds, (std::vector<int>{100, 100, 40, 100}));
    // Only increases count as collected: 0 to 100 adds 100, the drop to 40 adds nothing, and the
    // way back to 100 adds 60.
    EXPECT_EQ(tracking->record.HERO_COLLECT_TOTAL_GOLD, 100 + 60);
    // A negative balance is stored as given, and since it is a decrease the collected total stays
    // at zero.
    data.setGem(-3);
    EXPECT_EQ(data.gem(), -3);
    EXPECT_EQ(tracking->record.HERO_COLLECT_TOTAL_GEM, 0);

    // The threshold is read from the table, so the test holds for whatever level curve is shipped.
    const int next = heroes->levelDatabase.GetNextLevelExp(1);
    data.setExp(next - 1);
    EXPECT_EQ(data.exp(), next - 1);
    EXPECT_EQ(levelUps, 0);
    data.setExp(next + 50);  // exactly reaching it would do the same; the surplus is lost
    EXPECT_EQ(data.level(), 2);
    EXPECT_EQ(data.exp(), 0);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(levels, std::vector<int>{2});
    EXPECT_EQ(tracking->record.HERO_HIGHEST_LEVEL, 2);
    // The record counts the whole gain, from next - 1 to next + 50, which is 51, even though the
    // level-up sets the player's own experience back to 0.
    EXPECT_EQ(tracking->record.HERO_COLLECT_TOTAL_EXP, (next - 1) + 51);
    EXPECT_EQ(exps.back(), 0);

    data.setLevel(heroes->levelDatabase.levelCap());
    // At the level cap the new experience is dropped before it is stored, so the record does not
    // count it either.
    data.setExp(500);
    EXPECT_EQ(data.exp(), 0) << "nothing more at the cap";
    EXPECT_EQ(tracking->record.HERO_COLLECT_TOTAL_EXP, (next - 1) + 51);

    EXPECT_FALSE(KeyValueStore::HasKey("__LOCAL__")) << "nothing saved so far";
    data.setLevelUnlock(0);
    EXPECT_FALSE(KeyValueStore::HasKey("__LOCAL__")) << "a lower unlock level changes and saves nothing";
    // Raising the unlock level writes the profile at once, whereas the gold, gem, experience and
    // level setters above change only memory.
    data.setLevelUnlock(9);
    EXPECT_EQ(data.levelUnlock(), 9);
    EXPECT_TRUE(KeyValueStore::HasKey("__LOCAL__"));
    ASSERT_NE(data.Inventory(), nullptr);
}

}  // namespace
