#pragma once
// Action skills that strike and put an effect on the opponent.
#include <string>

#include "combat/ActiveSkillData.h"

class DataReader;
class EffectData;

// Common to the skills of this family: one effect reference read by code id.
class EffectHitActiveSkill : public ActiveSkillData {
public:
    const EffectData* effect = nullptr;
    std::string effectCode;
    void Resolve(const SkillDataDictionary& dictionary, DataReader& r) override;

protected:
    std::string EffectName() const;
    std::string EffectDescription(int level) const;
};

// A blow, then on a hit the effect for a duration that grows by level.
// {0} damage %, {1} effect name, {2} effect description, {3} duration s, {4} cooldown s.
class Skill_Active_SlamGround : public EffectHitActiveSkill {
public:
    static constexpr const char* TYPE = "Skill_Active_SlamGround";
    float basePhysicalDamage = 0, physicalDamagePerLevel = 0;
    int effectDuration = 0, effectDurationPerLevel = 0;
    float GetDamageMultiply(int level) const;
    int GetEffectDuration(int level) const;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// As the slam, with its sound at once. {0} damage %, {1} effect description,
// {2} duration s, {3} cooldown s.
class Skill_Active_HammerBolt : public EffectHitActiveSkill {
public:
    static constexpr const char* TYPE = "Skill_Active_HammerBolt";
    float basePhysicalDamage = 0, physicalDamagePerLevel = 0;
    int baseBashDuration = 0, bashDurationPerLevel = 0;
    float GetDamageMultiply(int level) const;
    int GetEffectDuration(int level) const;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// A blow, then a chance to stun. {0} damage %, {1} stun chance %, {2} effect description,
// {3} duration s, {4} cooldown s.
class Skill_Active_Bash : public EffectHitActiveSkill {
public:
    static constexpr const char* TYPE = "Skill_Active_Bash";
    float basePhysicalDamage = 0, physicalDamagePerLevel = 0;
    float baseChanceStun = 0, chanceStunPerLevel = 0;
    int bashDuration = 0;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// A chance to pierce the armour first, then a blow. {0} damage %, {1} pierce chance %,
// {2} effect description, {3} duration s, {4} cooldown s.
class Skill_Active_Pierce : public EffectHitActiveSkill {
public:
    static constexpr const char* TYPE = "Skill_Active_Pierce";
    float basePhysicalDamage = 0, physicalDamagePerLevel = 0;
    float baseChancePierce = 0, chancePiercePerLevel = 0;
    int pierceDuration = 0;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// The effect first, then a blow from the caster's own defences that cannot miss.
// {0} armour multiplier %, {1} effect description, {2} duration s, {3} cooldown s.
class Skill_Active_ArmorBreak : public EffectHitActiveSkill {
public:
    static constexpr const char* TYPE = "Skill_Active_ArmorBreak";
    float baseArmorDamageMultiply = 0, armorDamageMultiplyPerLevel = 0;
    int armorBreakDuration = 0;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// A blow from the caster's own defences that cannot miss, then the effect.
// {0} armour multiplier %, {1} effect description, {2} duration s, {3} cooldown s.
class Skill_Active_Smite : public EffectHitActiveSkill {
public:
    static constexpr const char* TYPE = "Skill_Active_Smite";
    float baseArmorDamageMultiply = 0, armorDamageMultiplyPerLevel = 0;
    int effectDuration = 0;
    float GetArmorDamageMultiply(int level) const;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};
