#pragma once
// The basic attacks. Every one rolls the physical damage range and deals physical damage.
#include <string>

#include "combat/AutocastSkillData.h"

class DataReader;
class EffectData;
class SkillDataDictionary;

// The base attack unchanged. {0} damage %.
class Skill_Autocast_PhysicalAttack : public AutocastSkillData {
public:
    static constexpr const char* TYPE = "Skill_Autocast_PhysicalAttack";
    std::string GetSkillDescription(int level) const override;
};

class Skill_Autocast_Hit : public Skill_Autocast_PhysicalAttack {
public:
    static constexpr const char* TYPE = "Skill_Autocast_Hit";
};

// Heals a share of the damage a hit deals, before it is dealt. {0} damage %, {1} share %.
class Skill_Autocast_LifeStealer : public AutocastSkillData {
public:
    static constexpr const char* TYPE = "Skill_Autocast_LifeStealer";
    float regenDamagePercentage = 0;
    void ProcSideEffect(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack,
                        int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// A first swing that cannot miss; after it hits, a second swing that can, delivered first.
// {0} second swing %, {1} first swing %.
class Skill_Autocast_DoubleSwing : public AutocastSkillData {
public:
    static constexpr const char* TYPE = "Skill_Autocast_DoubleSwing";
    float secondAttackBaseDamage = 0;
    bool attackIgnoreEvasion() const override { return true; }
    float GetFirstAttackDamage(int level) const;
    void ProcSideEffect(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack,
                        int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// Each hit adds a frenzy to the attacker; a miss ends every frenzy at once.
// {0} damage %, {1} effect name, {2} effect description, {3} duration s.
class Skill_Autocast_Frenzy : public AutocastSkillData {
public:
    static constexpr const char* TYPE = "Skill_Autocast_Frenzy";
    const EffectData* effect = nullptr;
    int duration = 0;
    std::string effectCode;
    void GatherAttackInformation(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack,
                                 int level) const override;
    void ProcSideEffect(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack,
                        int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
    void Resolve(const SkillDataDictionary& dictionary, DataReader& r) override;
};

// A hit costs the attacker hit points and deals them on top.
// {0} hit-point cost %, {1} damage %, {2} hit points into damage %.
class Skill_Autocast_Sacrifice : public AutocastSkillData {
public:
    static constexpr const char* TYPE = "Skill_Autocast_Sacrifice";
    float baseHPToDamagePercent = 0, hpToDamagePercentPerLevel = 0;
    float hpLoss = 0;
    float GetHPToDamagePercent(int level) const;
    void ProcSideEffect(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack,
                        int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// Pays hit points into the blow and may heal from it, before the blow is resolved.
// {0} damage %, {1} hit-point cost %, {2} heal chance %, {3} heal share %.
class Skill_Autocast_HolySarcifice : public AutocastSkillData {
public:
    static constexpr const char* TYPE = "Skill_Autocast_HolySarcifice";
    float basePhysicalDamage = 0, physicalDamagePerLevel = 0;
    float hpLoss = 0;
    float baseChanceToRegen = 0, chanceToRegenPerLevel = 0;
    float regenDamagePercentage = 0;
    void GatherAttackInformation(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack,
                                 int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// Hits harder the more hit points the attacker has lost. {0} damage %, {1} missing hit
// points into damage %.
class Skill_Autocast_Rage : public AutocastSkillData {
public:
    static constexpr const char* TYPE = "Skill_Autocast_Rage";
    float basePhysicalDamage = 0;
    float baseHpLossIntoDamage = 0, hpLossIntoDamagePerLevel = 0;
    void GatherAttackInformation(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack,
                                 int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// A blow with a chance to start a bleeding, whether or not it then hits.
// {0} damage %, {1} bleeding chance %, {2} effect description, {3} bleeding s.
class Skill_Autocast_Slash : public AutocastSkillData {
public:
    static constexpr const char* TYPE = "Skill_Autocast_Slash";
    const EffectData* effect = nullptr;
    float basePhysicalDamage = 0, physicalDamagePerLevel = 0;
    float baseChanceBleeding = 0, chanceBleedingPerLevel = 0;
    int bleedingDuration = 0;
    std::string effectCode;
    void GatherAttackInformation(CombatParticipant& self, CombatParticipant& opp, CombatAttack& attack,
                                 int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
    void Resolve(const SkillDataDictionary& dictionary, DataReader& r) override;
};
