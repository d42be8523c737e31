// The same seed and the same two participants give the same fight, simulated or timed.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "CombatFixture.h"
#include "combat/CombatHelper.h"
#include "combat/Effect_Stun.h"
#include "combat/SaturatingConvert.h"
#include "platform/Engine.h"

namespace {

// Halves the carrier's physical defence while it runs and gives it back at the end.
class ShredEffect : public EffectData_Debuff {
public:
    // value1 remembers how much defence is taken at present. Giving it back first keeps a repeated
    // application from stacking: with 60 built, 30 is taken; the next time 30 + 30 = 60 comes
    // first and 30 is taken again. It relies on value1 being 0 at the first application.
    void ApplyEffect_AfterApply(CombatEffect& e) const override {
        auto& cur = e.effectTarget->data_Current;
        cur.physicalDefense += e.value1;
        // Half of the built value, not of the current one, so other changes to the defence do not
        // alter the amount.
        e.value1 = SaturatingConvert::Floor(0.5f * static_cast<float>(e.effectTarget->data_Original.physicalDefense));
        cur.physicalDefense -= e.value1;
    }
    void RemoveEffect(CombatEffect& e) const override {
        e.effectTarget->data_Current.physicalDefense += e.value1;
        // Cleared so that a second removal would give back nothing.
        e.value1 = 0;
    }
};

// A reaction that hits back with a pure blow of a fixed size.
class CounterTrigger : public TriggerSkillData {
public:
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override {
        CombatAttack a;
        a.type = DamageType::PURE;
        // At level 2, as used below, the blow has an amount of 10.
        a.amount = 5 * level;
        a.Calculate(self, other, true, false);
        // Goes through ProcAttack, so it is counted and can set off the opponent's own counter.
        self.ProcAttack(a);
        return true;
    }
};

// The defaulted comparison covers every member, both counter maps included, so one differing event
// or hit point makes two fights unequal.
struct FightRecord {
    int result = 0;
    int ticks = 0;
    std::map<std::string, int> atk, def;
    int leftHp = 0, rightHp = 0;
    bool operator==(const FightRecord&) const = default;
};

}  // namespace

// The skills and effects are members because the slots hold pointers to them; they must stay alive
// through every fight of a test.
class CombatReplayTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        shred.codeId = "EF_SHRED";
        shred.effectName = "Shred";
        shred.stackType = EffectStackType::Overriden_PreferDuration;
        shred.activateConditions = {EffectActivateCondition::After_Apply};
        cast.codeId = "SK_SHRED";
        cast.skillName = "Shred";
        cast.cooldown = 120;
        cast.effect = &shred;
        cast.duration = 80;
        stun.codeId = "EF_STUN";
        stun.stackType = EffectStackType::No_Stack;
        stunCast.codeId = "SK_STUN";
        stunCast.cooldown = 300;
        stunCast.effect = &stun;
        stunCast.duration = 30;
        counter.codeId = "SK_COUNTER";
        counter.skillName = "Counter";
        counter.cooldown = 60;
        // A chance well inside the range makes the outcome of a roll matter, so runs whose draws
        // slip apart soon show different counters.
        counter.baseChance = 30;
        counter.condition = TriggerSkillCondition::Being_Attacked;
        Build();
    }
    // The sides get different stats, so mixing them up would change the record. Both carry the
    // same skills, which brings cooldowns, effects, stuns and reactions into the comparison.
    void Build() {
        left->data_Original = Fighter(1200, 3000, 100, 160);
        left->data_Original.physicalDefense = 60;
        right->data_Original = Fighter(1300, 2500, 110, 150);
        right->data_Original.physicalDefense = 50;
        right->data_Original.blockPhysicalDamageChance = 1500;
        for (CombatParticipant* p : {left, right}) {
            Equip(*p, &basic, 3);
            p->skill_Active_Left.SetSkillData(&cast, 2);
            p->skill_Active_Right.SetSkillData(&stunCast, 1);
            p->skill_Trigger.SetSkillData(&counter, 2);
        }
    }
    // Copies the counters and hit points of the latest fight, so call it before the next one
    // starts. The values must follow the member order of FightRecord.
    FightRecord Record(int result) const {
        return {result,
                manager->GetCombatTimeTick(),
                manager->AtkEvents(),
                manager->DefEvents(),
                left->data_Current.hp,
                right->data_Current.hp};
    }
    ShredEffect shred;
    ApplyEffectSkill cast;
    Effect_Stun stun;
    ApplyEffectSkill stunCast;
    CounterTrigger counter;
};

TEST_F(CombatReplayTest, SimulationRepeatsWithAnotherFightBetween) {
    FightRecord first = Record(manager->SimulateCombat(123456, 90));
    // A time-out at 90 s would end at tick 3601, so a smaller count means that someone died.
    EXPECT_LT(first.ticks, 3601) << "the fixture fight should end by a death";
    // at() throws on a missing key, so the test also fails if the skill was not cast at all.
    EXPECT_GT(first.atk.at("count_skill_cast_SK_SHRED"), 0);
    EXPECT_GT(first.def.at("count_skill_cast_SK_STUN"), 0);
    manager->SimulateCombat(777, 90);
    FightRecord other = Record(0);
    FightRecord second = Record(manager->SimulateCombat(123456, 90));
    EXPECT_EQ(first, second);
    // Makes the results equal, so the difference has to come from ticks, counters or hit points.
    other.result = first.result;
    EXPECT_NE(first, other) << "another seed should give another fight";
}

TEST_F(CombatReplayTest, TimedReplayAgreesWithTheSimulation) {
    // No regeneration and an end well inside the limit: the two runs must match.
    for (int seed : {1, 99, 2024, -7, 31337}) {
        FightRecord sim = Record(manager->SimulateCombat(seed, 90));
        // The modes judge a time-out differently and a timed batch may run past the limit, so
        // fights near tick 3600 could not be compared.
        ASSERT_LT(sim.ticks, 3400);
        std::optional<bool> won;
        manager->SetCombatCallback([&](bool w) { won = w; });
        manager->LoadCombat(seed, 4, 90);
        // At speed 4 a frame of 1/32 s covers 0.125 s of fight, five ticks. The frame cap stops a
        // fight that would not end.
        for (int i = 0; i < 200000 && manager->IsCombatRunning(); ++i) Engine::Step(1.0f / 32.0f);
        ASSERT_TRUE(won.has_value());
        // Turns the callback's bool into the codes SimulateCombat returns, so the records can be
        // compared directly.
        FightRecord timed = Record(*won ? CombatManager::ATTACKER_WIN : CombatManager::DEFENDER_WIN);
        EXPECT_EQ(sim, timed) << "seed " << seed;
    }
}

TEST_F(CombatReplayTest, ArenaOrderDoesNotLeakStateIntoTheReplay) {
    // The replay after a simulation must not inherit its last blow or text stacking.
    manager->SimulateCombat(55, 90);
    // Confirms that the fight left a last blow behind; otherwise the zeros after Init would prove
    // nothing.
    EXPECT_NE(left->lastAttack.hpDeal + right->lastAttack.hpDeal, 0);
    left->Init();
    right->Init();
    EXPECT_EQ(left->lastAttack.hpDeal, 0);
    EXPECT_EQ(right->offset, 0);
}
