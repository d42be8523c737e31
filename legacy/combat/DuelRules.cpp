/*
 * Carries out the separate steps of a strike on two fighters and keeps no state of its own. A
 * caller runs Regenerate, Reflect, Strike and TakesDoubleTurn in that order, then Check for the
 * outcome. The fighters hold the hit points and make the rolls; the code here decides which steps
 * apply and how a double turn weakens the blow.
 */
#include "legacy/combat/DuelRules.h"

#include "legacy/combat/DuelMath.h"
#include "legacy/combat/UnitCombatEffectPool.h"
#include "legacy/combat/UnitCombatElement.h"

bool DuelRules::HeroStrikesFirst(const UnitCombatElement& hero, const UnitCombatElement& monster) {
    return hero.isQuickerThan(monster);
}

int DuelRules::Regenerate(UnitCombatElement& attacker, bool isTurnDouble) {
    // Returns before Regen is called, so a barred attacker's hit points are not touched.
    if (isTurnDouble || attacker.HasEffect(EffectElement::PREVENT_HEAL)) return 0;
    return attacker.Regen();
}

int DuelRules::Reflect(UnitCombatElement& attacker, const UnitCombatElement& defender) {
    // Applied before the hit roll, so a strike that goes on to miss is reflected too.
    const int reflect = defender.meleeDamageReflectPoint;
    if (reflect != 0) attacker.TakeDamage(reflect);
    return reflect;
}

DuelRules::Blow DuelRules::Strike(UnitCombatElement& attacker, UnitCombatElement& defender, bool isTurnDouble) {
    Blow blow;
    blow.hit = attacker.isAttackHit(defender);
    // A miss returns the blow with its defaults: no damage, no critical and nothing stolen.
    if (!blow.hit) return blow;
    attacker.ProcessAttack(defender, blow.damage, blow.critical, blow.reduced);
    if (isTurnDouble) {
        // Scaled before the damage is dealt, so life steal works from the weakened blow as well.
        // The fraction is dropped: 27 x 0.6 = 16.2 deals 16.
        blow.damage = DuelMath::Truncate(static_cast<float>(blow.damage) * 0.6f);
        blow.reduced = DuelMath::Truncate(static_cast<float>(blow.reduced) * 0.6f);
    }
    defender.TakeDamage(blow.damage);
    const int steal = attacker.LifeSteal(blow.damage);
    if (steal > 0 && !attacker.HasEffect(EffectElement::PREVENT_HEAL)) {
        attacker.Heal(steal);
        blow.stolen = steal;
    }
    return blow;
}

bool DuelRules::TakesDoubleTurn(const UnitCombatElement& attacker, bool isTurnDouble) {
    // The flag is tested first, so a double turn makes no further roll and cannot lead to another.
    return !isTurnDouble && attacker.canTakeDoubleTurn();
}

DuelRules::End DuelRules::Check(const UnitCombatElement& hero, const UnitCombatElement& monster) {
    if (hero.isDead()) return End::Lost;
    if (monster.isDead()) return End::Won;
    return End::None;
}
