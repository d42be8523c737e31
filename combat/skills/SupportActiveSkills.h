#pragma once
// Action skills that heal the caster or change both fighters at once.
#include <string>

#include "combat/ActiveSkillData.h"

class DataReader;
class EffectData;

// Heals a share of the caster's maximum hit points. {0} heal %, {1} cooldown s.
class Skill_Active_BasicHealing : public ActiveSkillData {
public:
    static constexpr const char* TYPE = "Skill_Active_BasicHealing";
    float heal_amount = 0, heal_amount_per_level = 0;
    float GetHealAmount(int level) const;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
};

// The same behaviour as a class of its own.
class Skill_Active_Healing : public Skill_Active_BasicHealing {
public:
    static constexpr const char* TYPE = "Skill_Active_Healing";
};

// One effect on the caster and one on the opponent. {0} caster's effect description,
// {1} opponent's effect description, {2} duration s, {3} cooldown s.
class Skill_Active_BattleShout : public ActiveSkillData {
public:
    static constexpr const char* TYPE = "Skill_Active_BattleShout";
    const EffectData* positiveEffect = nullptr;
    const EffectData* negativeEffect = nullptr;
    int effectDuration = 0;
    std::string positiveEffectCode, negativeEffectCode;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override;
    std::string GetSkillDescription(int level) const override;
    void Read(DataReader& r) override;
    void Resolve(const SkillDataDictionary& dictionary, DataReader& r) override;
};
