#pragma once
// The draws and small rules every skill shares. Every draw goes through the fight's
// generator in the order the caller makes it.
#include <string>

#include "combat/CombatAttack.h"
#include "combat/CombatHelper.h"
#include "combat/CombatParticipant.h"
#include "combat/GlobalVariables.h"
#include "combat/SaturatingConvert.h"
#include "combat/effects/EffectMath.h"

namespace SkillMath {

using EffectMath::AmountOf;
using EffectMath::PerLevel;

// One draw over the fighter's current physical damage range (none for a single value).
inline int PhysicalRoll(const CombatParticipant& p) {
    return CombatHelper::GetRandomValue(p.data_Current.minPhysicalDamage,
                                        SaturatingConvert::SatAdd(p.data_Current.maxPhysicalDamage, 1));
}

// One draw on 0..9999; succeeds below floor(percent × 100).
inline bool ChanceRoll(float percent) {
    int d = CombatHelper::GetRandomValue(0, 10000);
    return d < SaturatingConvert::Floor(percent * 100.0f);
}

inline CombatAttack PhysicalAttack(int amount) {
    CombatAttack a;
    a.Reset();
    a.type = DamageType::PHYSICAL;
    a.amount = amount;
    return a;
}

inline const char* HitSound(const CombatAttack& a) {
    if (!a.isHit) return "miss";
    return a.isCritical ? "attack_critical" : "attack";
}

inline float Seconds(int ticks) { return GlobalVariables::ConvertTickToCombatTime(ticks); }

}  // namespace SkillMath
