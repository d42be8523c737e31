#include "combat/CombatParticipant.h"

#include <cstdint>
#include <limits>

#include "combat/CombatEvents.h"
#include "combat/CombatManager.h"
#include "combat/CombatTextStyle.h"
#include "combat/ICombatParticipantUI.h"
#include "combat/ICombatPresentation.h"
#include "combat/SaturatingConvert.h"
#include "platform/log/Log.h"

CombatParticipant::CombatParticipant() {
    effects.owner = this;
    CombatManager::EnsureResetHook();
}

void CombatParticipant::Init() {
    stamina = 0;
    data_Current = data_Original;
    effects.owner = this;
    effects.Reset();
    RemoveAllCooldown();
    // A fight depends only on its seed and its two participants: nothing of the
    // previous fight's last blow or text stacking carries over.
    lastAttack = CombatAttack{};
    inFlight_ = nullptr;
    offset = 0;
    missingAutocastLogged_ = false;
    deliveries_ = 0;
    if (!CombatManager::IS_SIMULATE) {
        VisualizeSkill();
        VisualizeSkillCooldown();
        VisualizeHpBar();
        VisualizeStaminaBar();
    }
}

void CombatParticipant::CopyBuildOf(const CombatParticipant& built) {
    data_Original = built.data_Original;
    unitType = built.unitType;
    unitSounds = built.unitSounds;
    skill_AutoCast = built.skill_AutoCast;
    skill_Active_Left = built.skill_Active_Left;
    skill_Active_Right = built.skill_Active_Right;
    skill_Trigger = built.skill_Trigger;
}

void CombatParticipant::RecomputeGain() {
    int as = data_Current.attackSpeed;
    gainSpeed_ = as;
    gain_ = static_cast<float>(as) / static_cast<float>(SaturatingConvert::SatAdd(as, 12000)) * 3.0f + 1.0f;
}

int CombatParticipant::IdleTicksAhead(int cap) {
    aheadTicks_ = -1;
    ahead_ = nullptr;
    int k = effects.ShortestDuration() - 1;  // an effect with d ticks left ends in the d-th tick
    if (k > cap) k = cap;
    if (k <= 0) return 0;
    // The loop's action check reads the meter alone, and a stun only holds the meter:
    // a fighter stunned while its meter is full (it lost the tie to the other side's
    // turn) still acts in the next tick.
    if (effects.HasStun()) return CombatManager::CanAct(stamina) ? 0 : k;
    if (data_Current.attackSpeed != gainSpeed_) RecomputeGain();
    if (!(gain_ > 0.0f)) return 0;
    int at = 0;
    if (const TurnMeterCourse* course = courses_.Find(stamina, gain_, at)) {
        // The course's last value acts; the ticks that reach the values before it are idle.
        const int idle = course->length() - 2 - at;
        if (idle < k) k = idle > 0 ? idle : 0;
        ahead_ = course;
        aheadAt_ = at;
        aheadTicks_ = k;
        return k;
    }
    // A meter too slow for a course: step it as the ticks would, by 32-bit additions.
    float s = stamina;
    for (int j = 1; j <= k; ++j) {
        float next = s + gain_;
        if (CombatManager::CanAct(next)) {
            k = j - 1;
            break;
        }
        s = next;
    }
    aheadTicks_ = k;
    aheadStamina_ = s;
    return k;
}

void CombatParticipant::SkipIdleTicks(int k) {
    if (!effects.HasStun()) {
        if (ahead_ && k >= 0 && k <= aheadTicks_) {
            stamina = ahead_->at(aheadAt_ + k);
            courses_.MovedTo(aheadAt_ + k);
        } else if (!ahead_ && k == aheadTicks_) {
            stamina = aheadStamina_;
        } else {
            if (data_Current.attackSpeed != gainSpeed_) RecomputeGain();
            for (int j = 0; j < k; ++j) stamina += gain_;
        }
    }
    aheadTicks_ = -1;
    ahead_ = nullptr;
    skill_Active_Left.ReduceCooldown(k);
    skill_Active_Right.ReduceCooldown(k);
    skill_Trigger.ReduceCooldown(k);
    effects.SkipTicks(k);
}

void CombatParticipant::VisualizeTick() {
    VisualizeSkillCooldown();
    VisualizeEffectDuration();
    VisualizeStaminaBar();
}

void CombatParticipant::BeginTurn() {
    // Only the left active slot and the trigger slot get this extra step, without a floor;
    // a negative cooldown counts as ready and returns to 0 at the next tick.
    skill_Active_Left.currentCooldown = SaturatingConvert::WrapSub(skill_Active_Left.currentCooldown, 1);
    skill_Trigger.currentCooldown = SaturatingConvert::WrapSub(skill_Trigger.currentCooldown, 1);
    effects.BeginTurn();
}

void CombatParticipant::Attack() {
    BeginTurn();
    PlayAnimation("attack");
    if (!other) return;
    if (skill_Active_Left.HasSkill() && !skill_Active_Left.IsOnCooldown()) {
        skill_Active_Left.Active(*this, *other);
        VisualizeSkillCooldown();
        return;
    }
    if (skill_Active_Right.HasSkill() && !skill_Active_Right.IsOnCooldown()) {
        skill_Active_Right.Active(*this, *other);
        VisualizeSkillCooldown();
        return;
    }
    StartingAutocast();
}

void CombatParticipant::StartingAutocast() {
    if (!skill_AutoCast.HasSkill() || !other) {
        // The data loader refuses data that leads here; should it happen anyway the turn
        // is skipped, once logged per fight.
        if (!missingAutocastLogged_) {
            missingAutocastLogged_ = true;
            Log::Warning("Combat participant without an autocast skill skips its basic attack");
        }
        return;
    }
    CombatAttack attack;
    skill_AutoCast.GatherAttackInformation(*this, *other, attack);
    ProcAttack(attack);
}

void CombatParticipant::ProcAttack(const CombatAttack& atk) {
    CombatAttack a = atk;  // atk may be a participant's lastAttack that reactions overwrite
    a.delivery = ++deliveries_;
    // Reactions change a blow through lastAttack. When a new blow replaces it while the
    // old one is still being received, the old one keeps what they did to it.
    if (inFlight_ && lastAttack.delivery == inFlight_->delivery) *inFlight_ = lastAttack;
    lastAttack = a;
    if (!other) return;
    CombatAttack* const outer = inFlight_;
    inFlight_ = &a;
    if (a.isHit) {
        Log(CombatEvents::COUNT_HIT, 1);
        skill_Trigger.Trigger(*this, TriggerSkillCondition::Proc_Attack);
        other->BeingAttack(a);
        if (lastAttack.delivery == a.delivery) a = lastAttack;
        if (a.isCritical) {
            skill_Trigger.Trigger(*this, TriggerSkillCondition::Proc_Critical_Attack);
            other->ShowText("CRITICAL!", CombatTextStyle::NEGATIVE_EFFECT);
        }
    } else {
        Log(CombatEvents::COUNT_MISS, 1);
        other->ShowText("MISS!", CombatTextStyle::POSITIVE_EFFECT);
        other->Log(CombatEvents::COUNT_EVADE, 1);
    }
    inFlight_ = outer;
}

void CombatParticipant::BeingAttack(const CombatAttack& atk) {
    skill_Trigger.Trigger(*this, TriggerSkillCondition::Being_Attacked);
    effects.ApplyEffect(EffectActivateCondition::After_Attack_Landed);
    // The blow as the reactions left it: the attacker's last attack while that is still
    // this blow; else the blow itself, which kept what was done to it before a slash or
    // another blow of the attacker replaced the last attack.
    const CombatAttack a =
        other && atk.delivery != 0 && other->lastAttack.delivery == atk.delivery ? other->lastAttack : atk;
    if (other) {
        const std::string* typeKey = nullptr;
        switch (a.type) {
            case DamageType::PHYSICAL:
                typeKey =
                    a.isCritical ? &CombatEvents::TOTAL_CRITICAL_DAMAGE_PHYSICAL : &CombatEvents::TOTAL_DAMAGE_PHYSICAL;
                break;
            case DamageType::MAGICAL:
                typeKey =
                    a.isCritical ? &CombatEvents::TOTAL_CRITICAL_DAMAGE_MAGICAL : &CombatEvents::TOTAL_DAMAGE_MAGICAL;
                break;
            case DamageType::PURE:
                typeKey = a.isCritical ? &CombatEvents::TOTAL_CRITICAL_DAMAGE_PURE : &CombatEvents::TOTAL_DAMAGE_PURE;
                break;
            case DamageType::NEUTRAL:
                typeKey =
                    a.isCritical ? &CombatEvents::TOTAL_CRITICAL_DAMAGE_NEUTRAL : &CombatEvents::TOTAL_DAMAGE_NEUTRAL;
                break;
            default: break;
        }
        if (typeKey) other->Log(*typeKey, a.hpDeal);
        other->Log(a.isCritical ? CombatEvents::TOTAL_CRITICAL_DAMAGE_ALL : CombatEvents::TOTAL_DAMAGE_ALL, a.hpDeal);
    }
    ModifyHp(SaturatingConvert::SatNeg(a.hpDeal), true, false);
    PlayAnimation("hit");
}

void CombatParticipant::ModifyHp(int amount, bool showUI, bool /*procTrigger*/) {
    if (amount < 0) {
        // Reactions see the hit points as they were before this loss.
        skill_Trigger.Trigger(*this, TriggerSkillCondition::Lost_Hp);
        effects.ApplyEffect(EffectActivateCondition::After_Hp_Loss);
    }
    // Saturating: a huge loss must not wrap round into a full bar.
    int64_t hp = static_cast<int64_t>(data_Current.hp) + amount;
    if (hp < std::numeric_limits<int>::min()) hp = std::numeric_limits<int>::min();
    if (hp > data_Original.hp) hp = data_Original.hp;
    data_Current.hp = static_cast<int>(hp);
    if (showUI && !CombatManager::IS_SIMULATE) {
        if (amount > 0)
            ShowText("+" + std::to_string(amount), CombatTextStyle::HP_REGEN);
        else
            ShowText(std::to_string(amount), CombatTextStyle::HP_LOST);
    }
    VisualizeHpBar();
}

void CombatParticipant::RegenHP() {
    if (data_Current.hpRecoveryPoint > 0) ModifyHp(data_Current.hpRecoveryPoint, true, false);
}

void CombatParticipant::ApplyEffect(const EffectData* data, int effectLevel, int duration) {
    effects.AddEffectWithData(data, effectLevel, duration, 1);
    VisualizeEffectDuration();
}

void CombatParticipant::RemoveEffect(const EffectData* data) {
    effects.RemoveEffectWithData(data);
    VisualizeEffectDuration();
}

void CombatParticipant::RemoveAllDebuffs() {
    effects.RemoveAllDebuffs();
    VisualizeEffectDuration();
}

void CombatParticipant::Log(const std::string& key, int value) {
    CombatManager* m = manager ? manager : CombatManager::Instance();
    if (m) m->PutValue(side, key, value);
}

void CombatParticipant::LogFormat(const std::string& keyFormat, const std::string& codeId, int value) {
    CombatManager* m = manager ? manager : CombatManager::Instance();
    if (m) m->PutFormattedValue(side, keyFormat, codeId, value);
}

void CombatParticipant::PlaySound(std::string_view sound) { PlaySoundDelay(sound, 0.0f); }

void CombatParticipant::PlaySoundDelay(std::string_view sound, float delay) {
    if (CombatManager::IS_SIMULATE) return;
    CombatManager* m = manager ? manager : CombatManager::Instance();
    if (m && m->soundPlayer) m->soundPlayer->PlayUnitSound(*this, sound, delay);
}

CombatTextPosition CombatParticipant::GetTextSpawnPos() {
    CombatTextPosition pos = text_spawn_pos_Damage;
    pos.y += offset;
    offset += textOffsetPerStack;
    return pos;
}

void CombatParticipant::ShowText(const std::string& text, int style) {
    if (CombatManager::IS_SIMULATE) return;
    CombatTextPosition pos = GetTextSpawnPos();
    CombatManager* m = manager ? manager : CombatManager::Instance();
    if (m && m->textManager) m->textManager->ShowText(text, style, pos);
}

void CombatParticipant::RemoveAllCooldown() {
    if (skill_Active_Left.HasSkill()) skill_Active_Left.currentCooldown = 0;
    if (skill_Active_Right.HasSkill()) skill_Active_Right.currentCooldown = 0;
    if (skill_Trigger.HasSkill()) skill_Trigger.currentCooldown = 0;
}

void CombatParticipant::PlayAnimation(std::string_view state) {
    if (CombatManager::IS_SIMULATE || !animator) return;
    animator->Play(state);
}

void CombatParticipant::VisualizeHpBar() {
    if (CombatManager::IS_SIMULATE || !combatUI) return;
    combatUI->VisualizeHpBar(data_Current.hp, data_Original.hp);
}

void CombatParticipant::VisualizeStaminaBar() {
    if (CombatManager::IS_SIMULATE || !combatUI) return;
    combatUI->VisualizeStaminaBar(stamina, CombatManager::STAMINA_BAR);
}

void CombatParticipant::VisualizeSkillCooldown() {
    if (CombatManager::IS_SIMULATE || !combatUI) return;
    combatUI->VisualizeSkillCooldown(skill_AutoCast, skill_Active_Left, skill_Active_Right, skill_Trigger);
}

void CombatParticipant::VisualizeEffectDuration() {
    if (CombatManager::IS_SIMULATE || !combatUI) return;
    combatUI->VisualizeEffectDuration(effects.effectList());
}

void CombatParticipant::VisualizeSkill() {
    if (CombatManager::IS_SIMULATE || !combatUI) return;
    combatUI->VisualizeSkill(skill_AutoCast, skill_Active_Left, skill_Active_Right, skill_Trigger);
}
