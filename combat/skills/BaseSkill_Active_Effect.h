/*
 * Casts one effect on one side of a fight, with the effect's class fixed at compile time. Read
 * takes the effect's code and duration from a data row, Resolve turns the code into a typed
 * pointer, and Active and GetSkillDescription work from that pointer, so loading has to finish
 * before a cast can do its work. The macro near the end makes one named skill class for each
 * effect class.
 */
#pragma once
// An action skill that applies one effect of class T: a buff to the caster, a debuff to
// the opponent. The row must name an effect of exactly that family.
#include <string>

#include "combat/ActiveSkillData.h"
#include "combat/CombatEvents.h"
#include "combat/CombatParticipant.h"
#include "combat/Effect_Stun.h"
#include "combat/effects/EffectRef.h"
#include "combat/effects/MonsterStatEffects.h"
#include "combat/effects/PercentOrPointEffects.h"
#include "combat/skills/EffectTypeName.h"
#include "combat/skills/SkillMath.h"
#include "core/data/DataReader.h"
#include "platform/text/TextFormat.h"

// T must offer IsBuff, IsDebuff, codeId, effectName and GetDescription, and EffectTypeName<T> must
// have a value, for the members below to compile.
template <class T>
class BaseSkill_Active_Effect : public ActiveSkillData {
public:
    // Null until Resolve has found the effect; this class only points at it and does not delete
    // it.
    const T* effect = nullptr;
    int effectDuration = 0;  // ticks, the same at every level
    std::string effectCode;

    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override {
        ActiveSkillData::Active(own, opp, level);
        // By now the base cast has run, but without an effect nothing is applied, played or
        // logged.
        if (!effect) return;
        if (effect->IsBuff()) {
            own.ApplyEffect(effect, level, effectDuration);
            own.PlaySound("skill_buff");
        } else if (effect->IsDebuff()) {
            opp.ApplyEffect(effect, level, effectDuration);
            own.PlaySound("skill_debuff");
        }
        // Counts one cast whichever branch ran. The early return above keeps this dereference
        // valid.
        own.LogFormat(CombatEvents::COUNT_EFFECT_CAST, effect->codeId, 1);
    }

    // {0} effect name, {1} effect description, {2} duration s, {3} cooldown s.
    std::string GetSkillDescription(int level) const override {
        // An unresolved effect gives empty texts, so the later placeholders keep their positions.
        return Str::Format(descriptionFormat, effect ? effect->effectName : std::string(),
                           effect ? effect->GetDescription(level) : std::string(), SkillMath::Seconds(effectDuration),
                           SkillMath::Seconds(GetCooldown(level)));
    }

    void Read(DataReader& r) override {
        CooldownSkillData::Read(r);
        r.Field("effect", effectCode);
        r.Field("effectDuration", effectDuration, DataRanges::DURATION);
    }
    void Resolve(const SkillDataDictionary& dictionary, DataReader& r) override {
        CooldownSkillData::Resolve(dictionary, r);
        // Once the reader has failed no lookup is made, and effect keeps the value it had.
        if (r.Failed()) return;
        effect = EffectRef::Resolve<T>(dictionary, r, "effect", effectCode, EffectTypeName<T>::value);
    }
};

// #NAME makes the TYPE string from the class name, so the two cannot drift apart. The closing
// semicolon comes from each use.
#define GAME_ACTIVE_EFFECT_SKILL(NAME, EFFECT)            \
    class NAME : public BaseSkill_Active_Effect<EFFECT> { \
    public:                                               \
        static constexpr const char* TYPE = #NAME;        \
    }

GAME_ACTIVE_EFFECT_SKILL(Skill_Active_Accelerate, Effect_Accelerate);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_AccuracyDown, Effect_Monster_Accuracy_Down);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_AccuracyUp, Effect_Monster_Accuracy_Up);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_AttackDown, Effect_Monster_Attack_Down);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_AttackUp, Effect_Monster_Attack_Up);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_BattleCry, Effect_BattleCry);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_EvasionDown, Effect_Monster_Evasion_Down);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_EvasionUp, Effect_Monster_Evasion_Up);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_Faith, Effect_Faith);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_Focus, Effect_Focus);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_Root, Effect_Monster_Root);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_ShineOfLight, Effect_ShineOfLight);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_Smoke, Effect_Smoke);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_SpeedUp, Effect_Monster_Speed_Up);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_WarCry, Effect_WarCry);
GAME_ACTIVE_EFFECT_SKILL(Skill_Active_Weaken, Effect_Weaken);

#undef GAME_ACTIVE_EFFECT_SKILL
