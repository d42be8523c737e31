#pragma once
// The base of reactive skills: under one condition, with a chance by level, a reaction.
#include "combat/TriggerSkillCondition.h"
#include "model/data/skills/CooldownSkillData.h"

class CombatParticipant;

class TriggerSkillData : public CooldownSkillData {
public:
    float baseChance = 0;     // percent
    float chanceByLevel = 0;  // percent per level
    TriggerSkillCondition condition = TriggerSkillCondition::Proc_Attack;

    SkillKind Kind() const final { return SkillKind::Trigger; }

    bool CanActiveUnderCondition(TriggerSkillCondition c) const { return condition == c; }
    // The reaction; whether it took place. The base never reacts.
    virtual bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const;
    // The chance in percent at level.
    virtual float GetChance(int level) const;
    // Draws the chance roll from the fight's generator.
    bool IsTrigger(int level) const;
    // The roll, then, only when it succeeds, the reaction.
    bool Trigger(CombatParticipant& self, CombatParticipant& other, int level) const;

    void Read(DataReader& reader) override;
};
