// The fight loop in both modes: limits, ties, deaths, regeneration, batches, replays.
#include <gtest/gtest.h>

#include <optional>

#include "CombatFixture.h"
#include "combat/CombatHelper.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"

namespace {

// A basic attack that never misses and deals its raw amount.
class PureAutocast : public AutocastSkillData {
public:
    DamageType damageType() const override { return DamageType::PURE; }
    bool attackIgnoreEvasion() const override { return true; }
};

// A reaction that deals a fixed loss to the opponent.
class StrikeBackTrigger : public TriggerSkillData {
public:
    int damage = 0;
    // The loss goes straight through ModifyHp instead of ProcAttack, so the reaction is not itself
    // an attack. It returns true to report that it happened.
    bool OnTrigger(CombatParticipant&, CombatParticipant& other, int) const override {
        other.ModifyHp(-damage, true, false);
        return true;
    }
};

}  // namespace

// Shared set-up for whole fights. The callback stores its verdict in `result`, which stays empty
// until the manager reports an outcome, so a test can tell a loss from no report at all.
class CombatLoopTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        pure.codeId = "SK_PURE";
        // The base damage is a percentage of the rolled damage, so at 100 a fighter built with 50
        // to 50 hits for exactly 50.
        pure.baseDamage = 100;
        manager->popupCombat = &view;
        manager->SetParticipants(left, right);
        manager->SetCombatCallback([this](bool won) { result = won; });
    }
    // Runs the timed fight to its end on frames of `step` seconds; false if it never ends.
    bool RunTimed(int seed, float speed, float limit, float step = 0.025f, float maxSeconds = 400) {
        manager->LoadCombat(seed, speed, limit);
        // The cap on summed frame time keeps a fight that never ends from hanging the test. A
        // fight that refuses to start leaves the loop at its first check.
        for (float t = 0; t < maxSeconds && manager->IsCombatRunning(); t += step) Engine::Step(step);
        return !manager->IsCombatRunning();
    }
    PureAutocast pure;
    std::optional<bool> result;
};

// The limit is given in seconds and kept in ticks of 0.025 s, 40 to the second: 60 x 40 = 2400 and
// 90 x 40 = 3600.
TEST_F(CombatLoopTest, TimeLimitInTicks) {
    manager->SetTimeLimit(60);
    EXPECT_EQ(manager->combatTimeLimit, 2400);
    manager->SetTimeLimit(90);
    EXPECT_EQ(manager->combatTimeLimit, 3600);
}

TEST_F(CombatLoopTest, SimulationWithoutDeathsRuns2401TicksAndTheDefenderWins) {
    // A billion hit points cannot run out in 2400 ticks at these damages, so the time limit is
    // what ends the fight.
    left->data_Original = Fighter(1000000000, 3000, 10, 20);
    right->data_Original = Fighter(1000000000, 3000, 10, 20);
    Equip(*left, &basic);
    Equip(*right, &basic);
    EXPECT_EQ(manager->SimulateCombat(7, 60), CombatManager::DEFENDER_WIN);
    // The loop stops once the count has passed the limit, so it runs 60 x 40 + 1 ticks.
    EXPECT_EQ(manager->GetCombatTimeTick(), 2401);
    EXPECT_GT(manager->waitAttack, 0);
    // With basic attacks alone, each turn ends as one hit or one miss, so the four counters must
    // add up to the number of turns taken.
    EXPECT_EQ(manager->waitAttack, manager->GetValue(CombatSide::ATTACKER, "count_hit") +
                                       manager->GetValue(CombatSide::ATTACKER, "count_miss") +
                                       manager->GetValue(CombatSide::DEFENDER, "count_hit") +
                                       manager->GetValue(CombatSide::DEFENDER, "count_miss"));
    // The flag is static and stays set after a simulation. LoadCombat clears it again for a timed
    // fight.
    EXPECT_TRUE(CombatManager::IS_SIMULATE);
    EXPECT_TRUE(view.timer.empty());
    EXPECT_EQ(view.left.Total() + view.right.Total(), 0);
    EXPECT_TRUE(text.texts.empty());
}

// Both meters gain 1 per tick and reach 81 together on the last tick. One side acts per tick and
// the left is asked first, so its meter drops to 0 while the right still holds 81 for a turn that
// the limit cuts off.
TEST_F(CombatLoopTest, LeftWinsATieAndTheRightKeepsItsMeter) {
    left->data_Original = Fighter(1000, 0, 1, 1);
    right->data_Original = Fighter(1000, 0, 1, 1);
    Equip(*left, &pure);
    Equip(*right, &pure);
    manager->SimulateCombat(1, 2.0f);  // 80 ticks: the loop runs 81
    EXPECT_EQ(manager->GetCombatTimeTick(), 81);
    EXPECT_EQ(manager->waitAttack, 1);
    EXPECT_EQ(manager->GetValue(CombatSide::ATTACKER, "count_hit"), 1);
    EXPECT_EQ(manager->GetValue(CombatSide::DEFENDER, "count_hit"), 0);
    EXPECT_EQ(left->stamina, 0.0f);
    EXPECT_EQ(right->stamina, 81.0f);
}

TEST_F(CombatLoopTest, DoubleDeathResultsDifferByMode) {
    for (int timed = 0; timed < 2; ++timed) {
        // The left's blow of 50 takes the right from 10 to -40. The right's reaction still fires
        // and takes the left from 10 to -90, so both sides are dead within the same tick.
        left->data_Original = Fighter(10, 0, 50, 50);
        right->data_Original = Fighter(10, 0, 1, 1);
        Equip(*left, &pure);
        Equip(*right, &pure);
        StrikeBackTrigger strike;
        strike.condition = TriggerSkillCondition::Being_Attacked;
        strike.baseChance = 100;
        strike.damage = 100;
        right->skill_Trigger.SetSkillData(&strike, 1);
        if (timed) {
            // Empties the stored outcome so that the checks below can be met only by this fight's
            // callback.
            result.reset();
            ASSERT_TRUE(RunTimed(3, 1, 90));
            ASSERT_TRUE(result.has_value());
            EXPECT_FALSE(*result) << "the timed fight reports a loss when the left side dies";
        } else {
            // The simulation looks at the defender's death first, the opposite of the timed fight,
            // so the same double death counts as a win here.
            EXPECT_EQ(manager->SimulateCombat(3, 90), CombatManager::ATTACKER_WIN);
        }
        EXPECT_TRUE(left->IsDead());
        EXPECT_TRUE(right->IsDead());
        EXPECT_EQ(manager->GetCombatTimeTick(), 81);
    }
}

TEST_F(CombatLoopTest, TimeOutResultsDifferByMode) {
    // At 1 or 2 damage a blow, 100000 hit points outlast the 120 ticks of a three second limit.
    left->data_Original = Fighter(100000, 2000, 1, 2);
    right->data_Original = Fighter(100000, 2000, 1, 2);
    Equip(*left, &basic);
    Equip(*right, &basic);
    EXPECT_EQ(manager->SimulateCombat(9, 3), CombatManager::DEFENDER_WIN);
    EXPECT_EQ(manager->GetCombatTimeTick(), 121);
    ASSERT_TRUE(RunTimed(9, 1, 3));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result) << "a time-out is the left side's win in the timed fight";
    // The simulation above left the flag set, so this shows that LoadCombat clears it by itself.
    EXPECT_FALSE(CombatManager::IS_SIMULATE);
    EXPECT_GE(manager->GetCombatTimeTick(), 121);
    EXPECT_LE(manager->GetCombatTimeTick(), 122);  // the last batch runs to its end
}

TEST_F(CombatLoopTest, RegenerationEvery200TicksOnlyWhenTimed) {
    // The right side hits the left for 50 at ticks 81, 162, 243, 324, 405; the left
    // has no basic attack and recovers 10 per step.
    left->data_Original = Fighter(1000, 0, 1, 1);
    left->data_Original.hpRecoveryPoint = 10;
    right->data_Original = Fighter(1000, 0, 50, 50);
    Equip(*right, &pure);
    // Twelve seconds are 480 ticks, so a sixth blow at tick 486 would come too late.
    manager->SimulateCombat(2, 12);
    // Five blows of 50 from 1000 leave 750; the simulation adds no recovery.
    EXPECT_EQ(left->data_Current.hp, 750);
    ASSERT_TRUE(RunTimed(2, 1, 12));
    // The recovery steps at ticks 200 and 400 add 2 x 10 to the 750 of the simulated run.
    EXPECT_EQ(left->data_Current.hp, 770);
    int regenTexts = 0;
    // The simulation shows no texts, so the entries counted here come from the timed run.
    for (const auto& t : text.texts)
        if (t.text == "+10") ++regenTexts;
    EXPECT_EQ(regenTexts, 2);
}

TEST_F(CombatLoopTest, RegenerationShowsEvenAtFullHitPoints) {
    left->data_Original = Fighter(1000, 0, 1, 1);
    left->data_Original.hpRecoveryPoint = 5;
    right->data_Original = Fighter(1000, 0, 1, 1);
    // Neither side has a basic attack, so nothing lowers the hit points and each recovery step
    // meets the cap.
    ASSERT_TRUE(RunTimed(4, 1, 10.5f));  // 420 ticks: steps at 200 and 400
    int shown = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& t : text.texts) shown += t.text == "+5";
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(left->data_Current.hp, 1000);
}

TEST_F(CombatLoopTest, BatchSizesAtThirtyFramesPerSecond) {
    // Nobody acts before tick 81, so every frame runs one whole batch.
    left->data_Original = Fighter(1000, 0, 1, 1);
    right->data_Original = Fighter(1000, 0, 1, 1);
    for (float speed : {1.0f, 2.0f}) {
        // The view is shared by both speeds, so its records are emptied before each run.
        view.timer.clear();
        view.timerFrames.clear();
        manager->LoadCombat(1, speed, 90);
        for (int i = 0; i < 40; ++i) Engine::Step(1.0f / 30.0f);
        // Twelve entries make sure that the batch around entry 6 is complete and that it is not
        // the first one.
        ASSERT_GE(view.timerFrames.size(), 12u);
        // Count the ticks of a frame in the middle of the run.
        int frame = view.timerFrames[6];
        int ticks = 0;
        // The view notes the frame of each timer update, one per tick, so equal frame numbers are
        // ticks of the same batch.
        for (int f : view.timerFrames) ticks += f == frame;
        // A frame of 1/30 s covers 1.33 ticks at speed 1 and 2.67 at speed 2; the batches hold 2
        // and 3 whole ticks.
        EXPECT_EQ(ticks, speed == 1.0f ? 2 : 3) << "speed " << speed;
    }
}

TEST_F(CombatLoopTest, TimerShowsRemainingWholeSeconds) {
    left->data_Original = Fighter(1000, 0, 1, 1);
    right->data_Original = Fighter(1000, 0, 1, 1);
    ASSERT_TRUE(RunTimed(1, 1, 1));  // 40 ticks, nobody acts
    // One entry per tick, and the loop runs at least one tick past the limit of 40, so index 40
    // must exist.
    ASSERT_GE(view.timer.size(), 41u);
    EXPECT_EQ(view.timer[0], 1);   // ceil(39 * 0.025)
    EXPECT_EQ(view.timer[39], 0);  // tick 40
    EXPECT_EQ(view.timer[40], 0);  // tick 41: ceil(-0.025) is 0
}

// With an empty callback the fight must still stop running when the left side dies, without trying
// to report it.
TEST_F(CombatLoopTest, NoCallbackEndsSilently) {
    manager->SetCombatCallback(nullptr);
    left->data_Original = Fighter(1, 0, 1, 1);
    right->data_Original = Fighter(1000, 0, 5, 5);
    Equip(*right, &pure);
    EXPECT_TRUE(RunTimed(1, 1, 90));
    EXPECT_TRUE(left->IsDead());
}

// The left reaches its turn many times in 800 ticks but logs once. The second simulation logs
// again, so the guard against repeats starts afresh with each fight.
TEST_F(CombatLoopTest, MissingAutocastSkipsTheTurnWithOneLogLinePerFight) {
    int lines = 0;
    int id = Log::AddListener([&](LogLevel, const std::string& m, const std::string&) {
        if (m.find("without an autocast") != std::string::npos) ++lines;
    });
    left->data_Original = Fighter(1000, 4000, 1, 1);
    right->data_Original = Fighter(1000, 4000, 1, 1);
    // The right can attack, which shows that the left's skipped turns do not hold up the other
    // side.
    Equip(*right, &pure);
    manager->SimulateCombat(5, 20);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(manager->GetValue(CombatSide::ATTACKER, "count_hit"), 0);
    EXPECT_GT(manager->GetValue(CombatSide::DEFENDER, "count_hit"), 0);
    manager->SimulateCombat(5, 20);
    EXPECT_EQ(lines, 2);
    // The listener refers to the local `lines`, so it must be gone before the test returns.
    Log::RemoveListener(id);
}

TEST_F(CombatLoopTest, WithoutParticipantsTheFightRefusesCleanly) {
    manager->SetParticipants(nullptr, right);
    EXPECT_EQ(manager->SimulateCombat(1, 60), CombatManager::DEFENDER_WIN);
    // The timed fight does not start, so RunTimed returns true without stepping a frame, and the
    // callback is not called.
    EXPECT_TRUE(RunTimed(1, 1, 60));
    EXPECT_FALSE(result.has_value());
}

// Uses plain TEST because the fixture would create a manager, and the lookup has to fail first.
TEST(CombatManagerInstance, MissingManagerLogsAndGivesNull) {
    int lines = 0;
    int id = Log::AddListener([&](LogLevel level, const std::string& m, const std::string&) {
        if (level == LogLevel::Error && m == "Combat manager not found, something trying to reference it!") ++lines;
    });
    EXPECT_EQ(CombatManager::Instance(), nullptr);
    EXPECT_EQ(lines, 1);
    Log::RemoveListener(id);
    auto* m = GameObject::Create("Fight")->AddComponent<CombatManager>();
    // Adding the component is enough for Instance to find it; no separate registration is needed.
    EXPECT_EQ(CombatManager::Instance(), m);
}
