// The simulation runs idle stretches in one step; that step must equal the ticks it
// replaces exactly: turn meter, cooldowns, effect durations, and where the stretch ends.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/Effect_Stun.h"

namespace {

struct IdleCase {
    int attackSpeed;
    float stamina;
    int leftCooldown, rightCooldown, triggerCooldown;
    std::vector<int> effectDurations;
    bool stunned;
    const char* what;
};

}  // namespace

class CombatFastForwardTest : public CombatTest {
protected:
    void Prepare(CombatParticipant& p, const IdleCase& s) {
        p.data_Original = Fighter(1000, s.attackSpeed, 1, 1);
        p.skill_Active_Left.SetSkillData(&active, 1);
        p.skill_Active_Right.SetSkillData(&active, 1);
        p.skill_Trigger.SetSkillData(&trigger, 1);
        p.Init();
        p.stamina = s.stamina;
        p.skill_Active_Left.currentCooldown = s.leftCooldown;
        p.skill_Active_Right.currentCooldown = s.rightCooldown;
        p.skill_Trigger.currentCooldown = s.triggerCooldown;
        for (int d : s.effectDurations) p.effects.AddEffectWithData(&buff, 1, d, 1);
        if (s.stunned) p.effects.AddEffectWithData(&stun, 1, 500, 1);
    }
    void ExpectSame(const CombatParticipant& a, const CombatParticipant& b, const char* what) {
        EXPECT_EQ(a.stamina, b.stamina) << what;  // bit for bit
        EXPECT_EQ(a.skill_Active_Left.currentCooldown, b.skill_Active_Left.currentCooldown) << what;
        EXPECT_EQ(a.skill_Active_Right.currentCooldown, b.skill_Active_Right.currentCooldown) << what;
        EXPECT_EQ(a.skill_Trigger.currentCooldown, b.skill_Trigger.currentCooldown) << what;
        ASSERT_EQ(a.effects.effectList().size(), b.effects.effectList().size()) << what;
        for (size_t i = 0; i < a.effects.effectList().size(); ++i)
            EXPECT_EQ(a.effects.effectList()[i]->currentDuration, b.effects.effectList()[i]->currentDuration) << what;
    }
    ApplyEffectSkill active;
    RecordingTrigger trigger;
    CountingBuff buff;
    Effect_Stun stun;
};

TEST_F(CombatFastForwardTest, SkippingEqualsTickingAndStopsBeforeTheFirstEvent) {
    active.cooldown = 100;
    trigger.cooldown = 100;
    buff.stackType = stun.stackType = EffectStackType::No_Stack;
    const IdleCase setups[] = {
        {0, 0.0f, 40, 3, 0, {}, false, "slow meter, cooldowns reaching 0 on the way"},
        {3000, 12.3f, -1, 0, 77, {90, 12}, false, "negative cooldown, an effect ending soon"},
        {12000, 70.0f, 5, 5, 5, {300}, false, "fast meter, close to acting"},
        {777, 80.99f, 0, 0, 0, {}, false, "acts on the very next tick"},
        {2500, 40.0f, 20, 20, 20, {1}, false, "an effect ends on the next tick"},
        {4000, 10.0f, 50, 60, 70, {200}, true, "stunned: the meter stands still"},
        {4000, 85.0f, 50, 60, 70, {200}, true, "stunned with a full meter: still acts on the next tick"},
        {-11000, 0.0f, 3, 3, 3, {}, false, "a meter that never grows"},
    };
    for (const auto& s : setups) {
        Prepare(*left, s);
        Prepare(*right, s);
        const int cap = 2000;
        int k = left->IdleTicksAhead(cap);
        // Tick the twin one tick at a time to the first tick with an event.
        int events = 0;
        for (int t = 1; t <= cap; ++t) {
            size_t before = right->effects.effectList().size();
            right->UpdateTick();
            if (CombatManager::CanAct(right->stamina) || right->effects.effectList().size() != before) {
                events = t;
                break;
            }
        }
        int expected = events ? events - 1 : cap;
        // A meter that cannot grow is left to the normal ticks.
        if (s.attackSpeed <= -11000) expected = 0;
        EXPECT_EQ(k, expected) << s.what;

        Prepare(*right, s);
        for (int t = 0; t < k; ++t) right->UpdateTick();
        left->SkipIdleTicks(k);
        ExpectSame(*left, *right, s.what);
    }
}

TEST_F(CombatFastForwardTest, ShorterSkipThanAskedStillMatches) {
    active.cooldown = trigger.cooldown = 100;
    buff.stackType = EffectStackType::No_Stack;
    IdleCase s{1500, 3.0f, 30, 10, 50, {400}, false, "partial"};
    Prepare(*left, s);
    Prepare(*right, s);
    ASSERT_GT(left->IdleTicksAhead(1000), 20);
    left->SkipIdleTicks(17);  // the other side allowed fewer ticks
    for (int t = 0; t < 17; ++t) right->UpdateTick();
    ExpectSame(*left, *right, s.what);
}

// The simulation keeps each side's meter course and makes it again only when the gain
// or the meter changed otherwise: a run of skips through speed changes (more speeds than
// courses kept), meter resets and a meter set from outside stays bit for bit with a twin
// ticked one tick at a time.
TEST_F(CombatFastForwardTest, SkipsThroughSpeedChangesAndMeterResetsStayWithTheTicks) {
    buff.stackType = EffectStackType::No_Stack;
    const IdleCase start{3000, 0.0f, 0, 0, 0, {}, false, "start"};
    Prepare(*left, start);
    Prepare(*right, start);
    struct Step {
        int attackSpeed;
        float setMeter;  // < 0: leave the meter alone
    };
    const Step steps[] = {{3000, -1}, {3000, 0}, {3600, -1}, {4320, -1}, {0, 0},         {3000, 0}, {5184, -1},
                          {777, 0},   {3600, 0}, {3000, -1}, {-500, -1}, {3000, 13.37f}, {3000, 0}, {12000, -1}};
    int skipped = 0;
    for (const Step& step : steps) {
        for (auto* p : {left, right}) {
            p->data_Current.attackSpeed = step.attackSpeed;
            if (step.setMeter >= 0) p->stamina = step.setMeter;
        }
        for (int round = 0; round < 3; ++round) {
            const int k = left->IdleTicksAhead(1000);
            left->SkipIdleTicks(k);
            for (int t = 0; t < k; ++t) right->UpdateTick();
            skipped += k;
            ExpectSame(*left, *right, "after a skip");
            // The tick the stretch ended for, and the meter back to 0 when it acts.
            left->UpdateTick();
            right->UpdateTick();
            for (auto* p : {left, right})
                if (CombatManager::CanAct(p->stamina)) p->stamina = 0;
            ExpectSame(*left, *right, "after the next tick");
        }
    }
    EXPECT_GT(skipped, 500);
}
