// The hero's own numbers (class values, growth, level, points, stats per point) all at
// the limits the data loader and the configuration allow: every stat stays far below
// 2^31, so sums of stats cannot overflow either.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/config/GlobalConfiguration.h"
#include "core/data/DataRange.h"
#include "model/data/HeroData.h"
#include "model/hero/HeroStatBlock.h"

namespace {

// Every property reads as zero, so the computed stats come from the class values, growth, level
// and points alone. The using line makes ComputeStats callable from the tests.
struct NoProperties : HeroStatBlock {
    int GetProperty(uint16_t) const override { return 0; }
    using HeroStatBlock::ComputeStats;
};

// The shipped configuration with the hero and attribute sections at their largest.
GlobalConfiguration LargestConfiguration() {
    // Starting from the shipped file keeps the sections that are not overwritten valid, so only
    // the hero and attribute values are under test.
    std::ifstream in(std::string(GAME_DATA_DIR) + "/Config/global-config.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json asset = nlohmann::json::parse(text.str());
    asset["hero"]["m_lvl"] = 1000;
    asset["hero"]["a_p_l"] = 100;
    // Each entry of the section is overwritten whatever its key, so a factor added to the file
    // later is covered without a change here.
    for (auto& factor : asset["attribute"]) factor = 100.0;
    GlobalConfiguration config;
    std::string error;
    // Going through Parse instead of setting fields means that a value the loader refuses shows up
    // here. The check is not a fatal one because gtest's ASSERT macros need a function that
    // returns void.
    EXPECT_TRUE(GlobalConfiguration::Parse(asset.dump(), config, &error)) << error;
    return config;
}

}  // namespace

TEST(StatLimits, AHeroAtEveryLimitAtOnceStaysFarBelowTheIntegerRange) {
    const GlobalConfiguration config = LargestConfiguration();
    // ComputeStats takes no configuration argument, so the enlarged one has to be installed as the
    // shared instance before a block is computed.
    GlobalConfiguration::SetInstanceForTests(config);
    const int level = config.hero.MAX_LEVEL();
    // Ties the level written into the configuration to the range used for data; if one limit moves
    // without the other, the test stops here instead of checking a smaller hero.
    ASSERT_EQ(level, static_cast<int>(DataRanges::LEVEL.max));

    HeroData cls;
    const int stat = static_cast<int>(DataRanges::STAT.max);
    // The fields are listed by hand: a base stat added to HeroData has to be added here too, or it
    // stays at its default and is not tested at the limit.
    for (int* v :
         {&cls.baseMinPhysicalDamage, &cls.baseMaxPhysicalDamage, &cls.baseMinMagicalDamage, &cls.baseMaxMagicalDamage,
          &cls.baseAttackSpeed, &cls.baseAttackRating, &cls.baseHp, &cls.baseEvasion, &cls.basePhysicalDefense,
          &cls.baseMagicalDefense, &cls.baseCriticalChance, &cls.baseCriticalDamage, &cls.basePhysicalDamageReducePoint,
          &cls.baseMagicalDamageReducePoint, &cls.baseDamageMeleeReflectPoint, &cls.baseDamageRangeReflectPoint,
          &cls.basePhysicalBlockChance, &cls.baseMagicalBlockChance, &cls.baseHpRecoveryPoint})
        *v = stat;
    for (float* v : {&cls.baseStrength, &cls.baseAgility, &cls.baseVitality, &cls.baseDexterity, &cls.baseIntelligent})
        *v = static_cast<float>(DataRanges::ATTRIBUTE.max);
    for (float* v : {&cls.strengthPerLevel, &cls.agilityPerLevel, &cls.vitalityPerLevel, &cls.dexterityPerLevel,
                     &cls.intelligentPerLevel})
        *v = static_cast<float>(DataRanges::ATTRIBUTE_GROWTH.max);
    // More points than a hero can have: every level's points in every attribute.
    const int points = config.hero.ATTRIBUTE_POINT_PER_LEVEL() * (level - 1);
    // With 1000 levels and 100 points for each level after the first, this is 999 x 100 = 99,900
    // points in each attribute and 499,500 over the five.
    const std::array<int, 5> distributed{points, points, points, points, points};

    for (auto from : {HeroStatBlock::DerivedFrom::BaseAttributes, HeroStatBlock::DerivedFrom::AttributesWithBonus}) {
        NoProperties block;
        block.level = level;
        block.ComputeStats(&cls, distributed, from);
        // A failure prints only the position in this list, so the order is the key to reading it:
        // stat 0 is strength and stat 5 is hp.
        const int stats[] = {block.strength(),
                             block.agility(),
                             block.vitality(),
                             block.dexterity(),
                             block.intelligent(),
                             block.hp(),
                             block.minPhysicalDamage(),
                             block.maxPhysicalDamage(),
                             block.minMagicalDamage(),
                             block.maxMagicalDamage(),
                             block.attackSpeed(),
                             block.attackRating(),
                             block.physicalDefense(),
                             block.magicalDefense(),
                             block.evasion(),
                             block.criticalChance(),
                             block.criticalDamage(),
                             block.meleeDamageReflectPoint(),
                             block.rangeDamageReflectPoint(),
                             block.blockPhysicalDamageChance(),
                             block.blockMagicalDamageChance(),
                             block.reducePhysicalDamagePoint(),
                             block.reduceMagicalDamagePoint(),
                             block.hpRecoveryPoint()};
        for (std::size_t i = 0; i < std::size(stats); ++i) {
            // A sum that wrapped past the top of the range could turn up as a negative number,
            // which the upper bound alone would let through.
            EXPECT_GE(stats[i], 0) << "stat " << i;
            // INT_MAX / 16 is 134,217,727, so even sixteen stats below this bound can be added
            // together without leaving the int range.
            EXPECT_LT(stats[i], INT_MAX / 16) << "stat " << i;
        }
    }
}

namespace {
// Answers every property id with the same number, so all bonuses reach the chosen end of the range
// at once. The value must be set before ComputeStats, which reads it through GetProperty.
struct EveryProperty : HeroStatBlock {
    int value = 0;
    int GetProperty(uint16_t) const override { return value; }
    using HeroStatBlock::ComputeStats;
};
}  // namespace

// Items and passives can bring a property total to either end of the int range (the
// builders sum them saturating): the stats then stop at the ends (a negative percentage
// of a negative stat is a large bonus), never wrap past them.
TEST(StatLimits, PropertyTotalsAtTheEndsOfTheIntRangeSaturateEveryStat) {
    const GlobalConfiguration config = LargestConfiguration();
    GlobalConfiguration::SetInstanceForTests(config);
    HeroData cls;
    cls.baseHp = static_cast<int>(DataRanges::STAT.max);
    cls.baseVitality = static_cast<float>(DataRanges::ATTRIBUTE.max);
    for (int value : {INT_MAX, INT_MIN}) {
        for (auto from :
             {HeroStatBlock::DerivedFrom::BaseAttributes, HeroStatBlock::DerivedFrom::AttributesWithBonus}) {
            EveryProperty block;
            block.value = value;
            block.level = config.hero.MAX_LEVEL();
            block.ComputeStats(&cls, {1, 1, 1, 1, 1}, from);
            SCOPED_TRACE(value);
            // Two bonuses of INT_MIN are added together first and stop at INT_MIN, and only then
            // is the base added: a base of 100 gives -2,147,483,548. Adding them to the base one
            // at a time would end at INT_MIN itself.
            EXPECT_EQ(block.vitality(), value > 0 ? INT_MAX : INT_MIN + block.basevitality)
                << "the attribute bonus and the all-attributes bonus";
            EXPECT_EQ(block.criticalDamage(), value);
            // Only the positive end fixes hp and damage. At INT_MIN they depend on how points and
            // percentages offset each other, so there just vitality and critical damage are
            // pinned.
            if (value > 0) {
                EXPECT_EQ(block.hp(), value);
                EXPECT_EQ(block.maxPhysicalDamage(), value);
            }
        }
    }
}
