#pragma once
// The base of every status-effect definition. A definition row is shared by every fight;
// what one running effect changed is kept in its CombatEffect, so the hooks are const.
#include <string>
#include <vector>

#include "model/data/skills/EffectActivateCondition.h"
#include "model/data/skills/EffectStackType.h"

class CombatEffect;
class SkillDataDictionary;
class DataReader;
struct DataError;

class EffectData {
public:
    int id = 0;
    std::string codeId;
    std::string effectName;
    EffectStackType stackType = EffectStackType::No_Stack;
    std::string icon;
    std::string combatIcon;
    int maxStack = 1;
    std::vector<EffectActivateCondition> activateConditions;
    std::string descriptionFormat;

    EffectData() = default;
    EffectData(const EffectData&) = delete;
    EffectData& operator=(const EffectData&) = delete;
    virtual ~EffectData() = default;

    int Id() const { return id; }
    const std::string& CodeId() const { return codeId; }
    const std::string& EffectName() const { return effectName; }
    EffectStackType StackType() const { return stackType; }
    const std::string& Icon() const { return icon; }
    const std::string& CombatIcon() const { return combatIcon; }
    int MaxStack() const { return maxStack; }

    // Called whenever the effect is added or merged; shows the application text. The
    // text is the fight's, which plugs it in at start (combat/CombatCatalogue.h).
    virtual void BeginApplyEffect(CombatEffect& effect) const;
    using ApplyTextHook = void (*)(const EffectData& definition, CombatEffect& effect);
    // Kept for the life of the process (a plug-in, not state); none shows no text.
    static void SetApplyText(ApplyTextHook hook);
    virtual void ApplyEffect_AfterApply(CombatEffect&) const {}
    virtual void ApplyEffect_AfterAttackLanded(CombatEffect&) const {}
    virtual void ApplyEffect_AfterAttackCritical(CombatEffect&) const {}
    virtual void ApplyEffect_CastActionSkill(CombatEffect&) const {}
    virtual void ApplyEffect_TriggerAnything(CombatEffect&) const {}
    virtual void ApplyEffect_HPLoss(CombatEffect&) const {}
    virtual void ApplyEffect_BeingAttacked(CombatEffect&) const {}
    // Called when the effect ends for any reason, before it leaves the list.
    virtual void RemoveEffect(CombatEffect&) const {}
    virtual std::string GetDescription(int level) const;

    bool CanActiveUnderCondition(EffectActivateCondition condition) const;
    // Calls the hook of condition when this definition answers it (Start_Turn has none).
    void ApplyEffect(CombatEffect& effect, EffectActivateCondition condition) const;

    // Kinds. A definition deriving from EffectData directly is neither buff nor debuff.
    virtual bool IsBuff() const { return false; }
    virtual bool IsDebuff() const { return false; }
    // True for the stun family, which stops the carrier's turn meter while it runs.
    virtual bool IsStun() const { return false; }

    virtual void Read(DataReader& reader);
    virtual void Resolve(const SkillDataDictionary& dictionary, DataReader& reader);
};

class EffectData_Buff : public EffectData {
public:
    bool IsBuff() const final { return true; }
};

class EffectData_Debuff : public EffectData {
public:
    bool IsDebuff() const final { return true; }
};
