#pragma once
// One side of a fight: the stat block as built and as changed by effects, the turn
// meter, four skill slots, the running effects and the link to its view. The loop drives
// it tick by tick; skills and effects act on it through the operations below.
#include <string>
#include <string_view>

#include "combat/CombatAttack.h"
#include "combat/CombatEffectManager.h"
#include "combat/CombatManager.h"
#include "combat/CombatParticipantData.h"
#include "combat/CombatSide.h"
#include "combat/CombatSkill_Active.h"
#include "combat/CombatSkill_AutoCast.h"
#include "combat/CombatSkill_Trigger.h"
#include "combat/ICombatTextManager.h"
#include "combat/TurnMeterCourse.h"
#include "platform/scene/Component.h"

class CombatManager;
class EffectData;
class ICombatAnimator;
class ICombatParticipantUI;
class UnitSounds;

class CombatParticipant : public Component {
public:
    using Data = CombatParticipantData;
    using EffectManager = CombatEffectManager;

    static constexpr int TYPE_HUMAN = 1;
    static constexpr int TYPE_MOB = 2;
    static constexpr int TYPE_BOSS = 3;

    CombatParticipant();

    // Scene wiring (CombatManager::SetParticipants sets other, side and manager).
    CombatParticipant* other = nullptr;
    int unitType = 0;
    float stamina = 0;
    CombatSide side = CombatSide::ATTACKER;
    CombatTextPosition text_spawn_pos_Damage;
    CombatTextPosition text_spawn_pos_PositiveEffect;
    CombatTextPosition text_spawn_pos_NegativeEffect;
    CombatTextPosition text_spawn_pos_Notify;
    const UnitSounds* unitSounds = nullptr;
    Data data_Original;
    Data data_Current;
    ICombatParticipantUI* combatUI = nullptr;
    ICombatAnimator* animator = nullptr;
    CombatSkill_AutoCast skill_AutoCast;
    CombatSkill_Active skill_Active_Left;
    CombatSkill_Active skill_Active_Right;
    CombatSkill_Trigger skill_Trigger;
    CombatAttack lastAttack;
    float offset = 0;
    float textOffsetPerStack = 0;
    EffectManager effects;
    // The fight this participant belongs to: counters, text spawner, sound player.
    CombatManager* manager = nullptr;

    const UnitSounds* UnitSoundTable() const { return unitSounds; }
    void SetUnitSounds(const UnitSounds* sounds) { unitSounds = sounds; }
    EffectManager& EffectManagerOf() { return effects; }

    // Prepares a new fight: turn meter 0, current stats from the built ones, no effects,
    // no cooldowns, no last attack, text offset 0.
    void Init();
    // Takes what a builder bound to `built` (built stats, unit type and sounds, the four
    // skill slots), so that this participant fights the same fights from the same seeds.
    void CopyBuildOf(const CombatParticipant& built);
    // One tick of the participant's clocks: turn meter (held by a stun), cooldowns,
    // effect durations. Inline: it runs twice per tick of every fight.
    void UpdateTick() {
        if (!effects.HasStun()) {
            if (data_Current.attackSpeed != gainSpeed_) RecomputeGain();
            stamina += gain_;
            courses_.Ticked();
        }
        skill_Active_Left.UpdateTick();
        skill_Active_Right.UpdateTick();
        skill_Trigger.UpdateTick();
        effects.UpdateTick();
        if (!CombatManager::IS_SIMULATE) VisualizeTick();
    }
    // Simulation shortcut. The number of coming ticks (at most cap) in which this
    // participant certainly neither acts nor sees an effect end; SkipIdleTicks(k) then
    // does what k such ticks would do, bit for bit.
    int IdleTicksAhead(int cap);
    void SkipIdleTicks(int k);
    // The participant's turn: an action skill when one is ready, else the basic attack.
    void Attack();
    void BeginTurn();
    // Delivers one basic attack; a participant without an autocast skill skips it.
    void StartingAutocast();
    void ProcAttack(const CombatAttack& atk);
    void BeingAttack(const CombatAttack& atk);
    void ModifyHp(int amount, bool showUI, bool procTrigger);
    void RegenHP();
    void ApplyEffect(const EffectData* data, int effectLevel, int duration);
    void RemoveEffect(const EffectData* data);
    void RemoveAllDebuffs();
    void Log(const std::string& key, int value);
    // Log under a key format of CombatEvents ("count_skill_cast_{0}") with a code id.
    void LogFormat(const std::string& keyFormat, const std::string& codeId, int value);
    void PlaySound(std::string_view sound);
    void PlaySoundDelay(std::string_view sound, float delay);
    bool IsDead() const { return data_Current.hp <= 0; }
    // The position for the next floating text; each call raises the next one.
    CombatTextPosition GetTextSpawnPos();
    // Shows a floating text at this participant unless the fight is simulated.
    void ShowText(const std::string& text, int style);
    void SetCombatUI(ICombatParticipantUI* ui) { combatUI = ui; }
    void RemoveAllCooldown();

    void VisualizeHpBar();
    void VisualizeStaminaBar();
    void VisualizeSkillCooldown();
    void VisualizeEffectDuration();
    void VisualizeSkill();

private:
    void RecomputeGain();
    void VisualizeTick();
    void PlayAnimation(std::string_view state);
    bool missingAutocastLogged_ = false;
    unsigned deliveries_ = 0;
    // The innermost blow this participant is delivering (ProcAttack's own copy), or null.
    CombatAttack* inFlight_ = nullptr;
    // The stamina gain of the last attack speed seen; recomputed only when it changes.
    int gainSpeed_ = 0;
    float gain_ = 1.0f;
    // The ticks IdleTicksAhead found idle, for SkipIdleTicks: on the meter's course
    // `ahead_` from its index aheadAt_, or (no course) with the meter aheadStamina_ at
    // their end.
    int aheadTicks_ = -1;
    const TurnMeterCourse* ahead_ = nullptr;
    int aheadAt_ = 0;
    float aheadStamina_ = 0;
    TurnMeterCourses courses_;
};
