#pragma once
// The reactive skills. OnTrigger runs after the chance roll succeeded; true makes the slot
// show the name and start the cooldown.
#include <string>

#include "combat/TriggerSkillData.h"

class CombatAttack;
class DataReader;
class EffectData;
class SkillDataDictionary;

// Common to the reactions that name one effect.
class EffectTriggerSkill : public TriggerSkillData {
public:
    const EffectData* effect = nullptr;
    std::string effectCode;
    void Resolve(const SkillDataDictionary& dictionary, DataReader& r) override;

protected:
    std::string EffectName() const;
    std::string EffectDescription(int level) const;
};

// An extra blow that is always critical when it hits. Its own hit may set it off again;
// the slot's depth cap ends such a nesting, and rows that could never stop are refused.
// {0} damage %, {1} chance %, {2} cooldown s.
class Skill_Trigger_AdditionalSlash : public TriggerSkillData {
public:
    static constexpr const char* TYPE = "Skill_Trigger_AdditionalSlash";
    float basePhysicalDamage = 0, physicalDamagePerLevel = 0;
    float GetDamage(int level) const;
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
    void Resolve(const SkillDataDictionary& dictionary, DataReader& r) override;
};

// Stuns the opponent. {0} chance %, {1} effect description, {2} duration s, {3} cooldown s.
class Skill_Trigger_Bash : public EffectTriggerSkill {
public:
    static constexpr const char* TYPE = "Skill_Trigger_Bash";
    int baseDuration = 0, durationPerLevel = 0;
    int GetEffectDuration(int level) const;
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// A stacking critical buff on the owner. {0} chance %, {1} effect name,
// {2} effect description, {3} duration s.
class Skill_Trigger_CriticalSwipe : public EffectTriggerSkill {
public:
    static constexpr const char* TYPE = "Skill_Trigger_CriticalSwipe";
    int duration = 0;
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
    void Resolve(const SkillDataDictionary& dictionary, DataReader& r) override;
};

// Softens the opponent's last attack (the hit arriving, under Being_Attacked).
// {0} reduction %, {1} chance %, {2} cooldown s.
class Skill_Trigger_DamageReduction : public TriggerSkillData {
public:
    static constexpr const char* TYPE = "Skill_Trigger_DamageReduction";
    float baseDamageReduction = 0, damageReductionPerLevel = 0;
    float GetDamageReduction(int level) const;
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// Hands a share of the opponent's last hit back to it. {0} reflection %, {1} chance %,
// {2} cooldown s.
class Skill_Trigger_DamageReflection : public TriggerSkillData {
public:
    static constexpr const char* TYPE = "Skill_Trigger_DamageReflection";
    float baseDamageReflection = 0, damageReflectionPerLevel = 0;
    float GetDamageReflection(int level) const;
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
    void Resolve(const SkillDataDictionary& dictionary, DataReader& r) override;
};

// A last stand below a hit-point share: cleanses the owner's debuffs and applies the
// effect. {0} effect name, {1} minimum hit-point %, {2} chance %, {3} effect description,
// {4} duration s, {5} cooldown s.
class Skill_Trigger_GreatAvatar : public EffectTriggerSkill {
public:
    static constexpr const char* TYPE = "Skill_Trigger_GreatAvatar";
    float baseMinimumHpPercent = 0, minimumHpPercentPerLevel = 0;
    int baseGreatAvatarDuration = 0, greatAvatarDurationPerLevel = 0;
    float GetMinimumHPPercent(int level) const;
    int GetEffectDuration(int level) const;
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// The same last stand without a sound, with its own threshold and duration.
class Skill_Trigger_HolyGrant : public EffectTriggerSkill {
public:
    static constexpr const char* TYPE = "Skill_Trigger_HolyGrant";
    float baseMinimumHpPercent = 0, minimumHpPercentPerLevel = 0;
    int baseHolyGrantDuration = 0, holyGrantDurationPerLevel = 0;
    float GetMinimumHPPercent(int level) const;
    int GetEffectDuration(int level) const;
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// Takes a share of a monster's current hit points; against a hero it only counts.
// {0} hit-point loss %, {1} chance %, {2} cooldown s.
class Skill_Trigger_MonsterHunt : public TriggerSkillData {
public:
    static constexpr const char* TYPE = "Skill_Trigger_MonsterHunt";
    float monsterBaseHpLoss = 0, monsterHpLossPerLevel = 0;
    float GetMonsterHpLoss(int level) const;
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// Heals a share of the owner's maximum hit points. {0} heal %, {1} chance %, {2} cooldown s.
class Skill_Trigger_NatureHeal : public TriggerSkillData {
public:
    static constexpr const char* TYPE = "Skill_Trigger_NatureHeal";
    float baseHealAmount = 0, healAmountPerLevel = 0;
    float GetHealAmount(int level) const;
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// Puts the effect on the owner. {0} effect name, {1} chance %, {2} effect description,
// {3} duration s, {4} cooldown s.
class Skill_Trigger_Rage : public EffectTriggerSkill {
public:
    static constexpr const char* TYPE = "Skill_Trigger_Rage";
    int baseRageDuration = 0, rageDurationPerLevel = 0;
    int GetEffectDuration(int level) const;
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// Passes the owner's oldest effect on to the opponent when it is a debuff. Never reports
// firing, so it has no cooldown; rows that could pass debuffs back and forth without end
// are refused. {0} chance %, {1} cooldown s.
class Skill_Trigger_Reflection : public TriggerSkillData {
public:
    static constexpr const char* TYPE = "Skill_Trigger_Reflection";
    static constexpr const char* REFLECT_COUNT = "specific_reflection_count_reflect";
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Resolve(const SkillDataDictionary& dictionary, DataReader& r) override;
};

// Puts the effect on the opponent. {0} effect name, {1} chance %, {2} effect description,
// {3} duration s, {4} cooldown s.
class Skill_Trigger_SharpBlade : public EffectTriggerSkill {
public:
    static constexpr const char* TYPE = "Skill_Trigger_SharpBlade";
    int duration = 0;
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};
