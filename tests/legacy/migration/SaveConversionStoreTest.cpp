// Hand-made first-generation stores (tests/fixtures/legacy) converted at start-up:
// every converted field is checked in the records read back after a kill right after
// the conversion; a second start converts nothing; damaged stores convert what they
// can and the intro still finishes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/records/GlobalInfo.h"
#include "core/systems/GameSystem.h"
#include "legacy/migration/ConvertedStoreFixture.h"
#include "legacy/model/GameTracking.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/hero/HeroProgress.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "screens/hub/HubRecords.h"

namespace {

using namespace ItemPropertyEnum;
using legacytest::ConvertedStore;

TEST_F(ConvertedStore, EveryFieldSurvivesAKillRightAfterTheConversion) {
    WriteStore("full_store.json");
    const std::string tracking = KeyValueStore::GetString(GameTracking::KEY);
    ReachHub();
    EXPECT_EQ(KeyValueStore::GetString("__VERSION__"), "2.0.0");
    EXPECT_EQ(KeyValueStore::GetInt("__VERSION_VAL__"), 2);
    EXPECT_EQ(LogContaining("hunter2"), 0);
    // Each dropped stat, unreadable or undefined item and number read as another is
    // named once; numbers with both values.
    for (const char* part :
         {"has stat 23 without a current equivalent", "heroInventory.equipItems[2].isLocked: expected a boolean",
          "item template 4343 (equipment) has no current definition",
          "item template 1030 (materials) is no first-generation material",
          "heroInventory.equipItems[3].basePs[0].value: 22.5 is read as 22",
          "heroInventory.equipItems[3].extraPs[2].value: 100000000000.0 is read as 2147483647"})
        EXPECT_EQ(LogContaining(part), 1) << part;
    KillAndStart();
    EXPECT_EQ(LogContaining("converting the first-generation save"), 0) << "the second start converts nothing";
    EXPECT_EQ(LogContaining("item template 5012 has a current definition"), 0);

    HeroStats* stats = HubRecords::Stats();
    EXPECT_EQ(stats->HeroLevel(), 34);
    EXPECT_EQ(stats->Exp(), 1234);
    EXPECT_FALSE(stats->IsSelectClass());
    EXPECT_EQ(HubRecords::Wallet()->Gold(), 56789);
    EXPECT_EQ(HubRecords::Wallet()->Gem(), 321);
    EXPECT_EQ(HubRecords::User()->Progress()->MonsterUnlockedLevel(), 22);
    EXPECT_EQ(HubRecords::Tracking()->GetValue(HeroTracking::TK_LEVEL), 34);
    const GlobalInfo* global = HubRecords::User()->Global();
    EXPECT_FALSE(global->ShowAds());
    EXPECT_FALSE(global->EnableMusic());
    EXPECT_TRUE(global->EnableSound());

    struct Expected {
        int id, level, grade, options;
        bool locked;
        std::map<int, int> base, extra;
    };
    // Worn slots in the order amulet, rings, head, armor, shield, weapon (the charm has
    // no base properties), then the bag; old stat ids through their equivalents (stat
    // 23 on the right ring has none). The rarity follows the extras kept (the amulet's
    // double turn, the armor's reflect percent and the weapon's gold bonus have no
    // equivalent). The bag item whose lock flag is no boolean and the one of an unknown
    // template are kept aside (below); the six-extra item is Mythic and its fractional
    // and huge values saturate.
    const std::vector<Expected> expected = {
        {5012,
         10,
         4,
         2,
         true,
         {{HITPOINT_POINT, 60}, {CRITICAL_RATE_POINT, 22}},
         {{CRITICAL_RATE_POINT, 30}, {COUNTER_ATTACK, 2}}},
        {5014, 2, 1, 1, true, {{ATTRIBUTE_STRENGTH, 3}}, {{PIERCE_ARMOR, 1}}},
        {5015, 5, 1, 0, true, {{ATTRIBUTE_AGILITY, 2}}, {}},
        {5008, 3, 2, 0, true, {{DEFENSE_PHYSICAL_POINT, 14}, {HITPOINT_POINT, 40}}, {}},
        {5010, 7, 3, 1, true, {{DEFENSE_PHYSICAL_POINT, 30}}, {{DAMAGE_MELEE_REFLECT_POINT, 6}}},
        {5005, 1, 1, 0, true, {{BLOCK_PHYSICAL_DAMAGE_CHANCE, 50}}, {}},
        {5001,
         0,
         5,
         4,
         true,
         {{MAX_PHYSICAL_DAMAGE_POINT, 88}, {MIN_PHYSICAL_DAMAGE_POINT, 41}},
         {{ENHANCED_PHYSICAL_DAMAGE_PERCENT, 120}, {ATTACK_SPEED_POINT, 9}, {BONUS_EXP_PERCENT, 40}, {LIFE_STEAL, 3}}},
        {5003, 6, 2, 1, false, {{ATTACK_RATING_POINT, 18}}, {{EVASION_POINT, 11}}},
        {5009, 1, 1, 0, false, {}, {}},
        {5006,
         9,
         3,
         6,
         false,
         {{MAX_PHYSICAL_DAMAGE_POINT, 22}},
         {{ATTACK_RATING_POINT, 15},
          {HITPOINT_POINT, 70},
          {EVASION_POINT, 2147483647},
          {DEFENSE_PHYSICAL_POINT, 12},
          {CRITICAL_RATE_POINT, 8},
          {ATTACK_SPEED_POINT, 6}}},
    };
    const std::vector<Equipment*> bag = Bag();
    ASSERT_EQ(bag.size(), expected.size());
    for (std::size_t i = 0; i < bag.size(); ++i) {
        const Expected& e = expected[i];
        const Equipment& item = *bag[i];
        SCOPED_TRACE(e.id);
        ASSERT_NE(item.Data(), nullptr);
        EXPECT_EQ(item.Data()->Id(), e.id);
        EXPECT_EQ(item.Level(), e.level);
        ASSERT_NE(item.Grade(), nullptr);
        EXPECT_EQ(item.Grade()->GradeValue(), e.grade);
        ASSERT_NE(item.Rarity(), nullptr);
        EXPECT_EQ(item.Rarity()->OptionCount(), e.options) << "from the extras kept";
        EXPECT_EQ(item.Rarity()->OptionCount(), static_cast<int>(item.ExtraProperties().size()));
        EXPECT_EQ(item.IsLocked(), e.locked);
        EXPECT_EQ(Values(item.BaseProperties()), e.base);
        EXPECT_EQ(Values(item.ExtraProperties()), e.extra);
        EXPECT_TRUE(item.EnchantProperties().empty()) << "enchantments are not carried over";
        EXPECT_EQ(item.Position(), ItemPositionEnum::INVENTORY) << "nothing is worn";
    }

    EXPECT_EQ(bag[bag.size() - 1]->Rarity()->Name(), "Mythic");

    // Materials: band 1 (level 34) stones; set rows keep their count (1500 above the
    // cap stays), added rows go on into further stacks (600 + 600 beyond one stack).
    std::map<int, long long> byRarity;
    for (const auto& stone : HubRecords::Inventory()->Stones()) {
        ASSERT_NE(stone->Data(), nullptr);
        const int r = stone->Data()->RarityId();
        EXPECT_GE(stone->Data()->Id(), 1010 + 3 * (r - 1));
        EXPECT_LE(stone->Data()->Id(), 1012 + 3 * (r - 1));
        EXPECT_FALSE(stone->IsLocked());
        if (r == 3) {
            EXPECT_LE(stone->Quantity(), stone->Data()->MaxQuantity());
        }
        byRarity[r] += stone->Quantity();
    }
    EXPECT_EQ(byRarity, (std::map<int, long long>{{1, 12}, {2, 1500 + 4}, {3, 30 + 6 + 16 + 1200}}));

    // Kept aside, each under a key of its own: the unreadable item and the item of an
    // unknown template, as their old texts.
    const auto unreadable = nlohmann::json::parse(KeyValueStore::GetString("__LOCAL__.unreadable"));
    ASSERT_EQ(unreadable.size(), 1u);
    const auto unread = nlohmann::json::parse(unreadable[0].get<std::string>());
    EXPECT_EQ(unread["templateId"], 5004);
    EXPECT_EQ(unread["isLocked"], 0);
    EXPECT_EQ(unread["basePs"][0]["value"], 21);
    const auto undefined = nlohmann::json::parse(KeyValueStore::GetString("__LOCAL__.undefined"));
    ASSERT_EQ(undefined.size(), 2u) << "the bag item and the material 1030 that is no first-generation material";
    EXPECT_EQ(nlohmann::json::parse(undefined[1].get<std::string>())["templateId"], 1030);
    const auto unknown = nlohmann::json::parse(undefined[0].get<std::string>());
    EXPECT_EQ(unknown["templateId"], 4343);
    EXPECT_EQ(unknown["ilevel"], 5);
    EXPECT_EQ(unknown["basePs"][0]["propertyId"], 5);
    EXPECT_EQ(unknown["basePs"][0]["value"], 33);
    ASSERT_EQ(HubRecords::Inventory()->Props().size(), 1u);
    EXPECT_EQ(HubRecords::Inventory()->Props()[0]->Data()->Id(), 2001);
    EXPECT_EQ(HubRecords::Inventory()->Props()[0]->Quantity(), 17);

    // The old records stay as they were.
    EXPECT_FALSE(KeyValueStore::GetString("__LOCAL__").empty());
    EXPECT_EQ(KeyValueStore::GetString(GameTracking::KEY), tracking);
    EXPECT_EQ(GameSystem::gameTracking()->record.HERO_COLLECT_TOTAL_GOLD, 7000000000LL);
    EXPECT_EQ(LogContaining("hunter2"), 0) << "the old account's password is never logged";
}

TEST_F(ConvertedStore, ADamagedStoreConvertsWhatItCanAndTheIntroFinishes) {
    WriteStore("damaged_store.json");
    ReachHub();
    EXPECT_EQ(KeyValueStore::GetInt("__VERSION_VAL__"), 2);
    EXPECT_EQ(LogContaining("could not be read"), 0);
    // Each field the conversion changes is named with both values, each field or item
    // that cannot be read once.
    for (const char* part :
         {"item template 4242 (equipment) has no current definition",
          "Save conversion: level -3 becomes 1 (the lowest level)", "Save conversion: experience -50 becomes 0",
          "Save conversion: item 5010: grade 99 becomes 10 (the highest grade)",
          "Save conversion: item 5010: level -2 becomes 0",
          "Save conversion: material 1002 (materials): quantity -40 becomes 0", "gold: expected",
          "heroInventory.shield: expected", "heroInventory.equipItems[3]: expected"})
        EXPECT_EQ(LogContaining(part), 1) << part;
    KillAndStart();

    EXPECT_EQ(HubRecords::Stats()->HeroLevel(), 1);
    EXPECT_EQ(HubRecords::Stats()->Exp(), 0);
    EXPECT_EQ(HubRecords::Wallet()->Gold(), 0);
    EXPECT_EQ(HubRecords::Wallet()->Gem(), 25);
    EXPECT_EQ(HubRecords::User()->Progress()->MonsterUnlockedLevel(), 1);

    // The armor (unknown stat dropped, null elements skipped, level 0, a grade above
    // the table as the highest) and the one bag item; the item of a template without a
    // definition and the two unreadable ones are kept aside.
    const std::vector<Equipment*> bag = Bag();
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[0]->Data()->Id(), 5010);
    EXPECT_EQ(bag[0]->Level(), 0);
    EXPECT_EQ(Values(bag[0]->BaseProperties()), (std::map<int, int>{{DEFENSE_PHYSICAL_POINT, 12}}));
    EXPECT_TRUE(bag[0]->ExtraProperties().empty());
    ASSERT_NE(bag[0]->Grade(), nullptr);
    EXPECT_EQ(bag[0]->Grade()->GradeValue(), 10);
    EXPECT_EQ(bag[1]->Data()->Id(), 5002);
    const auto undefined = nlohmann::json::parse(KeyValueStore::GetString("__LOCAL__.undefined"));
    ASSERT_EQ(undefined.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(undefined[0].get<std::string>())["templateId"], 4242);
    EXPECT_EQ(nlohmann::json::parse(KeyValueStore::GetString("__LOCAL__.unreadable")),
              nlohmann::json::parse(R"(["5", "\"a torn page\""])"));

    // A negative count gives nothing; huge counts saturate (set rows as they are; an
    // added row fills a hundred stacks at most, the last holding the rest).
    std::map<int, long long> byRarity;
    std::map<int, int> stacks;
    for (const auto& stone : HubRecords::Inventory()->Stones()) {
        EXPECT_GT(stone->Quantity(), 0);
        byRarity[stone->Data()->RarityId()] += stone->Quantity();
        ++stacks[stone->Data()->RarityId()];
    }
    EXPECT_EQ(byRarity, (std::map<int, long long>{{1, 2147483647}, {3, 2147483647}}));
    EXPECT_EQ(stacks, (std::map<int, int>{{1, 1}, {3, 100}}));
    ASSERT_EQ(HubRecords::Inventory()->Props().size(), 1u);
    EXPECT_EQ(HubRecords::Inventory()->Props()[0]->Quantity(), 5);
}

}  // namespace
