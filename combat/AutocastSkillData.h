#pragma once
// The base of basic attacks: a damage roll scaled by a percentage by level.
#include "combat/DamageType.h"
#include "model/data/skills/SkillData.h"

class CombatAttack;
class CombatParticipant;

class AutocastSkillData : public SkillData {
public:
    float baseDamage = 0;           // percent
    float bonusDamagePerLevel = 0;  // percent per level

    SkillKind Kind() const final { return SkillKind::Autocast; }

    // Which damage range is rolled.
    virtual DamageType damageSource() const { return DamageType::PHYSICAL; }
    // The type of the attack.
    virtual DamageType damageType() const { return DamageType::PHYSICAL; }
    // True for an attack that cannot miss.
    virtual bool attackIgnoreEvasion() const { return false; }
    // Fills and resolves the basic attack.
    virtual void GatherAttackInformation(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack,
                                         int level) const;
    // Called after a hit, before the attack is delivered; the base does nothing.
    virtual void ProcSideEffect(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack, int level) const;

    // The damage percentage at level.
    float GetDamageMultiply(int level) const {
        return baseDamage + static_cast<float>(level - 1) * bonusDamagePerLevel;
    }

    void Read(DataReader& reader) override;
};
