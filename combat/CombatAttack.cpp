/*
 * Resolves a blow in stages: the hit roll, the critical that raises the raw amount, then the
 * defence matching the damage type. The caller sets type and amount first, and a critical
 * overwrites amount.
 */
#include "combat/CombatAttack.h"

#include "combat/CombatHelper.h"
#include "combat/CombatParticipant.h"

void CombatAttack::Calculate(const CombatParticipant& atkP, const CombatParticipant& defP, bool isNeverMiss,
                             bool isAlwaysCritical) {
    const auto& atk = atkP.data_Current;
    const auto& def = defP.data_Current;
    isHit = true;
    // Other types, such as PURE, hit without drawing a roll.
    if (!isNeverMiss && (type == DamageType::PHYSICAL || type == DamageType::MAGICAL)) {
        isHit = CombatHelper::IsAttackHit(atk.attackRating, def.evasion);
        // A miss leaves hpDeal at its earlier value, so it counts only while isHit is true.
        if (!isHit) return;
    }
    // A forced critical short-circuits the chance roll.
    if (isAlwaysCritical || CombatHelper::IsCriticalHit(atk.criticalChance)) {
        amount = CombatHelper::CalculateCriticalDamage(amount, atk.criticalDamage);
        isCritical = true;
    }
    int result;
    switch (type) {
        case DamageType::PHYSICAL:
            result = CombatHelper::CalculateDamage(amount, def.physicalDefense, def.reducePhysicalDamagePoint,
                                                   def.blockPhysicalDamageChance);
            break;
        case DamageType::MAGICAL:
            result = CombatHelper::CalculateDamage(amount, def.magicalDefense, def.reduceMagicalDamagePoint,
                                                   def.blockMagicalDamageChance);
            break;
        case DamageType::PURE: result = amount; break;
        default:  // NEUTRAL and anything else
            result = 1;
            break;
    }
    // Whatever the defence absorbs, a hit takes at least 1 point.
    hpDeal = result < 1 ? 1 : result;
}

void CombatAttack::Reset() {
    type = DamageType::NONE;
    amount = 0;
    useLikeATrigger = true;
    isCritical = false;
    isHit = false;
}
