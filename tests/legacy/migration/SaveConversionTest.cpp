// The first-generation save conversion as a returning player meets it: the intro
// converts the stored profile once, and the hub then asks for a class.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/GlobalConfiguration.h"
#include "legacy/migration/DataConversion1v4_2v0.h"
#include "legacy/migration/DataConversion2v0_2v1.h"
#include "legacy/migration/DataConversionManager.h"
#include "legacy/profile/LocalUserProfile.h"
#include "model/hero/HeroProgress.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/items/InventoryManager.h"
#include "model/records/UserManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "screens/hub/HubFixture.h"
#include "screens/hub/HubRecords.h"

namespace {

const char* kChoose = "UI/Popups/PopupChooseClass";

std::string Equip(int templateId, const std::string& basePs, const std::string& extraPs = "[]") {
    return R"({"templateId":)" + std::to_string(templateId) + R"(,"ilevel":4,"iGrade":2,"isLocked":true,"basePs":)" +
           basePs + R"(,"enchantP":{"propertyId":3,"value":9},"extraPs":)" + extraPs + "}";
}

std::string Misc(int templateId, long long quantity) {
    return R"({"templateId":)" + std::to_string(templateId) + R"(,"ilevel":1,"iGrade":1,"isLocked":false,"quantity":)" +
           std::to_string(quantity) + "}";
}

// The first-generation materials of the stored profile: every row of the material
// table, a count that overflows 32 bits when tripled, a negative count, and ids
// outside the table.
std::string DefaultMisc() {
    return Misc(1002, 10) + "," + Misc(1012, 10) + "," + Misc(1016, 7) + "," + Misc(1020, 5) + "," + Misc(1026, 600) +
           "," + Misc(1013, 2000000000) + "," + Misc(1005, -4) + "," + Misc(1029, 25) + "," + Misc(1030, 4) + "," +
           Misc(1000, 4);
}

// Level 12 with money, monster level 7, two worn items (the amulet and the weapon of
// the current data's ids), an empty head slot, three bag items (one without base
// properties, one of an unknown template) and materials.
std::string Profile(int level = 12, int unlock = 7, const std::string& misc = DefaultMisc()) {
    const std::string prop = R"([{"propertyId":1,"value":5}])";
    const std::string three = R"([{"propertyId":1,"value":1},{"propertyId":2,"value":2},{"propertyId":4,"value":3}])";
    return R"({"name":"Old","level":)" + std::to_string(level) + R"(,"exp":345,"gold":1000,"gem":50,"unlock":)" +
           std::to_string(unlock) + R"(,"heroInventory":{"head":)" + Equip(5008, "[]") +
           R"(,"armor":null,"shield":null,)" + R"("amulet":)" + Equip(5012, prop, three) +
           R"(,"leftRing":null,"rightRing":null,"weapon":)" + Equip(5001, prop) + R"(,"charm":null,"equipItems":[)" +
           Equip(5003, "[]") + "," + Equip(9999, prop) + "," + Equip(5004, prop) + R"(],"miscItems":[)" + misc + "]}}";
}

class SaveConversion : public hubtest::HubGame {
protected:
    std::vector<Equipment*> Bag() const {
        std::vector<Equipment*> items;
        HubRecords::Inventory()->FetchListItems(items);
        return items;
    }
    // The converted stones' quantities by the rarity of their definition; every stone
    // must have a definition of the band `band` (0, 1, 2) for its rarity.
    std::map<int, long long> StonesByRarity(int band) const {
        std::map<int, long long> totals;
        for (const auto& stone : HubRecords::Inventory()->Stones()) {
            EXPECT_NE(stone->Data(), nullptr);
            if (!stone->Data()) continue;
            const int r = stone->Data()->RarityId();
            const int first = 1001 + 3 * (r - 1) + 9 * band;
            EXPECT_GE(stone->Data()->Id(), first) << "rarity " << r;
            EXPECT_LE(stone->Data()->Id(), first + 2) << "rarity " << r;
            totals[r] += stone->Quantity();
        }
        return totals;
    }
    int LogContaining(const std::string& part) const {
        int n = 0;
        for (const auto& l : logs) n += l.find(part) != std::string::npos;
        return n;
    }
    // A store holding only `profile` as the first-generation save, converted (the log
    // then holds the conversion's lines only). False when no conversion was due.
    bool Convert(const std::string& profile) {
        KeyValueStore::DeleteAll();
        KeyValueStore::SetString("__LOCAL__", profile);
        logs.clear();
        DataConversionManager conversion;
        if (!conversion.NeedConversion()) return false;
        conversion.DoConvert();
        return true;
    }
};

TEST_F(SaveConversion, AStoredProfileIsConvertedOnceAndTheClassMustBeChosenAgain) {
    KeyValueStore::SetString("__LOCAL__", Profile());
    ReachHub();

    HeroStats* stats = HubRecords::Stats();
    EXPECT_EQ(stats->HeroLevel(), 12);
    EXPECT_EQ(stats->Exp(), 345);
    EXPECT_FALSE(stats->IsSelectClass());
    EXPECT_TRUE(TestDriver::IsShown(kChoose));
    EXPECT_EQ(HubRecords::Wallet()->Gold(), 1000);
    EXPECT_EQ(HubRecords::Wallet()->Gem(), 50);
    EXPECT_EQ(HubRecords::User()->Progress()->MonsterUnlockedLevel(), 7);
    EXPECT_EQ(HubRecords::Tracking()->GetValue(HeroTracking::TK_LEVEL), 12);

    // Worn items first, locked, in slot order (amulet before weapon), then the bag in
    // its order; the empty head slot and the unknown template are not carried over.
    std::vector<int> ids;
    std::vector<bool> locked;
    for (Equipment* e : Bag()) {
        ids.push_back(e->Data() ? e->Data()->Id() : -1);
        locked.push_back(e->IsLocked());
    }
    EXPECT_EQ(ids, (std::vector<int>{5012, 5001, 5003, 5004}));
    EXPECT_EQ(locked, (std::vector<bool>{true, true, false, false}));
    Equipment* amulet = Bag()[0];
    EXPECT_EQ(amulet->Level(), 4);
    ASSERT_NE(amulet->Grade(), nullptr);
    EXPECT_EQ(amulet->Grade()->GradeValue(), 2);
    ASSERT_EQ(amulet->BaseProperties().size(), 1u);
    EXPECT_EQ(amulet->BaseProperties()[0].Value(), 5);
    EXPECT_EQ(amulet->ExtraProperties().size(), 3u);
    EXPECT_TRUE(amulet->EnchantProperties().empty());
    EXPECT_TRUE(Bag()[2]->BaseProperties().empty());
    EXPECT_EQ(LogContaining("item template 9999 (equipment) has no current definition"), 1);
    EXPECT_EQ(LogContaining("Save conversion: item template 5012 has a current definition"), 1);
    EXPECT_EQ(LogContaining("the head slot holds item 5008 without base properties; it counts as empty"), 1);

    // Marked done, with the converted records already in storage; the profile stays.
    EXPECT_EQ(KeyValueStore::GetString("__VERSION__"), "2.0.0");
    EXPECT_EQ(KeyValueStore::GetInt("__VERSION_VAL__"), 2);
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_HERO), HubRecords::User()->Text(UserManager::KEY_HERO));
    EXPECT_EQ(KeyValueStore::GetString(InventoryManager::KEY_EQUIP),
              HubRecords::Inventory()->Text(InventoryManager::KEY_EQUIP));
    EXPECT_FALSE(KeyValueStore::GetString("__LOCAL__").empty());

    DataConversionManager again;
    EXPECT_FALSE(again.NeedConversion());
    again.DoConvert();
    EXPECT_EQ(Bag().size(), 4u);
}

TEST_F(SaveConversion, MaterialsBecomeStonesOfTheProfileLevelsBandAndTheOldPropBecomesProp2001) {
    KeyValueStore::SetString("__LOCAL__", Profile());
    ReachHub();

    // Rarity 1: 1002 x10 set, 1005 x-4 nothing. Rarity 2: 1016 x7 set. Rarity 3, added
    // into stacks of at most the maximum: 1012 x10 tripled, 1020 x5, 1026 x600 doubled
    // (1200: one stack and part of another), 1013 x2e9 tripled (saturated, not a
    // wrapped negative; a hundred stacks, the last holding the rest).
    const std::map<int, long long> expected = {{1, 10}, {2, 7}, {3, 30 + 5 + 1200 + 2147483647LL}};
    EXPECT_EQ(StonesByRarity(0), expected);
    int aboveCap = 0;
    for (const auto& stone : HubRecords::Inventory()->Stones()) {
        EXPECT_FALSE(stone->IsLocked());
        if (stone->Data() && stone->Data()->RarityId() == 3)
            aboveCap += stone->Quantity() > stone->Data()->MaxQuantity();
    }
    EXPECT_EQ(aboveCap, 1);

    // 1029 is the one prop; 1030 (a current stone id, but no first-generation material)
    // and 1000 are kept aside, each named.
    const auto undefined = nlohmann::json::parse(KeyValueStore::GetString("__LOCAL__.undefined"));
    ASSERT_EQ(undefined.size(), 3u) << "with the bag item of template 9999";
    EXPECT_EQ(nlohmann::json::parse(undefined[1].get<std::string>())["templateId"], 1030);
    EXPECT_EQ(nlohmann::json::parse(undefined[2].get<std::string>())["quantity"], 4);
    EXPECT_EQ(LogContaining("item template 1030 (materials) is no first-generation material and names no equipment"),
              1);
    EXPECT_EQ(LogContaining("item template 1000 (materials) has no current definition"), 1);
    EXPECT_EQ(LogContaining("material 1005 (materials): quantity -4 becomes 0; nothing is carried over"), 1);
    EXPECT_EQ(LogContaining("material 1013 (materials): quantity 6000000000 becomes 2147483647"), 1);
    const auto& props = HubRecords::Inventory()->Props();
    ASSERT_EQ(props.size(), 1u);
    ASSERT_NE(props[0]->Data(), nullptr);
    EXPECT_EQ(props[0]->Data()->Id(), 2001);
    EXPECT_EQ(props[0]->Quantity(), 25);
    EXPECT_EQ(LogContaining("is not converted"), 0);

    // In storage with the rest, and read back whole at the next start.
    EXPECT_EQ(KeyValueStore::GetString(InventoryManager::KEY_STONE),
              HubRecords::Inventory()->Text(InventoryManager::KEY_STONE));
    EXPECT_EQ(KeyValueStore::GetString(InventoryManager::KEY_PROP),
              HubRecords::Inventory()->Text(InventoryManager::KEY_PROP));
    HubRecords::Inventory()->Load();
    EXPECT_EQ(StonesByRarity(0), expected);
    EXPECT_FALSE(KeyValueStore::HasKey(std::string(InventoryManager::KEY_STONE) + ".bak"));
}

TEST_F(SaveConversion, ALevelAboveTheMaximumBecomesTheMaximumAndALowerUnlockKeepsTheLoadedOne) {
    KeyValueStore::SetString("__LOCAL__", Profile(500, 0, Misc(1002, 10) + "," + Misc(1008, 1500)));
    ReachHub();
    const int highest = GlobalConfiguration::Hero().MAX_LEVEL();
    EXPECT_EQ(HubRecords::Stats()->HeroLevel(), highest);
    EXPECT_EQ(HubRecords::Tracking()->GetValue(HeroTracking::TK_LEVEL), highest);
    EXPECT_EQ(LogContaining("Save conversion: level 500 becomes " + std::to_string(highest) + " (the highest level)"),
              1);
    EXPECT_EQ(HubRecords::User()->Progress()->MonsterUnlockedLevel(), 1);
    EXPECT_EQ(KeyValueStore::GetInt("__VERSION_VAL__"), 2);
    // The stones follow the profile's level (the third band), not the hero's; a set
    // count above the cap stays as it was.
    auto totals = StonesByRarity(2);
    EXPECT_EQ(totals[1], 10);
    EXPECT_EQ(totals[2], 1500);
}

TEST_F(SaveConversion, AnUnreadableProfileIsLoggedConvertsNothingAndIsNotTriedAgain) {
    const std::string broken = R"({"name":"Old","level":"twelve","heroInventory":{)";
    for (const std::string& text : {broken, std::string("[1,2]")}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Convert(text));
        EXPECT_EQ(LogContaining("the first-generation profile could not be read"), 1);
        EXPECT_EQ(KeyValueStore::GetString("__VERSION__"), "2.0.0");
        EXPECT_EQ(KeyValueStore::GetInt("__VERSION_VAL__"), 2);
        EXPECT_EQ(KeyValueStore::GetString("__LOCAL__"), text);
        EXPECT_FALSE(DataConversionManager().NeedConversion());
    }
}

// One odd field never costs the rest of the save: each takes its default with a log
// line naming it, and an odd item is kept aside while the others convert.
TEST_F(SaveConversion, AFieldThatCannotBeReadTakesItsDefaultAndTheRestConverts) {
    struct Case {
        const char* name;
        std::string from, to;  // replaced in the stored profile
        const char* logged;
        int level, gold, gem, bag;
    };
    const std::string amulet = R"("amulet":{"templateId":5012,"ilevel":4,"iGrade":2,"isLocked":true)";
    const Case cases[] = {
        {"gold as text", R"("gold":1000)", R"("gold":"123456")", "gold: expected a number", 12, 0, 50, 4},
        {"level as a list", R"("level":12)", R"("level":[12])", "level: expected a number", 1, 1000, 50, 4},
        {"lock flag as 0", amulet, R"("amulet":{"templateId":5012,"ilevel":4,"iGrade":2,"isLocked":0)",
         "heroInventory.amulet.isLocked: expected a boolean", 12, 1000, 50, 3},
        {"inventory as text", R"("heroInventory":{)", R"("heroInventory":"lost","x":{)",
         "heroInventory: expected an object", 12, 1000, 50, 0},
        {"huge and fractional values", R"([{"propertyId":1,"value":5}])", R"([{"propertyId":1,"value":1e11}])", nullptr,
         12, 1000, 50, 4},
    };
    ReachHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = Profile();
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        HubRecords::Stats()->SetHeroLevel(1);
        HubRecords::Wallet()->SetGold(0);
        HubRecords::Wallet()->SetGem(0);
        const size_t before = Bag().size();
        ASSERT_TRUE(Convert(text));
        EXPECT_EQ(LogContaining("could not be read"), 0);
        if (c.logged) {
            EXPECT_EQ(LogContaining(c.logged), 1);
        }
        EXPECT_EQ(HubRecords::Stats()->HeroLevel(), c.level);
        EXPECT_EQ(HubRecords::Wallet()->Gold(), c.gold);
        EXPECT_EQ(HubRecords::Wallet()->Gem(), c.gem);
        EXPECT_EQ(static_cast<int>(Bag().size() - before), c.bag);
        EXPECT_EQ(KeyValueStore::GetInt("__VERSION_VAL__"), 2);
    }
}

TEST_F(SaveConversion, AfterAnUnreadableProfileTheIntroFinishesOnTheLoadedRecords) {
    KeyValueStore::SetString("__LOCAL__", "not json at all");
    ReachHub();
    EXPECT_TRUE(TestDriver::IsShown(kChoose));
    EXPECT_EQ(HubRecords::Wallet()->Gold(), 0);
    EXPECT_TRUE(Bag().empty());
    EXPECT_EQ(KeyValueStore::GetInt("__VERSION_VAL__"), 2);
    EXPECT_EQ(LogContaining("the first-generation profile could not be read"), 1);
}

}  // namespace

// Without the game: only the store decides whether a conversion is pending. A store
// that holds the proof of a conversion (or its version text) is never converted
// again; its lost marker is written again.
TEST(SaveConversionNeed, NoProfileOrADoneVersionMeansNothingToDo) {
    struct Case {
        const char* name;
        const char* profile;  // null: no key
        int version;          // < 0: no key
        const char* proof;    // a key written by a conversion; null: none
        bool needed;
    };
    const Case cases[] = {
        {"no profile", nullptr, -1, nullptr, false},
        {"empty profile", "", -1, nullptr, false},
        {"no version", "{}", -1, nullptr, true},
        {"version 1", "{}", 1, nullptr, true},
        {"version 2", "{}", 2, nullptr, false},
        {"version 3", "{}", 3, nullptr, false},
        {"negative", "{}", -5, nullptr, true},
        {"converted, marker lost", "{}", -1, "__LOCAL__.converted", false},
        {"converted, marker 1", "{}", 1, "__LOCAL__.converted", false},
        {"converted by an earlier version", "{}", 0, "__VERSION__", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyValueStore::DeleteAll();
        if (c.profile) KeyValueStore::SetString("__LOCAL__", c.profile);
        if (c.version >= 0 || c.version == -5) KeyValueStore::SetInt("__VERSION_VAL__", c.version);
        if (c.proof) KeyValueStore::SetString(c.proof, "2.0.0");
        DataConversionManager conversion;
        EXPECT_EQ(conversion.NeedConversion(), c.needed);
        if (c.needed) continue;
        conversion.DoConvert();
        if (c.proof) {
            EXPECT_EQ(KeyValueStore::GetInt("__VERSION_VAL__"), 2) << "the marker is written again";
            EXPECT_EQ(KeyValueStore::GetString("__VERSION__"), "2.0.0");
        } else {
            EXPECT_FALSE(KeyValueStore::HasKey("__VERSION__"));
        }
    }
}

TEST(SaveConversionStones, IdsFollowTheRarityAndTheLevelBand) {
    struct Case {
        int level, rarity, first;
    };
    const Case cases[] = {{1, 1, 1001}, {29, 2, 1004}, {30, 3, 1016}, {59, 1, 1010}, {60, 2, 1022}, {200, 3, 1025}};
    for (const Case& c : cases) {
        for (int draw = 0; draw < 30; ++draw) {
            const int id = DataConversion1v4_2v0::GetStoneId(c.level, c.rarity);
            EXPECT_GE(id, c.first) << c.level << "/" << c.rarity;
            EXPECT_LE(id, c.first + 2) << c.level << "/" << c.rarity;
        }
    }
    EXPECT_EQ(DataConversion1v4_2v0::GetStoneId(10, 4), 0);
}

TEST(SaveConversionLaterStep, MarksVersion2AsVersion3AndIsNotInTheList) {
    struct Case {
        int version;  // < 0: no key
        bool needed;
    };
    for (const Case& c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.version);
        KeyValueStore::DeleteAll();
        if (c.version >= 0) KeyValueStore::SetInt("__VERSION_VAL__", c.version);
        DataConversion2v0_2v1 step;
        EXPECT_EQ(step.IsNeededConversion(), c.needed);
        step.DoConvert();
        EXPECT_EQ(KeyValueStore::GetString("__VERSION__"), c.needed ? "2.0.1" : "");
        if (c.needed) {
            EXPECT_EQ(KeyValueStore::GetInt("__VERSION_VAL__"), 3);
        }
    }
    DataConversionManager manager;
    ASSERT_EQ(manager.units.size(), 1u);
    EXPECT_NE(dynamic_cast<DataConversion1v4_2v0*>(manager.units[0].get()), nullptr);
}
