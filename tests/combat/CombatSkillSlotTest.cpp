// Skill slots, the turn's choice of action, triggers and the basic attack.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/CombatHelper.h"
#include "combat/CombatRandom.h"
#include "combat/CombatTextStyle.h"

namespace {
// Reads the count of the shared fight generator. Tests compare it before and after a call to see
// how many rolls were made; seeding sets it back to 0.
uint64_t Draws() { return CombatHelper::CombatRandomize().DrawCount(); }

// A reaction that delivers a hit of its own, so it can set itself off again.
class ChainSlashTrigger : public TriggerSkillData {
public:
    // Mutable because OnTrigger is const.
    mutable int fired = 0;
    bool OnTrigger(CombatParticipant& self, CombatParticipant&, int) const override {
        ++fired;
        CombatAttack a;
        a.type = DamageType::PURE;
        // The hit is filled in by hand without Calculate, so this reaction makes no hit or damage
        // rolls of its own.
        a.isHit = true;
        a.hpDeal = 1;
        self.ProcAttack(a);
        return true;
    }
};

// A reaction to a debuff that passes a debuff back to the other side.
class PassBackTrigger : public TriggerSkillData {
public:
    const EffectData* debuff = nullptr;
    mutable int fired = 0;
    bool OnTrigger(CombatParticipant&, CombatParticipant& other, int level) const override {
        ++fired;
        // The opponent may carry the same trigger and answer in turn, which sends the debuff back
        // and forth.
        other.ApplyEffect(debuff, level, 50);
        return true;
    }
};
}  // namespace

// Builds two fighters with a basic attack and prepares two active skills, but does not start them.
// Tests place their skills first and then call Start, which readies the filled slots.
class CombatSkillSlotTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        CombatManager::IS_SIMULATE = false;
        left->data_Original = Fighter(1000, 0, 10, 20);
        right->data_Original = Fighter(1000, 0, 10, 20);
        Equip(*left, &basic);
        Equip(*right, &basic);
        leftSkill.codeId = "SK_LEFT";
        leftSkill.skillName = "Left";
        rightSkill.codeId = "SK_RIGHT";
        rightSkill.skillName = "Right";
        buff.stackType = EffectStackType::No_Stack;
        leftSkill.effect = rightSkill.effect = &buff;
        // The casts put the buff on the caster, so the opponent stays unchanged.
        leftSkill.onOpponent = rightSkill.onOpponent = false;
        CombatHelper::SetCombatRandomSeed(4);
    }
    void Start() {
        left->Init();
        right->Init();
    }
    CountingBuff buff;
    ApplyEffectSkill leftSkill, rightSkill;
};

TEST_F(CombatSkillSlotTest, WrongKindLeavesTheSlotEmptyButKeepsTheLevel) {
    // An autocast skill does not fit a trigger slot, so the slot takes no skill, yet the level is
    // written.
    left->skill_Trigger.SetSkillData(&basic, 7);
    EXPECT_FALSE(left->skill_Trigger.HasSkill());
    EXPECT_EQ(left->skill_Trigger.currentSkillLevel, 7);
    left->skill_Active_Left.SetSkillData(&leftSkill, 2);
    left->skill_Active_Left.currentCooldown = 9;
    left->skill_Active_Left.SetSkillData(&leftSkill, 3);
    EXPECT_EQ(left->skill_Active_Left.currentCooldown, 9);  // setting a skill leaves the cooldown
}

TEST_F(CombatSkillSlotTest, CooldownOperations) {
    leftSkill.cooldown = 100;
    auto& slot = left->skill_Active_Left;
    slot.SetSkillData(&leftSkill, 1);
    // The argument is a fraction of the skill's cooldown: 0.255 x 100 = 25.5, cut to 25. Values
    // are held between 0 and 1, so 7 means the full 100 and -1 means 0.
    slot.SetCooldown(0.255f);
    EXPECT_EQ(slot.currentCooldown, 25);
    slot.SetCooldown(7.0f);
    EXPECT_EQ(slot.currentCooldown, 100);
    EXPECT_FLOAT_EQ(slot.GetCooldownProgress(), 1.0f);
    slot.ReduceCooldown(30);
    EXPECT_FLOAT_EQ(slot.GetCooldownProgress(), 0.7f);
    slot.ReduceCooldown(500);
    EXPECT_EQ(slot.currentCooldown, 0);
    slot.SetCooldown(-1.0f);
    EXPECT_EQ(slot.currentCooldown, 0);
    // Resetting starts the full cooldown; it does not make the skill ready.
    slot.ResetCooldown();
    EXPECT_EQ(slot.currentCooldown, 100);
    EXPECT_FLOAT_EQ(left->skill_AutoCast.GetCooldownProgress(), 1.0f);
    // The slot reads the cooldown through its skill pointer, so a change to the skill takes effect
    // at once.
    leftSkill.cooldown = 0;
    EXPECT_FLOAT_EQ(slot.GetCooldownProgress(), 0.0f);  // no division by a zero cooldown
}

TEST_F(CombatSkillSlotTest, LeftActiveFirstThenRightThenBasicAttack) {
    // Each turn first takes 1 off the left slot. After its cast the left stands at 3, then 2 when
    // the right is cast, then 1 on the third turn, which falls to the basic attack. A cooldown of
    // 2 would make the left ready again by then.
    leftSkill.cooldown = 3;
    rightSkill.cooldown = 3;
    left->skill_Active_Left.SetSkillData(&leftSkill, 1);
    left->skill_Active_Right.SetSkillData(&rightSkill, 1);
    Start();
    left->Attack();
    left->Attack();
    left->Attack();
    EXPECT_EQ(manager->GetValue(CombatSide::ATTACKER, "count_skill_cast_SK_LEFT"), 1);
    EXPECT_EQ(manager->GetValue(CombatSide::ATTACKER, "count_skill_cast_SK_RIGHT"), 1);
    // The basic attack can miss, so either counter will do.
    EXPECT_EQ(
        manager->GetValue(CombatSide::ATTACKER, "count_hit") + manager->GetValue(CombatSide::ATTACKER, "count_miss"),
        1);
    // The skill's name shows at the caster after the cast.
    auto texts = text.Plain();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Left"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Right"), texts.end());
}

TEST_F(CombatSkillSlotTest, ZeroCooldownActiveIsCastEveryTurn) {
    // The slot is ready at every turn, so neither the right slot nor the basic attack gets a
    // chance.
    leftSkill.cooldown = 0;
    left->skill_Active_Left.SetSkillData(&leftSkill, 1);
    Start();
    for (int i = 0; i < 5; ++i) left->Attack();
    EXPECT_EQ(manager->GetValue(CombatSide::ATTACKER, "count_skill_cast_SK_LEFT"), 5);
}

TEST_F(CombatSkillSlotTest, BeginTurnReadiesTheLeftSlotOnly) {
    leftSkill.cooldown = rightSkill.cooldown = 50;
    left->skill_Active_Left.SetSkillData(&leftSkill, 1);
    Start();
    // One short of ready: Attack lowers it to 0 before choosing, so the skill is cast in this same
    // turn.
    left->skill_Active_Left.currentCooldown = 1;
    left->Attack();
    EXPECT_EQ(manager->GetValue(CombatSide::ATTACKER, "count_skill_cast_SK_LEFT"), 1);

    right->skill_Active_Right.SetSkillData(&rightSkill, 1);
    // The right slot gets no such step and stays at 1, so the turn passes over it.
    right->skill_Active_Right.currentCooldown = 1;
    right->Attack();
    EXPECT_EQ(manager->GetValue(CombatSide::DEFENDER, "count_skill_cast_SK_RIGHT"), 0);

    // Without a floor: a ready trigger slot goes to -1 and back to 0 at the next tick.
    RecordingTrigger trig;
    left->skill_Trigger.SetSkillData(&trig, 1);
    left->skill_Trigger.currentCooldown = 0;
    // The turn start lowers the trigger slot as well, and here nothing stops it at 0.
    left->BeginTurn();
    EXPECT_EQ(left->skill_Trigger.currentCooldown, -1);
    left->UpdateTick();
    EXPECT_EQ(left->skill_Trigger.currentCooldown, 0);
}

TEST_F(CombatSkillSlotTest, TriggerChanceDrawsAndCooldown) {
    RecordingTrigger trig;
    trig.condition = TriggerSkillCondition::Lost_Hp;
    trig.cooldown = 10;
    trig.skillName = "Guard";
    left->skill_Trigger.SetSkillData(&trig, 1);
    Start();

    trig.baseChance = 0;  // never fires, but draws whenever asked while ready
    uint64_t before = Draws();
    // Each loss meets the condition while the slot is ready, so it rolls once even though a chance
    // of 0 cannot succeed. Skipping hopeless rolls would shift the shared sequence and change
    // recorded fights.
    for (int i = 0; i < 5; ++i) left->ModifyHp(-1, false, false);
    EXPECT_EQ(trig.fired, 0);
    EXPECT_EQ(Draws() - before, 5u);

    before = Draws();
    left->ModifyHp(1, false, false);  // another condition: no roll
    EXPECT_EQ(Draws(), before);

    trig.baseChance = 100;  // r <= 9999 < 10000: always
    left->ModifyHp(-1, false, false);
    EXPECT_EQ(trig.fired, 1);
    // The cooldown starts after a reaction that happened, and the skill's name is the last text
    // shown.
    EXPECT_EQ(left->skill_Trigger.currentCooldown, 10);
    EXPECT_EQ(text.Plain().back(), "Guard");
    EXPECT_EQ(text.texts.back().style, CombatTextStyle::NOTIFY);

    before = Draws();
    left->ModifyHp(-1, false, false);  // on cooldown: no roll
    EXPECT_EQ(Draws(), before);
    EXPECT_EQ(trig.fired, 1);

    // A reaction that reports it did not happen: roll drawn, no name, no cooldown.
    left->skill_Trigger.currentCooldown = 0;
    trig.result = false;
    size_t textsBefore = text.texts.size();
    before = Draws();
    left->ModifyHp(-1, false, false);
    EXPECT_EQ(trig.fired, 2);
    EXPECT_EQ(Draws() - before, 1u);
    EXPECT_EQ(left->skill_Trigger.currentCooldown, 0);
    EXPECT_EQ(text.texts.size(), textsBefore);
}

TEST_F(CombatSkillSlotTest, ChainingReactionsStopAtAFixedDepth) {
    ChainSlashTrigger slash;
    slash.condition = TriggerSkillCondition::Proc_Attack;
    slash.baseChance = 100;
    // The cooldown does not break the chain. It starts once OnTrigger has returned true, so the
    // nested hits still find the slot ready and the depth limit has to stop them.
    slash.cooldown = 5;
    left->skill_Trigger.SetSkillData(&slash, 1);
    Start();
    CombatAttack hit;
    hit.type = DamageType::PURE;
    hit.isHit = true;
    hit.hpDeal = 1;
    left->ProcAttack(hit);
    EXPECT_EQ(slash.fired, CombatSkill_Trigger::MAX_REACTION_DEPTH);
    // The depth unwinds fully, so the slot can react again afterwards.
    EXPECT_EQ(left->skill_Trigger.ReactionDepth(), 0);

    CountingDebuff debuff;
    debuff.stackType = EffectStackType::No_Stack;
    PassBackTrigger back;
    back.condition = TriggerSkillCondition::Casted_Debuff;
    back.baseChance = 100;
    back.debuff = &debuff;
    left->skill_Trigger.SetSkillData(&back, 1);
    // Both slots share one trigger object, so `fired` adds up both sides. The depth is kept per
    // slot, hence twice the limit.
    right->skill_Trigger.SetSkillData(&back, 1);
    // Setting a new skill leaves the old cooldown in place, and the slash above has started one;
    // Start clears it so the first debuff can be answered.
    Start();
    left->ApplyEffect(&debuff, 1, 50);
    // Each side's slot fires at most the fixed depth while the chain runs.
    EXPECT_EQ(back.fired, 2 * CombatSkill_Trigger::MAX_REACTION_DEPTH);
}

TEST_F(CombatSkillSlotTest, BasicAttackRollsTheWholeRange) {
    left->data_Current = Fighter(1000, 0, 10, 20);
    right->data_Current = Fighter(1000, 0, 10, 20);
    // Rules out critical hits, which could lift the amount above the rolled range.
    left->data_Current.criticalChance = 0;
    class RawAutocast : public AutocastSkillData {
        DamageType damageType() const override { return DamageType::PURE; }
    } raw;
    raw.baseDamage = 100;
    bool seen10 = false, seen20 = false;
    // One roll per seed has eleven possible values, so 400 fixed seeds are plenty to reach both
    // ends. Seeing 20 shows that the maximum is included.
    for (int seed = 0; seed < 400; ++seed) {
        CombatHelper::SetCombatRandomSeed(seed);
        CombatAttack a;
        raw.GatherAttackInformation(*left, *right, a, 1);
        ASSERT_GE(a.amount, 10);
        ASSERT_LE(a.amount, 20);
        seen10 |= a.amount == 10;
        seen20 |= a.amount == 20;
    }
    EXPECT_TRUE(seen10 && seen20);

    // A minimum above the maximum draws nothing and uses maximum + 1.
    left->data_Current.minPhysicalDamage = 30;
    // The roll is asked for 30 up to 26, the maximum plus 1. A minimum above the upper bound
    // returns that bound without drawing, so the amount is 26.
    left->data_Current.maxPhysicalDamage = 25;
    CombatHelper::SetCombatRandomSeed(1);
    CombatAttack a;
    raw.GatherAttackInformation(*left, *right, a, 1);
    EXPECT_EQ(a.amount, 26);
    EXPECT_EQ(Draws(), 1u);  // the critical roll only

    // Level growth: 120 percent of a fixed 10, formed as 120 x 0.01 first in 32 bits,
    // which lies just below 1.2, so the floor gives 11.
    raw.bonusDamagePerLevel = 10;
    // Equal limits make the roll 10 without a draw, so only the rounding of the percentage can
    // change the result.
    left->data_Current.minPhysicalDamage = left->data_Current.maxPhysicalDamage = 10;
    CombatAttack b;
    raw.GatherAttackInformation(*left, *right, b, 3);
    EXPECT_EQ(b.amount, 11);
}
