/*
 * Rolls a basic attack's raw damage from the attacker's current stats, scales it by level and lets
 * CombatAttack::Calculate settle the rest. Subclasses steer it through the virtual damage source,
 * damage type, evasion rule and side effect.
 */
#include "combat/AutocastSkillData.h"

#include "combat/CombatAttack.h"
#include "combat/CombatHelper.h"
#include "combat/CombatParticipant.h"
#include "combat/SaturatingConvert.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"

void AutocastSkillData::GatherAttackInformation(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack,
                                                int level) const {
    // Percent becomes a factor: base 100 with 25 per level at level 3 gives 1.5, and a roll of 41
    // then gives 61.
    float m = (baseDamage + static_cast<float>(level - 1) * bonusDamagePerLevel) * 0.01f;
    const auto& s = self.data_Current;
    int amount = 0;
    switch (damageSource()) {
        case DamageType::MAGICAL: {
            // The added one saturates, so a maximum at the top of the int range can't overflow.
            int r = CombatHelper::GetRandomValue(s.minMagicalDamage, SaturatingConvert::SatAdd(s.maxMagicalDamage, 1));
            amount = SaturatingConvert::Floor(m * static_cast<float>(r));
            break;
        }
        case DamageType::PHYSICAL: {
            int r =
                CombatHelper::GetRandomValue(s.minPhysicalDamage, SaturatingConvert::SatAdd(s.maxPhysicalDamage, 1));
            amount = SaturatingConvert::Floor(m * static_cast<float>(r));
            break;
        }
        default: break;
    }
    attack.type = damageType();
    attack.amount = amount;
    attack.Calculate(self, opp, attackIgnoreEvasion(), false);
    // hpDeal is already settled here, so a side effect that changes only amount doesn't alter it.
    if (attack.isHit) {
        ProcSideEffect(self, opp, attack, level);
        self.PlaySound(attack.isCritical ? "attack_critical" : "attack");
    } else {
        self.PlaySound("miss");
    }
}

void AutocastSkillData::ProcSideEffect(CombatParticipant&, CombatParticipant&, CombatAttack&, int) const {}

void AutocastSkillData::Read(DataReader& r) {
    SkillData::Read(r);
    r.Field("baseDamage", baseDamage, DataRanges::SKILL_VALUE);
    r.Field("bonusDamagePerLevel", bonusDamagePerLevel, DataRanges::SKILL_GROWTH);
}
