/*
 * Computes the current player's stats, each as a base and a bonus part, from class, level,
 * distributed points, items and skills. RefreshData points the builder at the live hero and runs
 * FinalSetup, which works in a fixed order: attributes first, then the configured factors, then
 * each derived base, and last the bonus that may take a percentage of that base. Derived bases use
 * attributes with their bonus included, so an item that raises an attribute also raises the base
 * of the stats fed by it.
 */
#include "combat/builders/HeroInfoBuilder.h"

#include <cmath>

#include "core/config/GlobalConfiguration.h"
#include "core/records/UserManager.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemMath.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/HeroStatsSkill.h"
#include "platform/log/Log.h"

namespace {

namespace P = ItemPropertyEnum;

float F(int v) { return static_cast<float>(v); }
int Nearest(float v) { return ItemMath::RoundToInt(v); }
int Floor(float v) { return ItemMath::FloorToInt(v); }

}  // namespace

void HeroInfoBuilder::RefreshData() {
    UserManager* user = UserManager::Current();
    HeroStats* stats = user ? user->Stats() : nullptr;
    // Covers both a missing user and a user without a hero. The builder then keeps the values of
    // its last successful refresh.
    if (!stats) {
        Log::Error("Hero info: no hero to read");
        return;
    }
    level = stats->HeroLevel();
    // The inventory, skills and attributes are borrowed, not copied. GetProperty therefore follows
    // later changes to the hero, while the computed stats stay as they are until the next refresh.
    heroInv = user->Inventory();
    heroData = stats->GetHeroData();
    heroSkills = &stats->Skills();
    heroAttributes = &stats->Attributes();
    FinalSetup();
}

int HeroInfoBuilder::GetProperty(uint16_t propertyId) const {
    int sum = 0;
    // Either source may be null and then adds nothing, so the stats can be computed from a partly
    // filled builder.
    if (heroInv) sum += heroInv->GetPropertyValue(propertyId);
    if (heroSkills) sum += heroSkills->GetPropertyValue(propertyId);
    return sum;
}

void HeroInfoBuilder::FinalSetup() {
    if (!heroData) Log::Warning("Hero info: no class to compute the stats from");
    // A default-constructed class stands in for a missing one, so the formulas below need no null
    // checks. It is static and built only once.
    static const HeroData noClass;
    const HeroData& c = heroData ? *heroData : noClass;
    // Growth counts from level 1, where this factor is 0 and the class adds only its base values.
    const float L = F(level - 1);

    // Stays all zero when there are no attributes to read.
    int distributed[5] = {0, 0, 0, 0, 0};
    if (heroAttributes) {
        distributed[0] = heroAttributes->DistributedStrength();
        distributed[1] = heroAttributes->DistributedAgility();
        distributed[2] = heroAttributes->DistributedVitality();
        distributed[3] = heroAttributes->DistributedDexterity();
        distributed[4] = heroAttributes->DistributedIntelligent();
    }
    const float classBase[5] = {c.BaseStrength(), c.BaseAgility(), c.BaseVitality(), c.BaseDexterity(),
                                c.BaseIntelligent()};
    const float perLevel[5] = {c.StrengthPerLevel(), c.AgilityPerLevel(), c.VitalityPerLevel(),
                               c.DexterityPerLevel(), c.IntelligentPerLevel()};
    const uint16_t attributeProperty[5] = {P::ATTRIBUTE_STRENGTH, P::ATTRIBUTE_AGILITY, P::ATTRIBUTE_VITALITY,
                                           P::ATTRIBUTE_DEXTERITY, P::ATTRIBUTE_INTELLIGENT};
    // These pointer tables let one loop fill ten separate fields. All the arrays here share the
    // order strength, agility, vitality, dexterity, intelligent; changing it in one of them would
    // mix up attributes without any error.
    int* base[5] = {&basestrength, &baseagility, &basevitality, &basedexterity, &baseintelligent};
    int* bonus[5] = {&bonusstrength, &bonusagility, &bonusvitality, &bonusdexterity, &bonusintelligent};
    // Read once, then added to the bonus of all five attributes.
    const int all = GetProperty(P::ATTRIBUTE_ALL);
    for (int i = 0; i < 5; ++i) {
        // With 12 points, class base 20 and 1.5 per level, a level 4 hero gets 32 + 3 x 1.5 =
        // 36.5, floored to 36. An item value of 5 for that attribute and 2 for all attributes make
        // the bonus 7.
        const float sum = F(distributed[i]) + classBase[i];
        *base[i] = Floor(sum + L * perLevel[i]);
        *bonus[i] = GetProperty(attributeProperty[i]) + all;
    }

    // The factors are copied into fields before any derived stat is computed, since the formulas
    // below read the fields and not the configuration.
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

    // A(X): the attribute with its bonus, as a float.
    const float str = F(bonusstrength + basestrength);
    const float agi = F(bonusagility + baseagility);
    const float vit = F(bonusvitality + basevitality);
    const float dex = F(bonusdexterity + basedexterity);
    const float intl = F(bonusintelligent + baseintelligent);
    // point + percent x 0.001 x base, percent in thousandths.
    auto percentBonus = [this](uint16_t point, uint16_t percent, int ofBase) {
        // Point 30 and percent 150 on a base of 400 give 30 + 0.15 x 400 = 90. The result stays a
        // float, so the caller rounds once and chooses how.
        return F(GetProperty(point)) + F(GetProperty(percent)) * 0.001f * F(ofBase);
    };

    // The base is rounded before the bonus is taken from it, so the two lines must keep this
    // order. Class 100, factor 2.5 and vitality 42 give 205; point 10 and percent 200 then add 10
    // + 41 = 51.
    baseHp = Nearest(F(c.BaseHp()) + att_vit_hitpoint * vit);
    bonusHp = Nearest(percentBonus(P::HITPOINT_POINT, P::HITPOINT_PERCENT, baseHp));
    // Minimum and maximum damage share one enhancement percentage, but each applies it to its own
    // base and has its own point property. The magical pair below works the same way with
    // intelligent in place of strength.
    baseminPhysicalDamage = Nearest(F(c.BaseMinPhysicalDamage()) + att_str_minimum_physical_damage * str);
    bonusminPhysicalDamage =
        Nearest(percentBonus(P::MIN_PHYSICAL_DAMAGE_POINT, P::ENHANCED_PHYSICAL_DAMAGE_PERCENT, baseminPhysicalDamage));
    basemaxPhysicalDamage = Nearest(F(c.BaseMaxPhysicalDamage()) + att_str_maximum_physical_damage * str);
    bonusmaxPhysicalDamage =
        Nearest(percentBonus(P::MAX_PHYSICAL_DAMAGE_POINT, P::ENHANCED_PHYSICAL_DAMAGE_PERCENT, basemaxPhysicalDamage));
    baseminMagicalDamage = Nearest(F(c.BaseMinMagicalDamage()) + att_int_minimum_magical_damage * intl);
    bonusminMagicalDamage =
        Nearest(percentBonus(P::MIN_MAGICAL_DAMAGE_POINT, P::ENHANCED_MAGICAL_DAMAGE_PERCENT, baseminMagicalDamage));
    basemaxMagicalDamage = Nearest(F(c.BaseMaxMagicalDamage()) + att_int_maximum_magical_damage * intl);
    bonusmaxMagicalDamage =
        Nearest(percentBonus(P::MAX_MAGICAL_DAMAGE_POINT, P::ENHANCED_MAGICAL_DAMAGE_PERCENT, basemaxMagicalDamage));
    baseattackSpeed = Nearest(F(c.BaseAttackSpeed()) + att_agi_attack_speed * agi);
    bonusattackSpeed = Nearest(percentBonus(P::ATTACK_SPEED_POINT, P::ATTACK_SPEED_PERCENT, baseattackSpeed));
    baseattackRating = Nearest(F(c.BaseAttackRating()) + att_dex_attack_rating * dex);
    bonusattackRating = Nearest(percentBonus(P::ATTACK_RATING_POINT, P::ATTACK_RATING_PERCENT, baseattackRating));
    basephysicalDefense = Nearest(F(c.BasePhysicalDefense()) + att_vit_phys_def * vit);
    bonusphysicalDefense =
        Nearest(percentBonus(P::DEFENSE_PHYSICAL_POINT, P::DEFENSE_PHYSICAL_PERCENT, basephysicalDefense));
    // Two attributes feed this base, vitality and intelligent, each with its own factor.
    basemagicalDefense = Nearest(F(c.BaseMagicalDefense()) + att_vit_mag_def * vit + att_int_mag_def * intl);
    bonusmagicalDefense =
        Nearest(percentBonus(P::DEFENSE_MAGICAL_POINT, P::DEFENSE_MAGICAL_PERCENT, basemagicalDefense));
    baseevasion = Nearest(F(c.BaseEvasion()) + att_agi_evasion * agi);
    bonusevasion = Nearest(percentBonus(P::EVASION_POINT, P::EVASION_PERCENT, baseevasion));
    // Both shares are added as floats and rounded together. Class 50 with shares of 4.4 and 3.3
    // gives 57.7, so 58; rounding each share first would give 57.
    basecriticalChance = Nearest(F(c.BaseCriticalChance()) + att_agi_critical * agi + att_dex_critical * dex);
    bonuscriticalChance =
        Nearest(percentBonus(P::CRITICAL_RATE_POINT, P::CRITICAL_RATE_PERCENT, basecriticalChance));
    // From here to the magical damage reduction, no attribute and no percentage takes part: the
    // base is the class value and the bonus is the property as it stands.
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
    // Recovery is floored, unlike the other derived stats: class 2, factor 0.15 and vitality 12
    // give 3.8, which becomes 3. The bonus is floored too, so point 1 and percent 500 on that 3
    // give 2.5, which becomes 2.
    basehpRecoveryPoint = Floor(F(c.BaseHpRecoveryPoint()) + att_vit_hp_reg * vit);
    bonushpRecoveryPoint = Floor(percentBonus(P::HP_RECOVERY_POINT, P::HP_RECOVERY_PERCENT, basehpRecoveryPoint));
}
