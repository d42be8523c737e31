// The first-generation hero sheet opened from the classic equipment panel: the class
// and level, the worn items' bonuses and the fighter sheet's stats.
#include <memory>
#include <string>

#include "LegacyHubFixture.h"
#include "core/data/Datas.h"
#include "legacy/combat/CombatUnit.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "model/items/Equipment.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/testing/TestDriver.h"
#include "screens/hub/HubRecords.h"

using legacytest::kMainOld;
using legacytest::LegacyHubGame;

namespace {
// Compares the hero sheet's text blocks with values worked out from the same hero data, first with
// nothing worn and then with one helm carrying four known properties. Expected base stats come
// from a separate CombatUnit loaded with the hero's data and level, so no stat is written into the
// tests as a number. Worn items have to be in place before the sheet is opened.
const std::string kPopup = "UI/Popups/PopupHeroInformation_Old";
}

// Adds to the hub fixture a way to the sheet and a short reader for its text blocks. The classic
// hub must have been reached first, since the route starts at its Equipment tab.
class LegacyHeroInformation : public LegacyHubGame {
protected:
    void OpenSheet() {
        Open(kMainOld + "/Tabs/Equipment");
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelEquipment_Old/HeroInformation")) << TestDriver::LastError();
        TestDriver::Frame();
        ASSERT_TRUE(TestDriver::IsShown(kPopup));
    }
    // Takes the path below the popup, so "Bonus" reads "UI/Popups/PopupHeroInformation_Old/Bonus".
    static std::string Text(const std::string& part) { return TestDriver::TextOf(kPopup + "/" + part); }
};

TEST_F(LegacyHeroInformation, AHeroWithNothingWornShowsNoBonusesAndTheSheetsBaseStats) {
    ReachClassicHub();
    OpenSheet();
    HeroStats* stats = HubRecords::Stats();
    CombatUnit unit;
    // Loaded from hero data and level alone, without the worn items, which gives the base half of
    // each "base +bonus" pair.
    unit.Load(*stats->GetHeroData(), stats->HeroLevel());
    EXPECT_EQ(LocalAnalytics::CurrentScreen(), "Hero Information");
    EXPECT_EQ(Text("Class"), stats->GetHeroData()->Name() + " Lvl " + std::to_string(stats->HeroLevel()));
    EXPECT_EQ(Text("Bonus"), "Bonus EXP: 0 %\nBonus Gold: 0 %\nMagic Find: 0 p");
    EXPECT_EQ(Text("Attributes"),
              "Strength :" + std::to_string(unit.Strength()) + " +0\nAgility :" + std::to_string(unit.Agility()) +
                  " +0\nVitality :" + std::to_string(unit.Vitality()) + " +0\nDexterity :" +
                  std::to_string(unit.Dexterity()) + " +0\nIntelligent :" + std::to_string(unit.Intelligent()) + " +0");
    const std::string defensive = Text("Defensive");
    // Only the first line is compared. Without a line break, find gives npos and substr returns
    // the whole text.
    EXPECT_EQ(defensive.substr(0, defensive.find('\n')), "HP :" + std::to_string(unit.BaseHp()) + " +0");
    EXPECT_NE(Text("Offensive").find("Double Turn :0%"), std::string::npos);
    ASSERT_TRUE(TestDriver::Click(kPopup + "/Close")) << TestDriver::LastError();
    TestDriver::Frame();
    EXPECT_FALSE(TestDriver::IsShown(kPopup));
}

TEST_F(LegacyHeroInformation, WornItemsShowTheirBonusesAsPercentAndTheirAttributesApart) {
    ReachClassicHub();
    Equipment* item = GiveEquipment("EQ_IRON_HELM");
    auto* properties = Datas::GetDict<ItemPropertyDictionary>();
    namespace P = ItemPropertyEnum;
    // Experience and gold bonuses are held in tenths of a percent: 125 shows as 12.5 % and 100 as
    // 10 %. Magic find is shown as it is, 40 as 40 p.
    item->ExtraProperties().emplace_back(properties->Get(P::BONUS_EXP_PERCENT), 125);
    item->ExtraProperties().emplace_back(properties->Get(P::BONUS_GOLD_PERCENT), 100);
    item->ExtraProperties().emplace_back(properties->Get(P::BONUS_MAGIC_FIND_PERCENT), 40);
    item->ExtraProperties().emplace_back(properties->Get(P::ATTRIBUTE_STRENGTH), 7);
    // The helm must be worn, not just in the bag, for its properties to reach the sheet.
    ASSERT_TRUE(HubRecords::Worn()->ReplaceEquippedItem(item));
    OpenSheet();
    EXPECT_EQ(Text("Bonus"), "Bonus EXP: 12.5 %\nBonus Gold: 10 %\nMagic Find: 40 p");
    const std::string attributes = Text("Attributes");
    // The lambda builds a fresh unit for the expected base strength. The item's 7 must appear
    // apart as " +7" and not be added to that base.
    EXPECT_EQ(attributes.substr(0, attributes.find('\n')), "Strength :" + std::to_string([] {
                                                               CombatUnit unit;
                                                               unit.Load(*HubRecords::Stats()->GetHeroData(),
                                                                         HubRecords::Stats()->HeroLevel());
                                                               return unit.Strength();
                                                           }()) +
                                                               " +7");
    EXPECT_NE(attributes.find("Agility :"), std::string::npos);
    // The helm raises strength alone, so other attributes still carry a zero bonus.
    EXPECT_NE(attributes.find(" +0"), std::string::npos);
}
