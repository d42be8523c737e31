// Parts of the hub screens checked on their own: summary labels, attribute texts,
// badge marks and tips.
#include <string>

#include "HubFixture.h"
#include "core/data/Datas.h"
#include "core/data/TipData.h"
#include "core/ui/NotificationBadges.h"
#include "model/hero/HeroInfoBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestDriver.h"
#include "screens/hub/classes/PopupChooseClass_ClassInfo.h"
#include "screens/hub/equipment/PanelEquipment_BasicInformation.h"
#include "screens/hub/main/PanelMain_NotificationBadges.h"

using hubtest::HubGame;

// Both text blocks are drawn straight from a HeroInfoBuilder, with no screen open: first from base
// values alone, then with bonuses set. The two pairs of strings may differ only where a bonus was
// written.
TEST(HubParts, EquipmentSummaryColoursOnlyValuesRaisedByBonuses) {
    GameObject* object = GameObject::Create("Info");
    auto* info = object->AddComponent<PanelEquipment_BasicInformation>();
    // The expected strings below carry this value in their colour tags, so the two must change
    // together.
    info->hex_addition = "ABCDEF";
    HeroInfoBuilder stats;
    stats.basestrength = 10, stats.baseagility = 5, stats.basevitality = 8, stats.basedexterity = 6,
    stats.baseintelligent = 3;
    stats.baseminPhysicalDamage = 4, stats.basemaxPhysicalDamage = 9;
    stats.baseminMagicalDamage = 1, stats.basemaxMagicalDamage = 2;
    stats.basephysicalDefense = 12, stats.basemagicalDefense = 7;
    EXPECT_EQ(info->DrawAttributeInfo(stats), "10\n5\n8\n6\n3\n");
    EXPECT_EQ(info->DrawBasicInfo(stats), "4 - 9\n1 - 2\n12\n7\n");

    // Strength becomes 10 + 2 = 12 and is coloured. The physical maximum becomes 9 + 3 = 12 while
    // its minimum stays a plain 4, so each end of a damage range is judged by its own bonus.
    // Magical defence becomes 7 + 1 = 8.
    stats.bonusstrength = 2;
    stats.bonusmaxPhysicalDamage = 3;
    stats.bonusmagicalDefense = 1;
    stats.bonusagility = -1;  // a loss is not a bonus
    // Agility is drawn as 5 - 1 = 4, so the loss is counted but gets no colour tag.
    EXPECT_EQ(info->DrawAttributeInfo(stats), "<#ABCDEF>12</color>\n4\n8\n6\n3\n");
    EXPECT_EQ(info->DrawBasicInfo(stats), "4 - <#ABCDEF>12</color>\n1 - 2\n12\n<#ABCDEF>8</color>\n");
}

TEST(HubParts, ClassAttributesShowBaseAndGainToOneDecimal) {
    EXPECT_EQ(PopupChooseClass_ClassInfo::AttributeText(10.0f, 2.5f), "10.0(+<#00FF41FF>2.5</color>)");
    // 0.25 is exact in binary and lies halfway between 0.2 and 0.3, so this pins the rounding:
    // halves go up. Formatting that rounds halves to even would give 0.2.
    EXPECT_EQ(PopupChooseClass_ClassInfo::AttributeText(3.0f, 0.25f), "3.0(+<#00FF41FF>0.3</color>)");
}

TEST(HubParts, BadgeMarkShowsWhileItsCountIsPositive) {
    NotificationBadges badges;
    badges.Init();
    GameObject* mark = GameObject::Create("Badge");
    auto* element = mark->AddComponent<PanelMain_NotificationBadges>();
    element->registry = &badges;
    element->badge_key = "quest";
    element->InitElement();
    const struct {
        int count;
        bool shown;
    } cases[] = {{1, true}, {0, false}, {3, true}, {-2, false}};
    // The counts alternate so that each step has to flip the mark: shown, hidden, shown, hidden.
    // The element is refreshed by hand after each change, and a negative count hides the mark just
    // as zero does.
    for (const auto& c : cases) {
        badges.SetBadge("quest", c.count);
        element->RefreshElement();
        EXPECT_EQ(mark->activeSelf(), c.shown) << c.count;
    }
    // The element points at the local registry, so it is taken down while that registry still
    // exists.
    element->DestroyElement();
}

// The checks fall at 7, 8.5 and 14.5 seconds after the hub is reached: still blank, partly typed,
// then complete.
TEST_F(HubGame, TipsAreTypedOnlyAfterTheFirstIntervalOnTheHub) {
    ReachHubWithClass();
    const std::string path = "UI/Panels/PanelMain/Tips/TipText";
    EXPECT_EQ(TestDriver::TextOf(path), "");
    TestDriver::Advance(7.0f);
    EXPECT_EQ(TestDriver::TextOf(path), "");
    TestDriver::Advance(1.5f);
    const std::string partial = TestDriver::TextOf(path);
    EXPECT_FALSE(partial.empty());
    TestDriver::Advance(6.0f);
    const std::string typed = TestDriver::TextOf(path);
    // Which tip comes up is not fixed here, so the finished text may equal the content of any row.
    bool isATip = false;
    for (const auto& row : Datas::GetDict<TipDataDictionary>()->datas) isATip |= row->Content() == typed;
    EXPECT_TRUE(isATip) << typed;
    // Searching backwards from position 0 can match only at the start, so this holds only when the
    // partial text is a prefix of the finished one.
    EXPECT_EQ(typed.rfind(partial, 0), 0u) << "typed in order";
}
