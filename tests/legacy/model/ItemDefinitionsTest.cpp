// First-generation item definitions: forge points to amounts, property texts, the
// coloured item name, level texts, prices and requirement formulas.
#include <gtest/gtest.h>

#include "legacy/model/ItemDatabase.h"
#include "legacy/model/ItemProcessing.h"
#include "legacy/model/ItemStat.h"
#include "tests/legacy/model/LegacyFixture.h"

namespace {

TEST(FirstGenerationStats, ForgePointsBecomeAmountsWithinTheBrackets) {
    ItemStatInfo stat(ItemStat::HITPOINT_POINT, "hp", "HP +{0}");
    // The forge pays 2.5 points for one unit of this stat. With 26 points, 26 / 2.5 = 10.4 gives
    // an amount of 10, and 10 * 2.5 = 25 points come back through the second argument.
    stat.statPoint = 2.5f;
    stat.statValues = {{"Sturdy", 1, 4}, {"Hale", 5, 10}};
    int used = 0;
    EXPECT_EQ(stat.GetStatAmountByValue(26, used), 10);
    EXPECT_EQ(used, 25);
    // One point buys 0.4 of a unit, which is raised to the lowest bracket's min of 1. Its cost of
    // 2.5 is reported in an int as 2, and used is overwritten rather than added to. At the other
    // end 1000 points would buy 400 units, held down to the last bracket's max of 10.
    EXPECT_EQ(stat.GetStatAmountByValue(1, used), 1) << "clamped up to the first bracket";
    EXPECT_EQ(used, 2);
    EXPECT_EQ(stat.GetStatAmountByValue(1000, used), 10);
    EXPECT_EQ(stat.GetAffixes(3), "Sturdy");
    EXPECT_EQ(stat.GetAffixes(7), "Sturdy") << "the first bracket whose min is not above the value";
    // Without brackets both limits fall back to 1 and the affix is an empty string, so callers
    // need no special case for such a stat.
    ItemStatInfo bare(0, "x", "{0}");
    EXPECT_EQ(bare.minValue(), 1);
    EXPECT_EQ(bare.maxValue(), 1);
    EXPECT_EQ(bare.GetAffixes(5), "");

    ItemStatInfo percent(ItemStat::ENHANCED_DAMAGE_PERCENT, "d", "Increase damage by +{0}%");
    // Percent stats store tenths: 25 prints as 2.5 and 30 as 3, without a trailing ".0". The flag
    // alone decides this, as the flat stat below prints the same 25 unchanged.
    percent.isPercentValue = true;
    EXPECT_EQ(percent.GetPropertyDescription(25), "Increase damage by +2.5%");
    EXPECT_EQ(percent.GetPropertyDescription(30), "Increase damage by +3%");
    EXPECT_EQ(stat.GetPropertyDescription(25), "HP +25");
}

TEST(FirstGenerationStats, TheDefaultTable) {
    ItemStatDatabase db;
    db.Reset();
    ASSERT_EQ(db.stats.size(), 27u);
    EXPECT_EQ(db.GetStat(ItemStat::DOUBLE_TURN_PERCENT)->statFormat, "Double attack + {0}%");
    EXPECT_EQ(db.GetStat(ItemStat::ATTRIBUTE_ALL)->statName, "Increase block effect chance");
    // An id without a row gives a null pointer, so callers must check the result before using it.
    EXPECT_EQ(db.GetStat(ItemStat::ATTRIBUTE_STRENGTH), nullptr);
}

TEST(FirstGenerationRequirements, GoldAndStacksByLevel) {
    ItemEnhanceRequirement e;
    // The first level is already covered by the base price, so level 4 costs 100 + 30 * (4 - 1) =
    // 190, and level 0 is not cheaper than level 1.
    e.baseGold = 100;
    e.goldPerLevel = 30;
    EXPECT_EQ(e.GetRequireGold(0), 100);
    EXPECT_EQ(e.GetRequireGold(1), 100);
    EXPECT_EQ(e.GetRequireGold(4), 190);
    ItemEnhanceRequirement::Requirement r{1001, 1.0f, 0.5f};
    // The stack grows by 0.5 for each level past the first: level 4 gives 1 + 0.5 * 3 = 2.5, which
    // comes back as 2. A level below the first still asks for one piece.
    EXPECT_EQ(r.GetRequireStack(-3), 1);
    EXPECT_EQ(r.GetRequireStack(4), 2);
    ItemUpgradeRequirement u;
    u.requirements.resize(2);
    u.requirements[1].goldCost = 7;
    // Requirements are looked up from one, so 2 reads index 1, and 3 is past the two entries and
    // gives null.
    EXPECT_EQ(u.GetRequirement(2)->goldCost, 7);
    EXPECT_EQ(u.GetRequirement(3), nullptr);
}

using ShippedItems = legacytest::ShippedTables;

TEST_F(ShippedItems, TemplatesNameTheCurrentEquipmentAndEveryOldMaterial) {
    const auto& t = items->templateDatabase();
    for (int id = 5001; id <= 5021; ++id) EXPECT_NE(t.GetTemplate(id), nullptr) << id;
    for (int id = 1001; id <= 1029; ++id) {
        const ItemTemplate* m = t.GetTemplate(id);
        // This has to be an ASSERT because the next lines read through the pointer.
        ASSERT_NE(m, nullptr) << id;
        EXPECT_TRUE(items->typeDatabase().GetType(m->typeId)->stackable) << id;
        EXPECT_GT(m->maxQuantity, 1) << id;
    }
    EXPECT_EQ(items->statDatabase().stats.size(), 27u);
    // Points are divided by statPoint to get an amount, so a zero would leave no usable result.
    for (const auto& s : items->statDatabase().stats) EXPECT_GT(s.statPoint, 0) << s.id;
    EXPECT_EQ(items->itemUIDatabase().rarities.front().optionCount, 0);
    EXPECT_FALSE(items->itemShopDatabase().sellItems.empty());
}

TEST_F(ShippedItems, NamesInformationAndPrices) {
    ItemProcessing* processing = items->itemProcessing();
    ASSERT_NE(processing, nullptr);
    auto& info = processing->Information();
    const ItemTemplate* sword = items->templateDatabase().GetTemplate(5001);
    ItemEquipmentData item;
    item.templateId = 5001;
    item.ilevel = 3;
    item.iGrade = 2;
    // The three property groups hold different stats and values, so that a group printed in the
    // wrong place or colour shows up in the texts below.
    item.basePs = ItemEquipmentData::Properties{{ItemStat::MAX_DAMAGE_POINT, 12}};
    item.enchantP = {ItemStat::HITPOINT_POINT, 30};
    item.extraPs = ItemEquipmentData::Properties{{ItemStat::CRITICAL_RATE_POINT, 50}, {ItemStat::HITPOINT_POINT, 5}};

    const ItemRarityInfo* rarity = items->itemUIDatabase().GetRarity(item);
    ASSERT_NE(rarity, nullptr);
    // The rarity follows from the number of extra properties: two extras pick the row whose
    // optionCount is 2.
    EXPECT_EQ(rarity->optionCount, 2);
    // The affixes are read from the tables, so the expected name follows the shipped wording. They
    // stand before the base name in the order of extraPs.
    const std::string crit = items->statDatabase().GetStat(ItemStat::CRITICAL_RATE_POINT)->GetAffixes(50);
    const std::string hp = items->statDatabase().GetStat(ItemStat::HITPOINT_POINT)->GetAffixes(5);
    EXPECT_EQ(std::string(info.GetItemName(item)),
              "<color=" + rarity->rarityHexColor + ">" + crit + " " + hp + " " + sword->baseName + "</color>");
    EXPECT_EQ(std::string(info.GetItemInformation(item)),
              "<color=#F8F8F8>Maximum Damage +12\n</color><color=#61D24A>HP +30</color>\n"
              "<color=#5F60D2>Critical Rate +50\nHP +5\n</color>");
    // Each grade above the first counts as ten levels: level 3 at grade 2 is 3 + 20 - 10 = 13
    // steps of goldPerLevel on top of the base price.
    EXPECT_EQ(info.GetItemPrice(item), sword->basePrice + sword->goldPerLevel * (3 + 20 - 10));
    EXPECT_EQ(info.GetItemLevelText(item), "+3");
    // At grade 8 the text is "Max" although ilevel is still 3.
    item.iGrade = 8;
    EXPECT_EQ(info.GetItemLevelText(item), "Max");
    EXPECT_EQ(ItemProcessing::ItemInfo::GetTextWithRarityColor("x", *rarity),
              "<color=" + rarity->rarityHexColor + ">x</color>");

    ItemMiscData coin(1029, 1, 3);
    // A stackable item is priced by its quantity, here 3, and its name carries no colour tag.
    EXPECT_EQ(info.GetItemPrice(coin), items->templateDatabase().GetTemplate(1029)->basePrice * 3);
    EXPECT_EQ(info.GetItemName(coin), "Ancient Coin");

    const auto& ui = items->itemUIDatabase();
    // Grades outside the icon list are clamped to its ends, so 0 shows the first background and 99
    // the last.
    EXPECT_EQ(ui.GetGradeIcon(0), ui.gradeBGs.front());
    EXPECT_EQ(ui.GetGradeIcon(99), ui.gradeBGs.back());
    EXPECT_EQ(sword->GetItemIconAtGrade(99), sword->gradeIcons.back());
}

TEST_F(ShippedItems, SellingFromTheInventorySetOnTheProcessing) {
    GameInventory inv;
    ItemEquipmentData a, b;
    a.templateId = b.templateId = 5001;
    a.basePs = b.basePs = ItemEquipmentData::Properties{{0, 1}};
    b.isLocked = true;
    inv.equipItems = {a, b};
    inv.miscItems.push_back(ItemMiscData(1001, 1, 4));
    ItemProcessing* processing = items->itemProcessing();
    auto& sell = processing->Function();
    EXPECT_FALSE(sell.SellItem(&inv.equipItems[0])) << "no inventory set";
    processing->inventory = &inv;
    // The locked item is tried first because the sale below erases index 0 and moves it to the
    // front.
    EXPECT_FALSE(sell.SellItem(&inv.equipItems[1])) << "locked";
    EXPECT_TRUE(sell.SellItem(&inv.equipItems[0]));
    EXPECT_EQ(inv.equipItems.size(), 1u);
    EXPECT_TRUE(sell.SellItem(&inv.miscItems[0]));
    EXPECT_TRUE(inv.miscItems.empty());
    // A copy that was never in the inventory cannot be sold, even though its contents match an
    // item that was.
    ItemEquipmentData stranger = a;
    EXPECT_FALSE(sell.SellItem(&stranger));
    // The inventory is a local of this test, so the pointer is cleared before it goes out of
    // scope.
    processing->inventory = nullptr;
}

}  // namespace
