/*
 * Fills a fighter's stat sheet in layers. Load resets the sheet, copies the definition's values
 * through LoadUnit and, for a monster, applies the duel's own scaling row; AddInventory then puts
 * worn equipment on top. The order matters, because Load wipes earlier equipment bonuses while
 * AddInventory only accumulates. Nothing derived is stored here: the header's getters combine
 * base, attribute and bonus fields on each read, so a changed field shows at once.
 */
#include "legacy/combat/CombatUnit.h"

#include "core/data/Datas.h"
#include "legacy/model/DuelMonsterDatabase.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterData.h"
#include "model/data/UnitData.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/hero/HeroInventory.h"

namespace {
// 32-bit additions of equipment sums saturate instead of wrapping.
void AddTo(int& field, int64_t value) {
    // Widened before adding, so the clamp sees the true sum: 2147483647 plus 5 stays at
    // 2147483647.
    const int64_t sum = static_cast<int64_t>(field) + value;
    field = sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
}
}  // namespace

// The reset also turns attributesFeedStats back on, so a sheet that held a monster before can be
// reused for a hero. Level and growth are stored separately, and the attribute getters combine
// them when read.
void CombatUnit::Load(const HeroData& data, int heroLevel) {
    ResetAll();
    level = heroLevel;
    strengthPerLevel = data.StrengthPerLevel();
    agilityPerLevel = data.AgilityPerLevel();
    vitalityPerLevel = data.VitalityPerLevel();
    dexterityPerLevel = data.DexterityPerLevel();
    intelligentPerLevel = data.IntelligentPerLevel();
    LoadUnit(data);
}

// The growth fields stay 0 after the reset, so a monster's attributes read the same at every
// level.
void CombatUnit::Load(const MonsterData& data) {
    ResetAll();
    level = data.Level();
    attributesFeedStats = false;
    LoadUnit(data);
    // Must follow LoadUnit, which would overwrite the scaled values. With no database, or no row
    // for this code id, the definition's values stand.
    if (const auto* scaling = Datas::TryGetDict<DuelMonsterDatabase>())
        if (const DuelMonsterRow* row = scaling->Find(data.CodeId())) Scale(*row);
}

// Multiplies the stored base values in place, so a second call compounds the first. Each result is
// rounded to an int: 25 x 1.5 = 37.5 becomes 38, and 25 x 0.5 = 12.5 becomes 12. Minimum and
// maximum damage share one factor.
void CombatUnit::Scale(const DuelMonsterRow& row) {
    auto times = [](int& field, float factor) { field = DuelMath::Nearest(static_cast<float>(field) * factor); };
    times(baseHp, row.hp);
    times(baseMinPhysicalDamage, row.damage);
    times(baseMaxPhysicalDamage, row.damage);
    times(baseAttackRating, row.attackRating);
    times(baseEvasion, row.evasion);
    times(basePhysicalDefense, row.defense);
}

// Overwrites the base values but leaves level, growth, bonus fields and hpRecoveryPercent alone,
// so it relies on the reset that both Load methods do first.
void CombatUnit::LoadUnit(const UnitData& unit) {
    strength = unit.BaseStrength();
    agility = unit.BaseAgility();
    vitality = unit.BaseVitality();
    dexterity = unit.BaseDexterity();
    intelligent = unit.BaseIntelligent();
    baseMinPhysicalDamage = unit.BaseMinPhysicalDamage();
    baseMaxPhysicalDamage = unit.BaseMaxPhysicalDamage();
    baseMinMagicalDamage = unit.BaseMinMagicalDamage();
    baseMaxMagicalDamage = unit.BaseMaxMagicalDamage();
    baseAttackSpeed = unit.BaseAttackSpeed();
    baseAttackRating = unit.BaseAttackRating();
    baseHp = unit.BaseHp();
    baseEvasion = unit.BaseEvasion();
    basePhysicalDefense = unit.BasePhysicalDefense();
    baseMagicalDefense = unit.BaseMagicalDefense();
    baseCriticalChance = unit.BaseCriticalChance();
    meleeDamageReflectPoint = unit.BaseDamageMeleeReflectPoint();
    rangeDamageReflectPoint = unit.BaseDamageRangeReflectPoint();
    blockPhysicalDamageChance = unit.BasePhysicalBlockChance();
    blockMagicalDamageChance = unit.BaseMagicalBlockChance();
    reducePhysicalDamagePoint = unit.BasePhysicalDamageReducePoint();
    reduceMagicalDamagePoint = unit.BaseMagicalDamageReducePoint();
    hpRecoveryPoint = unit.BaseHpRecoveryPoint();
    // These two are not read from the definition; they start at 0 and equipment can raise them.
    lifeStealPercent = 0;
    doubleTurnChance = 0;
}

// Works by addition throughout, so calling it twice for the same inventory counts the equipment
// twice. Load must come first, both to supply the values added to and to clear earlier equipment.
void CombatUnit::AddInventory(const HeroInventory& inventory) {
    namespace P = ItemPropertyEnum;
    // Widened to 64 bits so that the sum of a single attribute's property and the all-attributes
    // property cannot overflow.
    auto v = [&inventory](uint16_t property) { return static_cast<int64_t>(inventory.GetPropertyValue(property)); };
    const int64_t all = v(P::ATTRIBUTE_ALL);
    // Equipment raises the attribute before growth and rounding. Strength 10 with 3 from its own
    // property and 2 from the shared one becomes 15; with growth 2 at level 4 it reads 15 + 2 x 3
    // = 21. On a hero's sheet this also raises the stats fed by strength.
    strength += static_cast<float>(v(P::ATTRIBUTE_STRENGTH) + all);
    agility += static_cast<float>(v(P::ATTRIBUTE_AGILITY) + all);
    vitality += static_cast<float>(v(P::ATTRIBUTE_VITALITY) + all);
    dexterity += static_cast<float>(v(P::ATTRIBUTE_DEXTERITY) + all);
    intelligent += static_cast<float>(v(P::ATTRIBUTE_INTELLIGENT) + all);

    // Flat and percent bonuses stay apart because the percent part applies to the base property,
    // attributes included. With a base of 100, 10 points and a percent of 250, the bonus is 10 +
    // 25 = 35 and the stat reads 135. The enhanced damage properties feed both the minimum and the
    // maximum.
    AddTo(bonusPointMinPhysicalDamage, v(P::MIN_PHYSICAL_DAMAGE_POINT));
    AddTo(bonusPercentMinPhysicalDamage, v(P::ENHANCED_PHYSICAL_DAMAGE_PERCENT));
    AddTo(bonusPointMaxPhysicalDamage, v(P::MAX_PHYSICAL_DAMAGE_POINT));
    AddTo(bonusPercentMaxPhysicalDamage, v(P::ENHANCED_PHYSICAL_DAMAGE_PERCENT));
    AddTo(bonusPointMinMagicalDamage, v(P::MIN_MAGICAL_DAMAGE_POINT));
    AddTo(bonusPercentMinMagicalDamage, v(P::ENHANCED_MAGICAL_DAMAGE_PERCENT));
    AddTo(bonusPointMaxMagicalDamage, v(P::MAX_MAGICAL_DAMAGE_POINT));
    AddTo(bonusPercentMaxMagicalDamage, v(P::ENHANCED_MAGICAL_DAMAGE_PERCENT));
    AddTo(bonusPointAttackSpeed, v(P::ATTACK_SPEED_POINT));
    AddTo(bonusPercentAttackSpeed, v(P::ATTACK_SPEED_PERCENT));
    AddTo(bonusPointAttackRating, v(P::ATTACK_RATING_POINT));
    AddTo(bonusPercentAttackRating, v(P::ATTACK_RATING_PERCENT));
    AddTo(bonusPointHp, v(P::HITPOINT_POINT));
    AddTo(bonusPercentHp, v(P::HITPOINT_PERCENT));
    AddTo(bonusPointEvasion, v(P::EVASION_POINT));
    AddTo(bonusPercentEvasion, v(P::EVASION_PERCENT));
    AddTo(bonusPointPhysicalDefense, v(P::DEFENSE_PHYSICAL_POINT));
    AddTo(bonusPercentPhysicalDefense, v(P::DEFENSE_PHYSICAL_PERCENT));
    AddTo(bonusPointMagicalDefense, v(P::DEFENSE_MAGICAL_POINT));
    AddTo(bonusPercentMagicalDefense, v(P::DEFENSE_MAGICAL_PERCENT));
    AddTo(bonusPointCriticalChance, v(P::CRITICAL_RATE_POINT));
    AddTo(bonusPercentCriticalChance, v(P::CRITICAL_RATE_PERCENT));

    // These stats have no separate bonus fields, so equipment is added straight onto the loaded
    // value.
    AddTo(blockPhysicalDamageChance, v(P::BLOCK_PHYSICAL_DAMAGE_CHANCE));
    AddTo(blockMagicalDamageChance, v(P::BLOCK_MAGICAL_DAMAGE_CHANCE));
    AddTo(hpRecoveryPoint, v(P::HP_RECOVERY_POINT));
    AddTo(hpRecoveryPercent, v(P::HP_RECOVERY_PERCENT));
    AddTo(lifeStealPercent, v(P::LIFE_STEAL));
    // The property list has no double-turn property; the duel reads property 15 as it.
    AddTo(doubleTurnChance, v(P::CRITICAL_DAMAGE));
    AddTo(reducePhysicalDamagePoint, v(P::REDUCE_PHYSICAL_DAMAGE_POINT));
    AddTo(reduceMagicalDamagePoint, v(P::REDUCE_MAGICAL_DAMAGE_POINT));
}
