// The alchemy screen through the driver: the list with worn items first, the forge
// page's gains, chance and costs, an enhance that spends the stones and gold and ends
// as the seeded roll says, and the top of the enhance levels.
#include <string>

#include "BagFixture.h"
#include "core/data/Datas.h"
#include "model/data/forge/ForgeItemDataDictionary.h"
#include "model/data/items/EquipmentData.h"
#include "model/data/items/ItemProperty.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "model/items/ItemForging.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestDriver.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/items/ItemDrawer.h"

using bagtest::BagGame;

namespace {
const std::string kPanel = "UI/Panels/PanelAlchemy";
const std::string kForge = kPanel + "/Forge";
const std::string kProgress = "UI/Popups/PopupForgeItemProgress";
std::string Cell(int i) { return kPanel + "/EquipmentList/Cells/Equipment" + std::to_string(i); }
std::string Markup(const std::string& path) { return TestDriver::Find(path)->GetComponent<Text>()->text(); }

class AlchemyScreen : public BagGame {
protected:
    // A helm with its definition's first base property, as generated items have.
    Equipment* GiveHelm(int rarity, int level) {
        Equipment* helm = GiveEquipment("EQ_IRON_HELM", rarity, 1, level);
        const auto& gens = helm->Data()->BaseProperties();
        if (!gens.empty())
            helm->BaseProperties().emplace_back(Datas::GetDict<ItemPropertyDictionary>()->Get(gens[0].PropertyCodeId()),
                                                12);
        return helm;
    }
    // Stones and gold for one enhance of the item, less `short` of the first stone.
    ForgeRequire Afford(const Equipment& item, int shortBy = 0) {
        ForgeRequire need = Datas::GetDict<ForgeItemDataDictionary>()->GetForgeItemRequire(item);
        EXPECT_TRUE(need.isValid);
        bool first = true;
        for (const auto& line : need.itemRequires) {
            if (!line.isValid) continue;
            const int have = HubRecords::Inventory()->CountStoneWithId(line.id);
            const int give = line.amount - have - (first ? shortBy : 0);
            if (give > 0) GiveStone(line.id, give);
            first = false;
        }
        HeroWallet* wallet = HubRecords::Wallet();
        if (wallet->Gold() < need.gold) wallet->AddGold(need.gold - wallet->Gold());
        return need;
    }
    // A seed whose first draw succeeds (or fails) against that chance.
    static uint64_t SeedFor(bool success, float chance) {
        for (uint64_t s = 1; s < 100000; ++s) {
            Random::Seed(s);
            if ((Random::Range(0.0f, 100.0f) < chance) == success) return s;
        }
        ADD_FAILURE() << "no seed";
        return 1;
    }
    // Enhance and let the bar fill; the result text, before the popup closes.
    // The seed is set just before the bar is full, so the roll is its first draw.
    std::string Enhance(uint64_t seed) {
        EXPECT_TRUE(TestDriver::Click(kForge + "/Enhance")) << TestDriver::LastError();
        EXPECT_TRUE(TestDriver::IsShown(kProgress + "/Bar"));
        TestDriver::Advance(1.375f);
        EXPECT_TRUE(TestDriver::IsShown(kProgress + "/Bar"));
        EXPECT_NEAR(TestDriver::FillOf(kProgress + "/Bar/Fill"), 1.375f / 1.5f, 0.05f);
        EXPECT_FALSE(TestDriver::IsShown(kProgress + "/Result"));
        Random::Seed(seed);
        TestDriver::Advance(0.25f);
        return TestDriver::TextOf(kProgress + "/Result");
    }
};

}  // namespace

TEST_F(AlchemyScreen, WornItemsComeFirstAndTheForgePageShowsGainsChanceAndCosts) {
    ReachHubWithClass();
    Equipment* ring = GiveEquipment("EQ_SIGNET_RING", 1, 1, 1);
    ASSERT_TRUE(HubRecords::Worn()->ReplaceEquippedItem(ring));
    Equipment* helm = GiveHelm(3, 1);
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Alchemy"));
    EXPECT_TRUE(TestDriver::IsShown(kForge + "/Hint"));
    EXPECT_FALSE(TestDriver::IsShown(kForge + "/ItemInfo"));
    EXPECT_EQ(TestDriver::TextOf(kForge + "/Gold"), "0");
    EXPECT_FALSE(TestDriver::IsInteractable(kForge + "/Enhance"));
    EXPECT_TRUE(TestDriver::IsShown(Cell(1) + "/Worn"));
    EXPECT_FALSE(TestDriver::IsShown(Cell(2) + "/Worn"));
    EXPECT_FALSE(TestDriver::IsShown(Cell(3) + "/Item"));

    // Short of one stone: the red form and no enhance.
    const ForgeRequire need = Afford(*helm, 1);
    ASSERT_TRUE(TestDriver::Click(Cell(2)));
    EXPECT_TRUE(TestDriver::IsShown(Cell(2) + "/Highlight"));
    EXPECT_EQ(Markup(kForge + "/ItemInfo/ItemName"), ItemDrawer::Current()->GetItemName(*helm));
    const std::string info = Markup(kForge + "/ItemInfo/ItemInfo");
    EXPECT_NE(info.find(Str::Format("Chance : {0:F2}%", ItemForging::GetItemEnhanceChance(*helm))), std::string::npos)
        << info;
    const ItemPropertyValue& base = helm->BaseProperties().at(0);
    const auto& gen = helm->Data()->BaseProperties().at(0);
    EXPECT_EQ(info.find(Str::Format("<#F8F8F8>{0}</color> -> <color=green>{1} - {2}</color>",
                                    base.Property()->GetPropertyShortDescription(12),
                                    base.Property()->FormatValue(12 + gen.GetMinPerGrade(1)),
                                    base.Property()->FormatValue(12 + gen.GetMaxPerGrade(1)))),
              0u)
        << info;
    const ForgeItemRequire& line = need.itemRequires[0];
    ASSERT_TRUE(line.isValid);
    EXPECT_EQ(Markup(kForge + "/EnhanceInfo/Material1/Quantity"),
              Str::Format("<color=green>{0}/</color><color=red>{1}</color>", line.amount - 1, line.amount));
    EXPECT_EQ(TestDriver::TextOf(kForge + "/Gold"), std::to_string(need.gold));
    EXPECT_FALSE(TestDriver::IsInteractable(kForge + "/Enhance"));
    int lines = 0;
    for (const auto& l : need.itemRequires) lines += l.isValid;
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(TestDriver::IsShown(kForge + "/EnhanceInfo/Material" + std::to_string(i)), i <= lines);

    // With every stone but no gold: still not; with the gold: the button.
    GiveStone(line.id, 1);
    HubRecords::Wallet()->SetGold(need.gold - 1);
    EXPECT_EQ(TestDriver::TextOf(kPanel + "/Gold"), std::to_string(need.gold - 1));
    ASSERT_TRUE(TestDriver::Click(Cell(2)));
    EXPECT_EQ(Markup(kForge + "/EnhanceInfo/Material1/Quantity"),
              Str::Format("<color=green>{0}/{1}</color>", line.amount, line.amount));
    EXPECT_FALSE(TestDriver::IsInteractable(kForge + "/Enhance"));
    HubRecords::Wallet()->AddGold(1);
    ASSERT_TRUE(TestDriver::Click(Cell(2)));
    EXPECT_TRUE(TestDriver::IsInteractable(kForge + "/Enhance"));

    // Reopening clears the selection; the back key leads to the hub.
    TestDriver::Back();
    ASSERT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Alchemy"));
    EXPECT_FALSE(TestDriver::IsShown(Cell(2) + "/Highlight"));
    EXPECT_TRUE(TestDriver::IsShown(kForge + "/Hint"));
}

// Every requirement the player does not meet is drawn as not met: a short stone in its
// red form, a gold cost above the wallet in red; the button looks pressable only when
// everything is met.
TEST_F(AlchemyScreen, EachUnmetRequirementIsDrawnAsNotMet) {
    ReachHubWithClass();
    Equipment* helm = GiveHelm(3, 1);
    struct Case {
        int stonesShort;
        int goldShort;
    } const cases[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Alchemy"));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stones short " << c.stonesShort << ", gold short " << c.goldShort);
        const ForgeRequire need = Afford(*helm);
        const ForgeItemRequire& line = need.itemRequires[0];
        ASSERT_TRUE(line.isValid);
        if (c.stonesShort) {
            ASSERT_TRUE(HubRecords::Inventory()->RemoveStone(line.id, c.stonesShort));
        }
        HubRecords::Wallet()->SetGold(need.gold - c.goldShort);
        ASSERT_TRUE(TestDriver::Click(Cell(1)));

        const int owned = line.amount - c.stonesShort;
        EXPECT_EQ(Markup(kForge + "/EnhanceInfo/Material1/Quantity"),
                  c.stonesShort ? Str::Format("<color=green>{0}/</color><color=red>{1}</color>", owned, line.amount)
                                : Str::Format("<color=green>{0}/{1}</color>", owned, line.amount));
        const std::string cost = std::to_string(need.gold);
        EXPECT_EQ(Markup(kForge + "/Gold"), c.goldShort ? "<color=red>" + cost + "</color>" : cost);
        EXPECT_EQ(TestDriver::TextOf(kForge + "/Gold"), cost);
        const bool met = !c.stonesShort && !c.goldShort;
        EXPECT_EQ(TestDriver::IsInteractable(kForge + "/Enhance"), met);
        EXPECT_EQ(TestDriver::LooksDisabled(kForge + "/Enhance"), !met);
    }
}

TEST_F(AlchemyScreen, AnEnhanceSpendsTheCostAndEndsAsTheSeededRollSays) {
    ReachHubWithClass();
    Equipment* helm = GiveHelm(3, 1);
    ForgeRequire need = Afford(*helm);
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Alchemy"));
    ASSERT_TRUE(TestDriver::Click(Cell(1)));
    HeroWallet* wallet = HubRecords::Wallet();

    // The back key before the bar is full: nothing spent, nothing rolled.
    ASSERT_TRUE(TestDriver::Click(kForge + "/Enhance"));
    TestDriver::Advance(0.5f);
    TestDriver::Back();
    EXPECT_FALSE(TestDriver::IsShown(kProgress));
    TestDriver::Advance(2.0f);
    EXPECT_EQ(helm->Level(), 1);
    EXPECT_EQ(wallet->Gold(), need.gold);
    EXPECT_TRUE(TestDriver::IsShown(kPanel));

    // Stones gone while the bar fills: the enhance is refused and costs nothing.
    const ForgeItemRequire& first = need.itemRequires[0];
    ASSERT_TRUE(TestDriver::Click(kForge + "/Enhance"));
    TestDriver::Advance(0.5f);
    ASSERT_TRUE(HubRecords::Inventory()->RemoveStone(first.id, 1));
    TestDriver::Advance(1.25f);
    EXPECT_EQ(TestDriver::TextOf(kProgress + "/Result"), "Not enough materials");
    EXPECT_EQ(helm->Level(), 1);
    EXPECT_EQ(wallet->Gold(), need.gold);
    EXPECT_FALSE(TestDriver::IsInteractable(kForge + "/Enhance"));
    TestDriver::Advance(1.5f);
    GiveStone(first.id, 1);
    ASSERT_TRUE(TestDriver::Click(Cell(1)));

    // A successful roll: one level up, stones and gold gone, saved.
    const std::string result = Enhance(SeedFor(true, ItemForging::GetItemEnhanceChance(*helm)));
    EXPECT_EQ(result, "Success!");
    EXPECT_FALSE(TestDriver::IsShown(kProgress + "/Bar"));
    EXPECT_EQ(helm->Level(), 2);
    EXPECT_EQ(wallet->Gold(), 0);
    for (const auto& line : need.itemRequires)
        if (line.isValid) {
            EXPECT_EQ(HubRecords::Inventory()->CountStoneWithId(line.id), 0) << line.id;
        }
    EXPECT_EQ(HubRecords::Tracking()->GetValue(HeroTracking::TK_FORGE_MAX), 2);
    EXPECT_TRUE(InventorySaved());
    EXPECT_TRUE(UserSaved());
    // The same item stays selected and shows its next step; the popup closes itself
    // through the screen manager, so the back key then leaves the panel.
    EXPECT_TRUE(TestDriver::IsShown(Cell(1) + "/Highlight"));
    EXPECT_EQ(TestDriver::TextOf(Cell(1) + "/Item/Property"), "+2");
    EXPECT_FALSE(TestDriver::IsInteractable(kForge + "/Enhance"));
    TestDriver::Advance(1.5f);
    EXPECT_FALSE(TestDriver::IsShown(kProgress));

    // A failed roll: the cost is spent, the item stays.
    need = Afford(*helm);
    ASSERT_TRUE(TestDriver::Click(Cell(1)));
    EXPECT_EQ(Enhance(SeedFor(false, ItemForging::GetItemEnhanceChance(*helm))), "Failure!");
    EXPECT_EQ(helm->Level(), 2);
    EXPECT_EQ(wallet->Gold(), 0);
    EXPECT_TRUE(InventorySaved());
    TestDriver::Advance(1.5f);
    TestDriver::Back();
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
}

TEST_F(AlchemyScreen, AnItemAtTheTopSaysAlreadyMaxLevelAndCannotBeEnhanced) {
    ReachHubWithClass();
    Equipment* helm = GiveHelm(1, 1);
    int level = 1;
    while (!ItemForging::IsEquipmentMaxLevel(*helm) && level < 100) helm->SetLevel(++level);
    ASSERT_TRUE(ItemForging::IsEquipmentMaxLevel(*helm));
    HubRecords::Wallet()->AddGold(100000);
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Alchemy"));
    ASSERT_TRUE(TestDriver::Click(Cell(1)));
    EXPECT_EQ(TestDriver::TextOf(kForge + "/ItemInfo/ItemInfo"), "Already max level");
    EXPECT_EQ(TestDriver::TextOf(kForge + "/Gold"), "0");
    EXPECT_FALSE(TestDriver::IsInteractable(kForge + "/Enhance"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(TestDriver::IsShown(kForge + "/EnhanceInfo/Material" + std::to_string(i)));
}
