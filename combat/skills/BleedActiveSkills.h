#pragma once
// Action skills that may start a bleeding and hit harder on a bleeding opponent.
#include <string>

#include "combat/skills/EffectHitActiveSkills.h"

// Two blows of a share of the caster's own hit points; the second is multiplied when the
// opponent bleeds. {0} bleeding chance, {1} effect description, {2} bleeding s,
// {3} hit-point damage %, {4} multiplier, {5} cooldown s.
class Skill_Active_DoubleEdge : public EffectHitActiveSkill {
public:
    static constexpr const char* TYPE = "Skill_Active_DoubleEdge";
    float bleedingChance = 0;
    int bleedingDuration = 0;
    float bleedingMultiplier = 0;
    float baseHpDamage = 0, hpDamagePerLevel = 0;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// A blow, doubled against a bleeding opponent, that heals the caster by half its amount
// whether it hits or not. {0} bleeding chance, {1} effect description, {2} bleeding s,
// {3} damage %, {4} multiplier shown, {5} regeneration % shown, {6} cooldown s.
class Skill_Active_LifeTap : public EffectHitActiveSkill {
public:
    static constexpr const char* TYPE = "Skill_Active_LifeTap";
    float bleedingChance = 0;
    int bleedingDuration = 0;
    float basePhysicalDamage = 0, physicalDamagePerLevel = 0;
    float bleedingMultipiler = 0;  // shown only; the cast doubles
    float hpRegenPercent = 0;      // shown only; the cast heals half
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};
