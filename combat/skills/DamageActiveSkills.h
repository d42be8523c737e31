#pragma once
// Action skills that strike from the caster's physical damage range.
#include <string>

#include "combat/ActiveSkillData.h"

class DataReader;

// One blow of a percentage of the damage roll. {0} damage %, {1} cooldown s.
class Skill_Active_BasicSwing : public ActiveSkillData {
public:
    static constexpr const char* TYPE = "Skill_Active_BasicSwing";
    float basePhysicalDamage = 0, physicalDamagePerLevel = 0;
    float GetDamageMultiply(int level) const;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// A blow that is always critical when it hits. {0} damage %, {1} cooldown s.
class Skill_Active_CriticalHit : public ActiveSkillData {
public:
    static constexpr const char* TYPE = "Skill_Active_CriticalHit";
    float basePhysicalAttack = 0, bonusPhysicalAttack = 0;
    float GetPhysicalDamage(int level) const;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// A blow plus a share of the opponent's missing hit points.
// {0} damage %, {1} % of missing hit points, {2} cooldown s.
class Skill_Active_DeadlyDagger : public ActiveSkillData {
public:
    static constexpr const char* TYPE = "Skill_Active_DeadlyDagger";
    float basePhysicalAttack = 0, bonusPhysicalAttack = 0;
    float baseBonusDamagePerHpLoss = 0, bonusDamagePerHpLossPerLevel = 0;
    float GetPhysicalDamage(int level) const;
    float GetBonusDamagePerHpLoss(int level) const;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// Two blows; not counted as a cast. {0} damage %, {1} cooldown s.
class Skill_Active_DoubleHit : public ActiveSkillData {
public:
    static constexpr const char* TYPE = "Skill_Active_DoubleHit";
    float basePhysicalDamage = 0, bonusPhysicalDamagePerLevel = 0;
    float GetDamagePercent(int level) const;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// Three blows that cannot miss; not counted as a cast. {0} damage %, {1} cooldown s.
class Skill_Active_ShurikenRain : public ActiveSkillData {
public:
    static constexpr const char* TYPE = "Skill_Active_ShurikenRain";
    float basePhysicalDamage = 0, bonusPhysicalDamagePerLevel = 0;
    float GetDamagePercent(int level) const;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};
