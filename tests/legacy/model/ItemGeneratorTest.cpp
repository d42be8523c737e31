// The first-generation item generator over the shipped tables: seeded rolls stay
// within their templates and tables; enhance and upgrade follow their chances.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "legacy/model/ItemGenerator_Old.h"
#include "platform/random/Random.h"
#include "tests/legacy/model/LegacyFixture.h"

namespace {

using Generator = legacytest::ShippedTables;

// Checks one rolled item against its template at iLevel and the generator's tables.
void ExpectWithinTables(const ItemEquipmentData& item, const ItemTemplate& t, int iLevel, const ItemGenerator_Old& gen,
                        const ItemDatabase& db, bool bracketCount = true) {
    // A failed ASSERT leaves only this helper, so the calling loop goes on with its next roll.
    ASSERT_TRUE(item.basePs);
    ASSERT_EQ(item.basePs->size(), t.baseStats.size());
    for (std::size_t i = 0; i < t.baseStats.size(); ++i) {
        const TemplateStat& s = t.baseStats[i];
        // Both ends of a base range grow for each item level past the first. With min 4 and
        // minPerLevel 2, item level 3 starts at 4 + 2 * 2 = 8.
        const int lo = s.min + (iLevel - 1) * s.minPerLevel;
        const int hi = s.max + (iLevel - 1) * s.maxPerLevel;
        EXPECT_EQ((*item.basePs)[i].propertyId, s.statId);
        EXPECT_GE((*item.basePs)[i].value, lo);
        // The upper end is exclusive. When the range is empty, as with lo and hi both 5, the limit
        // becomes 6 and only the value 5 passes.
        EXPECT_LT((*item.basePs)[i].value, std::max(hi, lo + 1));
    }
    // The level shown on an item wraps every eleven item levels: 10 stays 10, 11 gives 0 and 12
    // gives 1.
    EXPECT_EQ(item.ilevel, iLevel % 11);
    if (!item.extraPs) return;
    // Custom rolls get their option count from the caller, not from the level brackets, so they
    // switch this check off.
    if (bracketCount) {
        EXPECT_LE(item.extraOptionCount(), gen.GetMaxOptionChanceWithLevel(iLevel));
    }
    std::set<int> seen;
    for (const auto& p : *item.extraPs) {
        EXPECT_TRUE(seen.insert(p.propertyId).second) << "stat " << p.propertyId << " rolled twice";
        // A stat may be rolled if at least one of its entries in statForceValues unlocks at or
        // below the item level.
        bool unlocked = false;
        for (const auto& f : gen.statForceValues)
            unlocked |= f.itemStatId == p.propertyId && f.minILevelUnlock <= iLevel;
        EXPECT_TRUE(unlocked) << "stat " << p.propertyId << " at item level " << iLevel;
        const ItemStatInfo* stat = db.statDatabase().GetStat(p.propertyId);
        ASSERT_NE(stat, nullptr);
        // The value is held against the whole span of the stat's brackets, not against the one
        // bracket that the roll came from.
        EXPECT_GE(p.value, stat->minValue());
        EXPECT_LE(p.value, stat->maxValue());
    }
}

TEST_F(Generator, TenThousandSeededMonsterRollsStayWithinTheirTables) {
    ItemGenerator_Old& gen = rewards->ItemGenerator();
    // The fixed seed makes the counts checked at the end the same on each run.
    Random::Seed(424242);
    std::map<int, int> optionCounts;
    int withExtras = 0;
    std::vector<const ItemTemplate*> equipment;
    for (const auto& t : items->templateDatabase().Templates())
        if (!items->typeDatabase().GetType(t.typeId)->stackable) equipment.push_back(&t);
    // The pointers point into the template table, which must not change while they are in use. The
    // 21 entries match the equipment ids 5001 to 5021.
    ASSERT_EQ(equipment.size(), 21u);
    for (int i = 0; i < 10000; ++i) {
        const ItemTemplate& t = *equipment[static_cast<std::size_t>(i) % equipment.size()];
        // 21 templates and 80 levels share no common factor, so each pairing comes up once in 1680
        // rolls and at least five times in 10000.
        const int iLevel = 1 + i % 80;
        auto item = gen.ForgeItemFromMonster(t.templateId, iLevel, 0);
        ASSERT_TRUE(item);
        ExpectWithinTables(*item, t, iLevel, gen, *items);
        if (item->extraPs) {
            ++withExtras;
            ++optionCounts[item->extraOptionCount()];
        }
    }
    // Magic find 0: extras about half the time; every bracket's counts appear.
    EXPECT_GT(withExtras, 4500);
    // At even odds 10000 rolls give about 5000 with a standard deviation of 50, so these limits
    // lie ten deviations out and catch only a real change of the chance.
    EXPECT_LT(withExtras, 5500);
    EXPECT_GT(optionCounts[1], 0);
    EXPECT_GT(optionCounts[5], 0);
    // A monster roll without extras leaves extraPs absent, so a present list has at least one
    // entry. The two index reads above add no key 0 to the map.
    EXPECT_EQ(optionCounts.count(0), 0u);

    // With a magic find of 1000 none of the 200 rolls may come out without extras.
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(gen.ForgeItemFromMonster(5001, 30, 1000)->extraPs);
    EXPECT_FALSE(gen.ForgeItemFromMonster(424242, 5, 0)) << "no template";
}

TEST_F(Generator, CustomRollsLevelsAndGrades) {
    ItemGenerator_Old& gen = rewards->ItemGenerator();
    Random::Seed(7);
    const ItemTemplate* t = items->templateDatabase().GetTemplate(5010);
    for (int i = 0; i < 2000; ++i) {
        const int iLevel = 1 + i % 70;
        // The last two arguments are the lowest and highest number of extra properties, both
        // inclusive.
        auto item = gen.ForgeCustomizeItem(5010, iLevel, 1, 3);
        ASSERT_TRUE(item && item->extraPs);
        EXPECT_GE(item->extraOptionCount(), 1);
        EXPECT_LE(item->extraOptionCount(), 3);
        ExpectWithinTables(*item, *t, iLevel, gen, *items, false);
    }
    // A custom roll asked for zero extras still creates the list, unlike a monster roll, so code
    // that tests only for its presence sees a difference.
    auto none = gen.ForgeCustomizeItem(5010, 12, 0, 0);
    ASSERT_TRUE(none && none->extraPs);
    EXPECT_TRUE(none->extraPs->empty()) << "empty, not absent";

    struct Case {
        int iLevel, level, grade;
    };
    // The grade rises after each eleven item levels, as 1 + (iLevel - 1) / 11 in whole numbers,
    // and the level is iLevel % 11. So 25 gives 1 + 24 / 11 = 3 and 25 % 11 = 3, while 11 is still
    // grade 1 with level 0.
    for (const Case& c : {Case{1, 1, 1}, Case{10, 10, 1}, Case{11, 0, 1}, Case{12, 1, 2}, Case{25, 3, 3}}) {
        auto item = gen.ForgeCustomizeItem(5001, c.iLevel, 0, 0);
        EXPECT_EQ(item->ilevel, c.level) << c.iLevel;
        EXPECT_EQ(item->iGrade, c.grade) << c.iLevel;
    }
}

TEST_F(Generator, OptionBracketsAndWeightedCounts) {
    ItemGenerator_Old gen;
    EXPECT_EQ(gen.GetItemOptionChance(5), 1) << "no brackets";
    EXPECT_EQ(gen.GetMaxOptionChanceWithLevel(5), 1);
    // A bracket holds from its level up to the next one, and each pair is a count and its weight.
    // From level 20 the count 2 has weight 0 and is never drawn, which leaves 3. Level 200 still
    // uses the last bracket.
    gen.optionCountChances = {{1, {{1, 1}}}, {20, {{2, 0}, {3, 1}}}};
    EXPECT_EQ(gen.GetItemOptionChance(19), 1);
    EXPECT_EQ(gen.GetItemOptionChance(20), 3);
    EXPECT_EQ(gen.GetMaxOptionChanceWithLevel(19), 1);
    EXPECT_EQ(gen.GetMaxOptionChanceWithLevel(200), 3);
    ItemOptionCountChance zero{1, {{4, 0}}};
    // When the weights add up to nothing there is no count to pick, and the result is null.
    EXPECT_EQ(zero.GetOptionCount(), nullptr);
    EXPECT_EQ(ItemOptionCountChance{}.GetMaxOptionCount(), 0);
}

TEST_F(Generator, EnhanceAndUpgrade) {
    ItemEquipmentData item;
    item.iGrade = 1;
    item.ilevel = 1;
    EXPECT_FLOAT_EQ(ItemGenerator_Old::getItemEnhanceChance(item), 100.0f);
    item.ilevel = 10;
    // Nine levels within grade 1 take 2.25 points off the chance, and the first level of grade 2
    // carries on just below that at 97.5.
    EXPECT_FLOAT_EQ(ItemGenerator_Old::getItemEnhanceChance(item), 97.75f);
    item.iGrade = 2;
    item.ilevel = 1;
    EXPECT_FLOAT_EQ(ItemGenerator_Old::getItemEnhanceChance(item), 97.5f);
    // The loss grows by 1.5 points with each grade: 2.5, then 4, then 5.5.
    for (auto [grade, chance] : {std::pair{1, 100.0f}, {2, 97.5f}, {3, 93.5f}, {4, 88.0f}}) {
        item.iGrade = grade;
        EXPECT_FLOAT_EQ(ItemGenerator_Old::getItemUpgradeChance(item), chance);
    }

    ItemGenerator_Old& gen = rewards->ItemGenerator();
    Random::Seed(99);
    auto sword = gen.ForgeCustomizeItem(5001, 5, 0, 0);
    ASSERT_TRUE(sword);
    // EnhanceItem and UpgradeItem change the item they are given, so the starting state is kept
    // for comparison.
    const ItemEquipmentData before = *sword;
    // A failing draw changes nothing; a passing one adds the template's range to each base.
    Random::ScriptFloats({100.0f});
    EXPECT_FALSE(gen.EnhanceItem(*sword));
    EXPECT_EQ(*sword->basePs, *before.basePs);
    EXPECT_EQ(sword->ilevel, before.ilevel);
    // Without this the loops below would still depend on the scripted draws.
    Random::ClearScript();
    ItemEquipmentData enhanced = *sword;
    // A failed try leaves the item as it was, so repeating until the first success measures
    // exactly one enhancement.
    while (!gen.EnhanceItem(enhanced)) {}
    const ItemTemplate* t = items->templateDatabase().GetTemplate(5001);
    EXPECT_EQ(enhanced.ilevel, before.ilevel + 1);
    for (std::size_t i = 0; i < t->baseStats.size(); ++i) {
        const int gained = (*enhanced.basePs)[i].value - (*before.basePs)[i].value;
        // The gain is drawn from the template's plain min to max, both inclusive, without the
        // growth per level that a fresh roll uses.
        EXPECT_GE(gained, t->baseStats[i].min);
        EXPECT_LE(gained, t->baseStats[i].max);
    }

    // With no extra property an upgrade always adds one (the threshold is above 100).
    ItemEquipmentData bare = *sword;
    bare.extraPs.reset();
    while (!gen.UpgradeItem(bare)) {}
    EXPECT_EQ(bare.extraOptionCount(), 1);
    // A successful upgrade raises the grade, sets the level back to 1 and keeps the base values.
    EXPECT_EQ(bare.ilevel, 1);
    EXPECT_EQ(bare.iGrade, before.iGrade + 1);
    EXPECT_EQ(*bare.basePs, *before.basePs);
    // With six it never adds one.
    ItemEquipmentData full = *sword;
    full.extraPs = ItemEquipmentData::Properties{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    // An upgrade may fail, so the count is checked only on the tries that succeed, each on a fresh
    // copy with six extras.
    for (int i = 0; i < 20; ++i) {
        ItemEquipmentData copy = full;
        if (gen.UpgradeItem(copy)) {
            EXPECT_EQ(copy.extraOptionCount(), 6);
        }
    }
}

}  // namespace
