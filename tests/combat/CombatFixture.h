#pragma once
// A fight scene for tests: a manager and two wired participants, a recording view and
// text spawner, and small skill and effect classes that record what the fight does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/ActiveSkillData.h"
#include "combat/AutocastSkillData.h"
#include "combat/CombatEffect.h"
#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "combat/ICombatParticipantUI.h"
#include "combat/ICombatTextManager.h"
#include "combat/ICombatView.h"
#include "combat/TriggerSkillData.h"
#include "model/data/skills/EffectData.h"
#include "platform/scene/GameObject.h"

struct RecordedText {
    std::string text;
    int style;
    CombatTextPosition pos;
};

class RecordingText : public ICombatTextManager {
public:
    std::vector<RecordedText> texts;
    void ShowText(const std::string& text, int style, CombatTextPosition position) override {
        texts.push_back({text, style, position});
    }
    // Drops style and position, for tests that compare wording and order alone.
    std::vector<std::string> Plain() const {
        std::vector<std::string> out;
        for (auto& t : texts) out.push_back(t.text);
        return out;
    }
};

class RecordingParticipantUI : public ICombatParticipantUI {
public:
    int hpCalls = 0, staminaCalls = 0, effectCalls = 0, cooldownCalls = 0, skillCalls = 0;
    int lastHp = 0, lastMaxHp = 0;
    // Keeps the last values besides the count, so a test can check what the bar showed as well as
    // how often it was drawn.
    void VisualizeHpBar(int currentHp, int maximumHp) override {
        ++hpCalls;
        lastHp = currentHp;
        lastMaxHp = maximumHp;
    }
    void VisualizeStaminaBar(float, float) override { ++staminaCalls; }
    void VisualizeEffectDuration(const std::vector<CombatEffect*>&) override { ++effectCalls; }
    void VisualizeSkillCooldown(const CombatSkill_AutoCast&, const CombatSkill_Active&, const CombatSkill_Active&,
                                const CombatSkill_Trigger&) override {
        ++cooldownCalls;
    }
    void VisualizeSkill(const CombatSkill_AutoCast&, const CombatSkill_Active&, const CombatSkill_Active&,
                        const CombatSkill_Trigger&) override {
        ++skillCalls;
    }
    // The sum lets a test check with one number whether the participant's display was touched at
    // all.
    int Total() const { return hpCalls + staminaCalls + effectCalls + cooldownCalls + skillCalls; }
};

class RecordingView : public ICombatView {
public:
    RecordingParticipantUI left, right;
    // Both lists grow together in UpdateTimer, so the same index gives the seconds and the frame
    // of one update.
    std::vector<int> timer;
    std::vector<int> timerFrames;  // frame count at each timer update
    ICombatParticipantUI* LeftParticipant() override { return &left; }
    ICombatParticipantUI* RightParticipant() override { return &right; }
    void UpdateTimer(int seconds) override;
};

// An effect that counts its hooks.
class CountingEffect : public EffectData {
public:
    // The counters are mutable because the fight calls the hooks on const effect data. They belong
    // to the data object, so all running effects started from it add to the same numbers.
    mutable int begins = 0, afterApply = 0, landed = 0, hpLoss = 0, removed = 0;
    void BeginApplyEffect(CombatEffect& e) const override {
        ++begins;
        // The base step still runs, so counting does not change how the effect begins.
        EffectData::BeginApplyEffect(e);
    }
    void ApplyEffect_AfterApply(CombatEffect&) const override { ++afterApply; }
    void ApplyEffect_AfterAttackLanded(CombatEffect&) const override { ++landed; }
    void ApplyEffect_HPLoss(CombatEffect&) const override { ++hpLoss; }
    void RemoveEffect(CombatEffect&) const override { ++removed; }
};
// Derives from the buff class because removal by kind has to recognise it; CountingEffect counts
// as neither buff nor debuff.
class CountingBuff : public EffectData_Buff {
public:
    mutable int removed = 0;
    void RemoveEffect(CombatEffect&) const override { ++removed; }
};
class CountingDebuff : public EffectData_Debuff {
public:
    mutable int removed = 0;
    void RemoveEffect(CombatEffect&) const override { ++removed; }
};

// An active skill that applies an effect to the caster or the opponent.
class ApplyEffectSkill : public ActiveSkillData {
public:
    const EffectData* effect = nullptr;
    int duration = 40;
    bool onOpponent = true;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override {
        // The base class does its part of the cast first, then the effect is applied with the
        // skill's level as its own level.
        ActiveSkillData::Active(own, opp, level);
        (onOpponent ? opp : own).ApplyEffect(effect, level, duration);
    }
};

// A trigger that records each firing and reacts with a fixed result.
class RecordingTrigger : public TriggerSkillData {
public:
    mutable int fired = 0;
    // With false no cooldown starts, so the trigger can be asked again at once; tests that count
    // every request set it so.
    bool result = true;
    bool OnTrigger(CombatParticipant&, CombatParticipant&, int) const override {
        ++fired;
        return result;
    }
};

class CombatTest : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it before touching the pointers below, which
    // are null until then.
    void SetUp() override;

    // A sturdy basic fighter: stats that rarely end a fight quickly.
    static CombatParticipantData Fighter(int hp, int attackSpeed, int minDmg, int maxDmg);
    // Fills the autocast slot alone; the active and trigger slots are set directly by the tests
    // that need them.
    void Equip(CombatParticipant& p, const SkillData* autocast, int level = 1);

    GameObject* root = nullptr;
    CombatManager* manager = nullptr;
    CombatParticipant* left = nullptr;
    CombatParticipant* right = nullptr;
    // The manager holds this object's address after SetUp, so the recorder has to outlast the
    // fight.
    RecordingText text;
    RecordingView view;
    AutocastSkillData basic;  // 100 percent physical
};
