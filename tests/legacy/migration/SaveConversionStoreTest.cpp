// Hand-made first-generation stores (tests/fixtures/legacy) converted at start-up:
// every converted field is checked in the records read back after a kill right after
// the conversion; a second start converts nothing; damaged stores convert what they
// can and the intro still finishes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/records/GlobalInfo.h"
#include "model/records/UserManager.h"
#include "core/systems/GameSystem.h"
#include "legacy/model/GameTracking.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/hero/HeroProgress.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/items/InventoryManager.h"
#include "platform/EngineHooks.h"
#include "platform/store/KeyValueStore.h"
#include "screens/hub/HubFixture.h"

namespace {

using namespace ItemPropertyEnum;

class ConvertedStore : public hubtest::HubGame {
protected:
    // Writes every key of a fixture store: objects as their JSON text.
    void WriteStore(const std::string& name) {
        std::ifstream in(std::string(TEST_FIXTURES_DIR) + "/legacy/" + name);
        ASSERT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        const auto store = nlohmann::ordered_json::parse(text.str());
        for (auto it = store.begin(); it != store.end(); ++it)
            KeyValueStore::SetString(it.key(), it->is_string() ? it->get<std::string>() : it->dump());
        ASSERT_TRUE(KeyValueStore::Save());
    }
    // The process stops without any further save, then the game starts again.
    void KillAndStart() {
        const std::string path = KeyValueStore::OpenPath();
        EngineHooks::ResetAll();
        ASSERT_TRUE(KeyValueStore::Open(path));
        Resources::SetRoot(GAME_DATA_DIR);
        logs.clear();
        logId = Log::AddListener([this](LogLevel, const std::string& m, const std::string&) { logs.push_back(m); });
        RegisterGameScenes();
        Scenes::LoadImmediately(GameScenes::kStartupScene);
        ReachHub();
    }
    std::vector<Equipment*> Bag() const {
        std::vector<Equipment*> items;
        HubRecords::Inventory()->FetchListItems(items);
        return items;
    }
    // id -> value of a converted property list.
    static std::map<int, int> Values(const Equipment::Properties& list) {
        std::map<int, int> out;
        for (const auto& p : list) {
            EXPECT_NE(p.Property(), nullptr);
            if (p.Property()) out[p.Property()->Id()] = p.Value();
        }
        return out;
    }
    int LogContaining(const std::string& part) const {
        int n = 0;
        for (const auto& l : logs) n += l.find(part) != std::string::npos;
        return n;
    }
};

TEST_F(ConvertedStore, EveryFieldSurvivesAKillRightAfterTheConversion) {
    WriteStore("full_store.json");
    const std::string tracking = KeyValueStore::GetString(GameTracking::KEY);
    ReachHub();
    EXPECT_EQ(KeyValueStore::GetString("__VERSION__"), "2.0.0");
    EXPECT_EQ(KeyValueStore::GetInt("__VERSION_VAL__"), 2);
    EXPECT_EQ(LogContaining("hunter2"), 0);
    EXPECT_EQ(LogContaining("has stat 23 without a current equivalent"), 1);
    EXPECT_EQ(LogContaining("heroInventory.equipItems[2].isLocked: expected a boolean"), 1);
    EXPECT_EQ(LogContaining("item template 4343 has no current definition"), 1);
    KillAndStart();
    EXPECT_EQ(LogCount("True 5012"), 0) << "the second start converts nothing";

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
    // 23 on the right ring has none). The bag item whose lock flag is no boolean and the
    // one of an unknown template are kept aside (below); the six-extra item is Mythic and
    // its fractional and huge values saturate.
    const std::vector<Expected> expected = {
        {5012, 10, 4, 3, true, {{HITPOINT_POINT, 60}, {CRITICAL_RATE_POINT, 22}},
         {{CRITICAL_RATE_POINT, 30}, {COUNTER_ATTACK, 2}}},
        {5014, 2, 1, 1, true, {{ATTRIBUTE_STRENGTH, 3}}, {{PIERCE_ARMOR, 1}}},
        {5015, 5, 1, 0, true, {{ATTRIBUTE_AGILITY, 2}}, {}},
        {5008, 3, 2, 0, true, {{DEFENSE_PHYSICAL_POINT, 14}, {HITPOINT_POINT, 40}}, {}},
        {5010, 7, 3, 2, true, {{DEFENSE_PHYSICAL_POINT, 30}}, {{DAMAGE_MELEE_REFLECT_POINT, 6}}},
        {5005, 1, 1, 0, true, {{BLOCK_PHYSICAL_DAMAGE_CHANCE, 50}}, {}},
        {5001, 0, 5, 5, true, {{MAX_PHYSICAL_DAMAGE_POINT, 88}, {MIN_PHYSICAL_DAMAGE_POINT, 41}},
         {{ENHANCED_PHYSICAL_DAMAGE_PERCENT, 120}, {ATTACK_SPEED_POINT, 9}, {BONUS_EXP_PERCENT, 40}, {LIFE_STEAL, 3}}},
        {5003, 6, 2, 1, false, {{ATTACK_RATING_POINT, 18}}, {{EVASION_POINT, 11}}},
        {5009, 1, 1, 0, false, {}, {}},
        {5006, 9, 3, 6, false, {{MAX_PHYSICAL_DAMAGE_POINT, 22}},
         {{ATTACK_RATING_POINT, 15}, {HITPOINT_POINT, 70}, {EVASION_POINT, 2147483647}, {DEFENSE_PHYSICAL_POINT, 12},
          {CRITICAL_RATE_POINT, 8}, {ATTACK_SPEED_POINT, 6}}},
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
        EXPECT_EQ(item.Rarity()->OptionCount(), e.options) << "from the old option count";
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
        if (r == 3) EXPECT_LE(stone->Quantity(), stone->Data()->MaxQuantity());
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
    ASSERT_EQ(undefined.size(), 1u);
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
    EXPECT_GE(LogCount("False 4242"), 1);
    // Each field or item that cannot be read is named once.
    EXPECT_EQ(LogContaining("gold: expected"), 1);
    EXPECT_EQ(LogContaining("heroInventory.shield: expected"), 1);
    EXPECT_EQ(LogContaining("heroInventory.equipItems[3]: expected"), 1);
    KillAndStart();

    EXPECT_EQ(HubRecords::Stats()->HeroLevel(), 1);
    EXPECT_EQ(HubRecords::Stats()->Exp(), 0);
    EXPECT_EQ(HubRecords::Wallet()->Gold(), 0);
    EXPECT_EQ(HubRecords::Wallet()->Gem(), 25);
    EXPECT_EQ(HubRecords::User()->Progress()->MonsterUnlockedLevel(), 1);

    // The armor (unknown stat dropped, null elements skipped, level 0, unknown grade
    // as the first) and the one bag item; the item of a template without a definition
    // and the two unreadable ones are kept aside.
    const std::vector<Equipment*> bag = Bag();
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[0]->Data()->Id(), 5010);
    EXPECT_EQ(bag[0]->Level(), 0);
    EXPECT_EQ(Values(bag[0]->BaseProperties()), (std::map<int, int>{{DEFENSE_PHYSICAL_POINT, 12}}));
    EXPECT_TRUE(bag[0]->ExtraProperties().empty());
    ASSERT_NE(bag[0]->Grade(), nullptr);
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
