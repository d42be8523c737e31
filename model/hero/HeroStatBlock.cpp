/*
 * Turns a hero's class, level, distributed points and properties into stored pairs of base and
 * bonus. ComputeStats works in a fixed order: attributes first, then the configuration factors,
 * then the derived stats that need both. Where a bonus has a percent part, the base is stored
 * first, because the percent is taken of that rounded base. Properties arrive through the virtual
 * GetProperty, so a subclass must have its sources and the level set before it calls ComputeStats.
 */
#include "model/hero/HeroStatBlock.h"

#include "core/config/GlobalConfiguration.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemMath.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/hero/HeroWallet.h"

namespace {

namespace P = ItemPropertyEnum;

float F(int v) { return static_cast<float>(v); }
int Nearest(float v) { return ItemMath::RoundToInt(v); }
int Floor(float v) { return ItemMath::FloorToInt(v); }

}  // namespace

// The cast makes the addition run in 64 bits. With plain int operands 2147483647 + 1 would
// overflow before Saturate could limit it.
int HeroStatBlock::Sum(int base, int bonus) { return HeroWallet::Saturate(static_cast<int64_t>(base) + bonus); }

void HeroStatBlock::ComputeStats(const HeroData* heroClass, const std::array<int, 5>& distributed,
                                 DerivedFrom derivedFrom) {
    // A single default-built record stands in for a missing class, so the code below needs no null
    // checks.
    static const HeroData noClass;
    const HeroData& c = heroClass ? *heroClass : noClass;
    const float L = F(level - 1);

    // The arrays from here to the loop and the distributed points share one order and are joined
    // by index. A swapped entry would credit points or bonuses to the wrong attribute.
    const float classBase[5] = {c.BaseStrength(), c.BaseAgility(), c.BaseVitality(), c.BaseDexterity(),
                                c.BaseIntelligent()};
    const float perLevel[5] = {c.StrengthPerLevel(), c.AgilityPerLevel(), c.VitalityPerLevel(), c.DexterityPerLevel(),
                               c.IntelligentPerLevel()};
    const uint16_t attributeProperty[5] = {P::ATTRIBUTE_STRENGTH, P::ATTRIBUTE_AGILITY, P::ATTRIBUTE_VITALITY,
                                           P::ATTRIBUTE_DEXTERITY, P::ATTRIBUTE_INTELLIGENT};
    int* base[5] = {&basestrength, &baseagility, &basevitality, &basedexterity, &baseintelligent};
    int* bonus[5] = {&bonusstrength, &bonusagility, &bonusvitality, &bonusdexterity, &bonusintelligent};
    const int all = GetProperty(P::ATTRIBUTE_ALL);
    // The parts are added as floats and rounded down once at the end. With 5 points, a class base
    // of 20, 1.5 per level and level 4, the base is 25 + 3 x 1.5 = 29.5, stored as 29. At level 1
    // the growth part is 0.
    for (int i = 0; i < 5; ++i) {
        *base[i] = Floor((F(distributed[i]) + classBase[i]) + L * perLevel[i]);
        *bonus[i] = Sum(GetProperty(attributeProperty[i]), all);
    }

    // Copied before any derived stat, because the formulas below read these fields and not the
    // configuration.
    const GlobalConfiguration::C_Attribute& a = GlobalConfiguration::Attribute();
    att_str_minimum_physical_damage = a.STRENGTH_MINIMUM_PHYSICAL_DAMAGE();
    att_str_maximum_physical_damage = a.STRENGTH_MAXIMUM_PHYSICAL_DAMAGE();
    att_agi_attack_speed = a.AGILITY_ATTACK_SPEED();
    att_agi_evasion = a.AGILITY_EVASION();
    att_agi_critical = a.AGILITY_CRITICAL();
    att_vit_hitpoint = a.VITALITY_HITPOINT();
    att_vit_hp_reg = a.VITALITY_HP_REGEN_POINT();
    att_vit_phys_def = a.VITALITY_PHYSICAL_DEFENSE();
    att_vit_mag_def = a.VITALITY_MAGICAL_DEFENSE();
    att_dex_attack_rating = a.DEXTERITY_ATTACKRATING();
    att_dex_critical = a.DEXTERITY_CRITICAL();
    att_int_mag_def = a.INTELLIGENT_MAGICAL_DEFENSE();
    att_int_maximum_magical_damage = a.INTELLIGENT_MAXIMUM_MAGICAL_DAMAGE();
    att_int_minimum_magical_damage = a.INTELLIGENT_MINIMUM_MAGICAL_DAMAGE();

    // The attribute values the derived stats read, as floats.
    const bool withBonus = derivedFrom == DerivedFrom::AttributesWithBonus;
    // With base 30 and bonus 12 the formulas see 42 in bonus mode and 30 otherwise. Both parts
    // must be final by now, so this has to follow the loop.
    auto attribute = [withBonus](int baseValue, int bonusValue) {
        return withBonus ? F(Sum(bonusValue, baseValue)) : F(baseValue);
    };
    const float str = attribute(basestrength, bonusstrength);
    const float agi = attribute(baseagility, bonusagility);
    const float vit = attribute(basevitality, bonusvitality);
    const float dex = attribute(basedexterity, bonusdexterity);
    const float intl = attribute(baseintelligent, bonusintelligent);
    const float vitForHp = F(Sum(bonusvitality, basevitality));
    // point + percent x 0.001 x base, the percent in thousandths.
    auto percentBonus = [this](uint16_t point, uint16_t percent, int ofBase) {
        // With point 10, percent 150 and base 200 this gives 10 + 150 x 0.001 x 200 = 40. The
        // caller rounds the total once.
        return F(GetProperty(point)) + F(GetProperty(percent)) * 0.001f * F(ofBase);
    };

    // Vitality 30 with bonus 12, a factor of 2.5 and a class value of 100 give 100 + 2.5 x 42 =
    // 205, in both modes.
    baseHp = Nearest(F(c.BaseHp()) + att_vit_hitpoint * vitForHp);
    bonusHp = Nearest(percentBonus(P::HITPOINT_POINT, P::HITPOINT_PERCENT, baseHp));
    baseminPhysicalDamage = Nearest(F(c.BaseMinPhysicalDamage()) + str * att_str_minimum_physical_damage);
    bonusminPhysicalDamage =
        Nearest(percentBonus(P::MIN_PHYSICAL_DAMAGE_POINT, P::ENHANCED_PHYSICAL_DAMAGE_PERCENT, baseminPhysicalDamage));
    // Minimum and maximum damage share the enhanced percent, but each applies it to its own base.
    basemaxPhysicalDamage = Nearest(F(c.BaseMaxPhysicalDamage()) + str * att_str_maximum_physical_damage);
    bonusmaxPhysicalDamage =
        Nearest(percentBonus(P::MAX_PHYSICAL_DAMAGE_POINT, P::ENHANCED_PHYSICAL_DAMAGE_PERCENT, basemaxPhysicalDamage));
    baseminMagicalDamage = Nearest(F(c.BaseMinMagicalDamage()) + intl * att_int_minimum_magical_damage);
    bonusminMagicalDamage =
        Nearest(percentBonus(P::MIN_MAGICAL_DAMAGE_POINT, P::ENHANCED_MAGICAL_DAMAGE_PERCENT, baseminMagicalDamage));
    basemaxMagicalDamage = Nearest(F(c.BaseMaxMagicalDamage()) + intl * att_int_maximum_magical_damage);
    bonusmaxMagicalDamage =
        Nearest(percentBonus(P::MAX_MAGICAL_DAMAGE_POINT, P::ENHANCED_MAGICAL_DAMAGE_PERCENT, basemaxMagicalDamage));
    baseattackSpeed = Nearest(F(c.BaseAttackSpeed()) + agi * att_agi_attack_speed);
    bonusattackSpeed = Nearest(percentBonus(P::ATTACK_SPEED_POINT, P::ATTACK_SPEED_PERCENT, baseattackSpeed));
    baseattackRating = Nearest(F(c.BaseAttackRating()) + dex * att_dex_attack_rating);
    bonusattackRating = Nearest(percentBonus(P::ATTACK_RATING_POINT, P::ATTACK_RATING_PERCENT, baseattackRating));
    basephysicalDefense = Nearest(F(c.BasePhysicalDefense()) + vit * att_vit_phys_def);
    bonusphysicalDefense =
        Nearest(percentBonus(P::DEFENSE_PHYSICAL_POINT, P::DEFENSE_PHYSICAL_PERCENT, basephysicalDefense));
    basemagicalDefense = Nearest(F(c.BaseMagicalDefense()) + vit * att_vit_mag_def + intl * att_int_mag_def);
    bonusmagicalDefense =
        Nearest(percentBonus(P::DEFENSE_MAGICAL_POINT, P::DEFENSE_MAGICAL_PERCENT, basemagicalDefense));
    baseevasion = Nearest(F(c.BaseEvasion()) + agi * att_agi_evasion);
    bonusevasion = Nearest(percentBonus(P::EVASION_POINT, P::EVASION_PERCENT, baseevasion));
    // Agility and dexterity both feed this stat; their shares are added as floats and rounded
    // once.
    basecriticalChance = Nearest(F(c.BaseCriticalChance()) + agi * att_agi_critical + dex * att_dex_critical);
    bonuscriticalChance = Nearest(percentBonus(P::CRITICAL_RATE_POINT, P::CRITICAL_RATE_PERCENT, basecriticalChance));
    // From here to the reduce points the class value and the property are taken as they are: no
    // attribute, percent or rounding takes part.
    basecriticalDamage = c.BaseCriticalDamage();
    bonuscriticalDamage = GetProperty(P::CRITICAL_DAMAGE);
    basemeleeDamageReflectPoint = c.BaseDamageMeleeReflectPoint();
    bonusmeleeDamageReflectPoint = GetProperty(P::DAMAGE_MELEE_REFLECT_POINT);
    baserangeDamageReflectPoint = c.BaseDamageRangeReflectPoint();
    bonusrangeDamageReflectPoint = GetProperty(P::DAMAGE_RANGE_REFLECT_POINT);
    baseblockPhysicalDamageChance = c.BasePhysicalBlockChance();
    bonusblockPhysicalDamageChance = GetProperty(P::BLOCK_PHYSICAL_DAMAGE_CHANCE);
    baseblockMagicalDamageChance = c.BaseMagicalBlockChance();
    bonusblockMagicalDamageChance = GetProperty(P::BLOCK_MAGICAL_DAMAGE_CHANCE);
    basereducePhysicalDamagePoint = c.BasePhysicalDamageReducePoint();
    bonusreducePhysicalDamagePoint = GetProperty(P::REDUCE_PHYSICAL_DAMAGE_POINT);
    basereduceMagicalDamagePoint = c.BaseMagicalDamageReducePoint();
    bonusreduceMagicalDamagePoint = GetProperty(P::REDUCE_MAGICAL_DAMAGE_POINT);
    // Recovery is rounded down, unlike the derived stats above: 2.7 is stored as 2, where Nearest
    // would give 3.
    basehpRecoveryPoint = Floor(F(c.BaseHpRecoveryPoint()) + vit * att_vit_hp_reg);
    bonushpRecoveryPoint = Floor(percentBonus(P::HP_RECOVERY_POINT, P::HP_RECOVERY_PERCENT, basehpRecoveryPoint));
}
