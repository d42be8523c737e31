// The first-generation inventory text turned into items of the running managers, on
// the shipped data and an in-memory store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/config/GlobalConfiguration.h"
#include "core/managers/Managers.h"
#include "core/utils/UtilsTimer.h"
#include "model/data/GameDataTables.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/records/PlayerManagers.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameUtilities.h"
#include "tools/dev/DataConversion_HeroInv_1v4_2v0.h"

namespace {

// Builds a full set of running managers for each test, with the player put in a known state.
// `user` and `inventory` are plain pointers fetched after LoadData; they are read again on every
// SetUp because that replaces `managers`.
class HeroInventoryConversion : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoInfo(false);
        Resources::SetRoot(GAME_DATA_DIR);
        // The time request is replaced by one that never answers, so the clock asks no server
        // during these tests.
        UtilsTimer::SetServerTimeRequestForTests([](UtilsTimer::ServerTimeAnswer) {});
        ASSERT_TRUE(GlobalConfiguration::EnsureLoaded()) << GlobalConfiguration::LastError();
        std::string error;
        ASSERT_TRUE(GameDataTables::Load(&error)) << error;
        RegisterGameUtilities();
        PlayerManagers::Register();
        managers = std::make_unique<Managers>();
        managers->LoadData();
        user = UserManager::Current();
        inventory = InventoryManager::Current();
        ASSERT_TRUE(user && inventory);
        // Level 3, a selected class and 11 gold differ from what the tests convert, so values left
        // alone by a refused conversion can be told from written ones.
        user->Stats()->SetHeroLevel(3);
        user->Stats()->SetIsSelectClass(true);
        user->Wallet()->SetGold(11);
    }
    void TearDown() override { managers.reset(); }

    std::vector<int> Templates() const {
        std::vector<int> ids;
        // An item without template data is listed as -1, so it shows up as a mismatch in the
        // comparison.
        for (const auto& e : inventory->Equipments()) ids.push_back(e->Data() ? e->Data()->Id() : -1);
        return ids;
    }

    std::unique_ptr<Managers> managers;
    UserManager* user = nullptr;
    InventoryManager* inventory = nullptr;
    DataConversion_HeroInv_1v4_2v0 conversion;
};

// Slots of the text: head, armor, shield, amulet, left ring, right ring, weapon, charm.
TEST_F(HeroInventoryConversion, WornItemsBecomeLockedBagItemsInSlotOrderAndTheHubAsksForAClass) {
    conversion.level = 12;
    conversion.gold = 500;
    conversion.gem = 7;
    // Eight parts split by bars. The armor part reads as template 5010, level 4, grade 2, one base
    // property 9,12 with value 12, and 5,30,6,2 as two extra properties. The head's fifth field is
    // blank, which is why it yields no item.
    conversion.str_input = "5008;2;1;0;;0,0;|5010;4;2;0;9,12;3,9;5,30,6,2||5012;1;1;1;5,3;0,0;||||5001;3;1;0;1,5;0,0;";
    DataConversion_HeroInv_1v4_2v0::Result result;
    std::string error;
    ASSERT_TRUE(conversion.DoWork(&error, &result)) << error;

    EXPECT_EQ(user->Stats()->HeroLevel(), 12);
    EXPECT_EQ(user->Wallet()->Gold(), 500);
    EXPECT_EQ(user->Wallet()->Gem(), 7);
    // SetUp set this flag to true, so the conversion itself must have cleared it.
    EXPECT_FALSE(user->Stats()->IsSelectClass());
    // Amulet before armor before charm; the head without base properties is empty.
    EXPECT_EQ(Templates(), (std::vector<int>{5012, 5010, 5001}));
    EXPECT_EQ(result.added, 3);
    EXPECT_EQ(result.unknown, 0);
    for (const auto& e : inventory->Equipments()) EXPECT_TRUE(e->IsLocked());
    // The items were worn in the text, yet none may end up equipped: they are only in the bag.
    std::vector<Equipment*> worn;
    inventory->FetchHeroEquippedItem(worn);
    EXPECT_TRUE(worn.empty());

    // Index 1 follows from the order checked above: amulet 5012, armor 5010, charm 5001.
    const Equipment& armor = *inventory->Equipments()[1];
    EXPECT_EQ(armor.Level(), 4);
    ASSERT_NE(armor.Grade(), nullptr);
    EXPECT_EQ(armor.Grade()->GradeValue(), 2);
    ASSERT_NE(armor.Rarity(), nullptr);
    EXPECT_EQ(armor.Rarity()->OptionCount(), 2);
    ASSERT_EQ(armor.BaseProperties().size(), 1u);
    EXPECT_EQ(armor.BaseProperties()[0].Value(), 12);
    EXPECT_EQ(armor.ExtraProperties().size(), 2u);
    EXPECT_TRUE(armor.EnchantProperties().empty());

    // Nothing is saved by the conversion itself.
    EXPECT_FALSE(KeyValueStore::HasKey(InventoryManager::KEY_EQUIP));
}

TEST_F(HeroInventoryConversion, TextsThatGiveNoItemOrDoNotRead) {
    // `level` and `text` go in; the other fields are what must come out. `unknown` is compared
    // only when the text is accepted.
    struct Case {
        const char* text;
        int level;
        bool ok;
        int heroLevel;
        int items;
        int unknown;
    } cases[] = {
        {"|||||||", 20, true, 20, 0, 0},                        // eight empty slots
        {"|||9999;1;1;0;1,1;0,0;||||", 20, true, 20, 0, 1},     // a template the data does not know
        {"|||5012;1;1;1;5,3;0,0;||||", 100000, true, 3, 1, 0},  // a level above the cap is ignored
        {"|||5012;1;1;1;5,3;0,0;||||", 0, true, 3, 1, 0},       // and one below 1
        {"||||||", 20, false, 3, 0, 0},                         // seven parts
        {"", 20, false, 3, 0, 0},
        {"|||5012;1;x;1;5,3;0,0;||||", 20, false, 3, 0, 0},  // a damaged item text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Runs again on top of the framework's own call, so that each case starts from new
        // managers, level 3 and 11 gold. `conversion` is not rebuilt, hence its inputs are
        // assigned anew below.
        SetUp();
        conversion.level = c.level;
        conversion.gold = 40;
        conversion.str_input = c.text;
        DataConversion_HeroInv_1v4_2v0::Result result;
        std::string error;
        EXPECT_EQ(conversion.DoWork(&error, &result), c.ok) << error;
        // A refused text leaves level 3 even though 20 was asked for, so nothing may be written
        // before the whole text has been read.
        EXPECT_EQ(user->Stats()->HeroLevel(), c.heroLevel);
        EXPECT_EQ(inventory->Equipments().size(), static_cast<size_t>(c.items));
        // An ignored level does not refuse the rest: the cases with level 100000 and 0 still turn
        // 11 gold into 40.
        EXPECT_EQ(user->Wallet()->Gold(), c.ok ? 40 : 11);
        EXPECT_EQ(user->Stats()->IsSelectClass(), !c.ok);
        if (c.ok)
            EXPECT_EQ(result.unknown, c.unknown);
        else
            EXPECT_NE(error.find("not a first-generation inventory text"), std::string::npos);
    }
}

}  // namespace
