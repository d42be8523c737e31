/*
 * Checks the hero figures shown on screen, worked out by hand from a small fixture class, a few
 * spent points and one weapon. SetUp pins the attribute factors first, then fills the class,
 * points and item properties, and registers the dictionaries; the tests then run a builder over
 * these records and compare its base and bonus parts. One test goes through the shared builder and
 * live user records instead, and the last compares the display builder with the one used for
 * fights. A builder's figures are a snapshot taken by FinalSetup, so a change to the records shows
 * only after another call.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/builders/HeroCombatInfoBuilder.h"
#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroInfoBuilder.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/quests/QuestCreator.h"
#include "model/items/Equipment.h"
#include "model/records/UserManager.h"

namespace {

namespace P = ItemPropertyEnum;

// The game's configuration with the attribute factors pinned for these numbers.
void UseAttributeFactors() {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/Config/global-config.json");
    std::stringstream text;
    text << in.rdbuf();
    // An unreadable file leaves the text empty, and parse then throws, so the test stops here
    // rather than running on default factors.
    nlohmann::json asset = nlohmann::json::parse(text.str());
    // Replaces the whole section instead of merging into it, so just these fifteen factors reach
    // Parse. A brace list of pairs that start with a string becomes a JSON object.
    asset["attribute"] = {{"str_max_patk", 2.0}, {"str_min_patk", 1.0}, {"str_inv_cap", 1.0}, {"agi_aspd", 40.0},
                          {"agi_crit", 30.0},    {"agi_eva", 8.0},      {"vit_hp", 20.0},     {"vit_pdef", 1.5},
                          {"vit_mdef", 1.0},     {"vit_hp_reg", 0.5},   {"dex_ar", 10.0},     {"dex_crit", 15.0},
                          {"int_max_matk", 2.0}, {"int_min_matk", 1.0}, {"int_mdef", 1.5}};
    GlobalConfiguration config;
    std::string error;
    ASSERT_TRUE(GlobalConfiguration::Parse(asset.dump(), config, &error)) << error;
    // Installs the configuration process-wide. It has to happen before a builder runs, because the
    // builder copies its factors from there.
    GlobalConfiguration::SetInstanceForTests(config);
}

// A level-5 hero of a fixture class with a few points spent and one worn weapon.
class HeroInfoBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseAttributeFactors();
        // Fractional bases and growths make the rounding visible: 3 points + 5.5 + 4 x 1.5 = 14.5,
        // which must come out as 14.
        cls.baseStrength = 5.5f;
        cls.strengthPerLevel = 1.5f;
        cls.baseAgility = 3;
        cls.agilityPerLevel = 1;
        cls.baseVitality = 4;
        cls.vitalityPerLevel = 1.25f;
        cls.baseDexterity = 2;
        cls.dexterityPerLevel = 0.5f;
        cls.baseIntelligent = 1;
        cls.intelligentPerLevel = 0.25f;
        cls.baseHp = 100;
        cls.baseMinPhysicalDamage = 5;
        cls.baseMaxPhysicalDamage = 9;
        cls.baseMinMagicalDamage = 2;
        cls.baseMaxMagicalDamage = 4;
        cls.baseAttackSpeed = 100;
        cls.baseAttackRating = 50;
        cls.basePhysicalDefense = 10;
        cls.baseMagicalDefense = 6;
        cls.baseEvasion = 20;
        cls.baseCriticalChance = 30;
        cls.baseCriticalDamage = 150;
        // Nothing in this fixture adds to these six stats, so the table expects them unchanged.
        // Their values all differ, so two stats swapped in the builder would show.
        cls.baseDamageMeleeReflectPoint = 1;
        cls.baseDamageRangeReflectPoint = 2;
        cls.basePhysicalBlockChance = 3;
        cls.baseMagicalBlockChance = 4;
        cls.basePhysicalDamageReducePoint = 5;
        cls.baseMagicalDamageReducePoint = 6;
        cls.baseHpRecoveryPoint = 2;

        // Dexterity and intelligence get no points, so their base comes from the class alone: 2 +
        // 4 x 0.5 = 4 and 1 + 4 x 0.25 = 2.
        attributes.distributedStrength = 3;
        attributes.distributedAgility = 2;
        attributes.distributedVitality = 1;

        // Percent rolls count tenths of a percent: 100 on hit points adds 10 percent (320 gives
        // 32), and 50 on physical damage adds 5 percent (59 gives 2.95).
        const std::pair<uint16_t, int> rolled[] = {{P::ATTRIBUTE_STRENGTH, 10},
                                                   {P::ATTRIBUTE_ALL, 1},
                                                   {P::HITPOINT_PERCENT, 100},
                                                   {P::MIN_PHYSICAL_DAMAGE_POINT, 3},
                                                   {P::ENHANCED_PHYSICAL_DAMAGE_PERCENT, 50},
                                                   {P::CRITICAL_DAMAGE, 20},
                                                   {P::HP_RECOVERY_POINT, 1}};
        for (const auto& [id, value] : rolled) {
            // The weapon's rolls hold this pointer into the dictionary, so a record must stay
            // where it is while later ones are added.
            auto* p = properties.Emplace();
            p->id = id;
            p->codeId = "P" + std::to_string(id);
            weapon.BaseProperties().emplace_back(p, value);
        }
        inventory.SetPrimaryWeapon(&weapon);
        // Datas gets the addresses of fixture members, so each test registers its own pair. The
        // skill dictionary stays empty: no skill contributes to the expected numbers.
        Datas::AddDict(&properties);
        Datas::AddDict(&skills);
    }

    // Null stands for a hero without gear. FinalSetup comes last because it computes the figures
    // from whatever has been set by then.
    HeroInfoBuilder Built(const HeroInventory* inv) {
        HeroInfoBuilder b;
        b.SetHeroLevel(5);
        b.SetHeroData(&cls);
        b.SetHeroInventory(inv);
        b.SetHeroAttributes(&attributes);
        b.FinalSetup();
        return b;
    }

    HeroData cls;
    HeroStatsAttribute attributes;
    // Declared before the weapon, and so destroyed after it: the weapon's rolls point at these
    // records.
    ItemPropertyDictionary properties;
    SkillDataDictionary skills;
    Equipment weapon;
    HeroInventory inventory;
};

}  // namespace

TEST_F(HeroInfoBuilderTest, FixtureHeroFigures) {
    HeroInfoBuilder b = Built(&inventory);
    struct Row {
        const char* stat;
        int base, bonus, total;
    };
    // Sums not spelled out in the rows: attack speed 100 + 40 x 10 = 500, attack rating 50 + 10 x
    // 5 = 100, evasion 20 + 8 x 10 = 100, critical chance 30 + 30 x 10 + 15 x 5 = 405. Physical
    // defense is 10 + 1.5 x 11 = 26.5 and magical defense 6 + 11 + 1.5 x 3 = 21.5. Halves go to
    // the even neighbour, hence 26 and 22, while attributes and hit point recovery are floored.
    const Row rows[] = {
        // Attributes: floor(points + class base + 4 levels x growth); items add +10 and +1 to all.
        {"strength", b.basestrength, b.bonusstrength, 25},
        {"agility", b.baseagility, b.bonusagility, 10},
        {"vitality", b.basevitality, b.bonusvitality, 11},
        {"dexterity", b.basedexterity, b.bonusdexterity, 5},
        {"intelligent", b.baseintelligent, b.bonusintelligent, 3},
        // Derived stats use base + bonus of the attributes: A = 25, 10, 11, 5, 3.
        {"hp", b.baseHp, b.bonusHp, 320 + 32},                                             // 100 + 20 x 11; 10 percent
        {"minPhysicalDamage", b.baseminPhysicalDamage, b.bonusminPhysicalDamage, 30 + 4},  // 3 + 1.5 = 4.5 -> 4
        {"maxPhysicalDamage", b.basemaxPhysicalDamage, b.bonusmaxPhysicalDamage, 59 + 3},  // 2.95 -> 3
        {"minMagicalDamage", b.baseminMagicalDamage, b.bonusminMagicalDamage, 5},
        {"maxMagicalDamage", b.basemaxMagicalDamage, b.bonusmaxMagicalDamage, 10},
        {"attackSpeed", b.baseattackSpeed, b.bonusattackSpeed, 500},
        {"attackRating", b.baseattackRating, b.bonusattackRating, 100},
        {"physicalDefense", b.basephysicalDefense, b.bonusphysicalDefense, 26},  // 26.5 -> 26
        {"magicalDefense", b.basemagicalDefense, b.bonusmagicalDefense, 22},     // 21.5 -> 22
        {"evasion", b.baseevasion, b.bonusevasion, 100},
        {"criticalChance", b.basecriticalChance, b.bonuscriticalChance, 405},
        {"criticalDamage", b.basecriticalDamage, b.bonuscriticalDamage, 170},
        {"meleeDamageReflectPoint", b.basemeleeDamageReflectPoint, b.bonusmeleeDamageReflectPoint, 1},
        {"rangeDamageReflectPoint", b.baserangeDamageReflectPoint, b.bonusrangeDamageReflectPoint, 2},
        {"blockPhysicalDamageChance", b.baseblockPhysicalDamageChance, b.bonusblockPhysicalDamageChance, 3},
        {"blockMagicalDamageChance", b.baseblockMagicalDamageChance, b.bonusblockMagicalDamageChance, 4},
        {"reducePhysicalDamagePoint", b.basereducePhysicalDamagePoint, b.bonusreducePhysicalDamagePoint, 5},
        {"reduceMagicalDamagePoint", b.basereduceMagicalDamagePoint, b.bonusreduceMagicalDamagePoint, 6},
        {"hpRecoveryPoint", b.basehpRecoveryPoint, b.bonushpRecoveryPoint, 7 + 1},  // floor(7.5)
    };
    for (const auto& r : rows) EXPECT_EQ(r.base + r.bonus, r.total) << r.stat;
    // The table checks sums only, so a point moved from base to bonus would pass there. These
    // lines pin the split: 14 from points and class, 10 + 1 from the weapon.
    EXPECT_EQ(b.basestrength, 14);
    EXPECT_EQ(b.bonusstrength, 11);
    EXPECT_EQ(b.bonusminPhysicalDamage, 4);
    EXPECT_EQ(b.hp(), 352);
    EXPECT_EQ(b.minPhysicalDamage(), 34);
    EXPECT_EQ(b.criticalChance(), 405);
    // Returns the roll of this one property: 10, not 11, as the +1 to all attributes is kept under
    // its own id.
    EXPECT_EQ(b.GetProperty(P::ATTRIBUTE_STRENGTH), 10);
    EXPECT_FLOAT_EQ(b.att_vit_hitpoint, 20.0f) << "factors are copied from the configuration";
}

TEST_F(HeroInfoBuilderTest, ItemStrengthRaisesDisplayedDamageByItsFactor) {
    // The fight uses the base attribute for damage; the display adds the item's +11.
    HeroInfoBuilder bare = Built(nullptr);
    HeroInfoBuilder worn = Built(&inventory);
    EXPECT_EQ(bare.basestrength, worn.basestrength);
    // Strength 25 against 14: the minimum base is 5 + 25 = 30 worn and 5 + 14 = 19 bare. The
    // item's strength thus lands in the base part of damage, not in its bonus.
    EXPECT_EQ(worn.baseminPhysicalDamage - bare.baseminPhysicalDamage, 11);  // factor 1
    EXPECT_EQ(worn.basemaxPhysicalDamage - bare.basemaxPhysicalDamage, 22);  // factor 2
    EXPECT_EQ(bare.bonusstrength, 0);
    // Vitality is 10 here, without the weapon's +1, and the 10 percent hit point roll is gone too.
    EXPECT_EQ(bare.hp(), 100 + 20 * 10);
}

TEST_F(HeroInfoBuilderTest, WithoutRecordsEveryStatIsZeroAndNothingBreaks) {
    HeroInfoBuilder b;
    // With no setter called, FinalSetup must accept missing level, class, inventory and
    // attributes, and a property nobody rolled must read as 0.
    b.FinalSetup();
    EXPECT_EQ(b.hp(), 0);
    EXPECT_EQ(b.strength(), 0);
    EXPECT_EQ(b.GetProperty(P::ATTRIBUTE_ALL), 0);
}

TEST_F(HeroInfoBuilderTest, RefreshReadsTheLiveHeroThroughTheSharedUtility) {
    // The builder is never handed this object; RefreshData finds the user's records by itself.
    // They must therefore exist and be filled before that call.
    UserManager user;
    user.Stats()->SetHeroData(&cls);
    user.Stats()->SetHeroLevel(5);
    user.Stats()->Attributes().SetDistributedVitality(3);
    QuestCreator::Register();
    auto* builder = UtilsCenter::Get<HeroInfoBuilder>(UtilsId::HERO_INFO_BUILDER);
    ASSERT_NE(builder, nullptr);
    builder->RefreshData();
    EXPECT_EQ(builder->Level(), 5);
    // The fixture's weapon and points play no part, since this user has its own records. With the
    // weapon's +1, vitality would be 13.
    EXPECT_EQ(builder->vitality(), 12);  // floor(3 + 4 + 4 x 1.25)
    EXPECT_EQ(builder->hp(), 100 + 20 * 12);
    // Screens call FinalSetup after changing the records: the builder reads them live.
    user.Stats()->Attributes().SetDistributedVitality(4);
    EXPECT_EQ(builder->vitality(), 12) << "stale until recomputed";
    // FinalSetup alone is enough after a change to the points: 4 + 4 + 5 = 13, with no second
    // RefreshData.
    builder->FinalSetup();
    EXPECT_EQ(builder->vitality(), 13);
}

TEST_F(HeroInfoBuilderTest, AgreesWithTheFightBuilderExceptWhereAttributeBonusesCount) {
    // Same hero as in Built, but this builder takes its inventory and attributes by reference, so
    // an empty inventory stands in for null.
    auto fight = [&](const HeroInventory& inv) {
        HeroCombatInfoBuilder b;
        b.SetHeroLevel(5);
        b.SetHeroData(&cls);
        b.SetHeroInventory(inv);
        b.SetHeroAttributes(attributes);
        b.FinalSetup();
        return b;
    };
    // Returns the positions at which the two builders differ, so a failure prints which stats are
    // off: 0 is strength, 5 hit points, 6 minimum physical damage. Both lists must keep the same
    // order.
    auto same = [](const HeroInfoBuilder& d, const HeroCombatInfoBuilder& c) {
        const int shown[] = {d.strength(),
                             d.agility(),
                             d.vitality(),
                             d.dexterity(),
                             d.intelligent(),
                             d.hp(),
                             d.minPhysicalDamage(),
                             d.maxPhysicalDamage(),
                             d.minMagicalDamage(),
                             d.maxMagicalDamage(),
                             d.attackSpeed(),
                             d.attackRating(),
                             d.physicalDefense(),
                             d.magicalDefense(),
                             d.evasion(),
                             d.criticalChance(),
                             d.criticalDamage(),
                             d.meleeDamageReflectPoint(),
                             d.rangeDamageReflectPoint(),
                             d.blockPhysicalDamageChance(),
                             d.blockMagicalDamageChance(),
                             d.reducePhysicalDamagePoint(),
                             d.reduceMagicalDamagePoint(),
                             d.hpRecoveryPoint()};
        const int fought[] = {c.strength(),
                              c.agility(),
                              c.vitality(),
                              c.dexterity(),
                              c.intelligent(),
                              c.hp(),
                              c.minPhysicalDamage(),
                              c.maxPhysicalDamage(),
                              c.minMagicalDamage(),
                              c.maxMagicalDamage(),
                              c.attackSpeed(),
                              c.attackRating(),
                              c.physicalDefense(),
                              c.magicalDefense(),
                              c.evasion(),
                              c.criticalChance(),
                              c.criticalDamage(),
                              c.meleeDamageReflectPoint(),
                              c.rangeDamageReflectPoint(),
                              c.blockPhysicalDamageChance(),
                              c.blockMagicalDamageChance(),
                              c.reducePhysicalDamagePoint(),
                              c.reduceMagicalDamagePoint(),
                              c.hpRecoveryPoint()};
        std::vector<int> differ;
        // The count is written out and must grow with both arrays; a stat added without it would
        // go uncompared.
        for (int i = 0; i < 24; ++i)
            if (shown[i] != fought[i]) differ.push_back(i);
        return differ;
    };
    HeroInventory none;
    EXPECT_EQ(same(Built(&none), fight(none)), std::vector<int>{}) << "no attribute bonus: every stat agrees";

    const HeroInfoBuilder shown = Built(&inventory);
    const HeroCombatInfoBuilder fought = fight(inventory);
    // Both give 352: 100 + 20 x 11 = 320, plus 10 percent.
    EXPECT_EQ(shown.hp(), fought.hp()) << "hit points take the bonus in both";
    EXPECT_EQ(shown.strength(), fought.strength());
    // Both builders report strength 25, yet only the display feeds all of it into damage: 30
    // against 19 for the minimum, 59 against 37 for the maximum.
    EXPECT_EQ(shown.baseminPhysicalDamage - fought.baseminPhysicalDamage, 11) << "+11 strength, factor 1";
    EXPECT_EQ(shown.basemaxPhysicalDamage - fought.basemaxPhysicalDamage, 22) << "+11 strength, factor 2";
    // Agility 10 gives the display 100 + 40 x 10 = 500, while the base agility of 9 would give
    // 460.
    EXPECT_GT(shown.attackSpeed(), fought.attackSpeed()) << "+1 agility from every-attribute";
}
