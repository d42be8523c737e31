#pragma once
// Reactive skills that do nothing when they fire: their OnTrigger is the base one. Each
// keeps an Active operation that no fight path calls. They are not offered to players.
#include <string>

#include "combat/skills/TriggerSkills.h"

// {0} chance %, {1} conversion %, {2} cooldown s.
class Skill_Trigger_AttackConversion : public TriggerSkillData {
public:
    static constexpr const char* TYPE = "Skill_Trigger_AttackConversion";
    float baseHpConversion = 0, hpConversionPerLevel = 0;
    // Heals a share of the attack's amount and cancels the attack.
    void Active(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack, int level) const;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// {0} chance %, {1} cooldown s.
class Skill_Trigger_AttackCounter : public TriggerSkillData {
public:
    static constexpr const char* TYPE = "Skill_Trigger_AttackCounter";
    // Cancels the attack and answers with a basic attack at once.
    void Active(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack, int level) const;
    std::string GetSkillDescription(int level) const override;
};

// {0} chance %, {1} minimum hit-point %, {2} that plus the swap bonus, {3} effect
// description, {4} bleeding s, {5} cooldown s.
class Skill_Trigger_SoulSwap : public EffectTriggerSkill {
public:
    static constexpr const char* TYPE = "Skill_Trigger_SoulSwap";
    float baseMinimumHpPercent = 0, minimumHpPercentPerLevel = 0;
    float minimumSwapAdded = 0;
    int baseBleedingDuration = 0, bleedingDurationPerLevel = 0;
    // On a loss while the owner is low and lower than the opponent: swaps hit-point shares.
    void Active(CombatParticipant& self, CombatParticipant& opp, int hpModifed, int level) const;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};
