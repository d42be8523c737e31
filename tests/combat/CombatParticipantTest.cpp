// One participant: turn meter, hit points, counters, texts and the silence of simulation.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/CombatEvents.h"
#include "combat/CombatHelper.h"
#include "combat/CombatTextStyle.h"
#include "combat/Effect_Stun.h"

#include <climits>
#include <cmath>

// Gives each test two fresh participants of 300 hit points outside any running fight, so single
// calls such as UpdateTick, ModifyHp or ProcAttack can be checked one at a time.
class CombatParticipantTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The flag is static and an earlier simulated fight leaves it set, which would silence the
        // texts these tests read.
        CombatManager::IS_SIMULATE = false;
        left->data_Original = Fighter(300, 0, 10, 20);
        right->data_Original = Fighter(300, 0, 10, 20);
        // Init copies data_Original into data_Current, so it has to come after the blocks are
        // assigned.
        left->Init();
        right->Init();
    }
};

TEST_F(CombatParticipantTest, StaminaGainByAttackSpeed) {
    left->data_Current.attackSpeed = 0;
    // With an attack speed of 0 the meter gains 1 per tick, so 80 ticks bring it to the bar but
    // not over it.
    for (int i = 0; i < 80; ++i) left->UpdateTick();
    EXPECT_FLOAT_EQ(left->stamina, 80.0f);
    EXPECT_FALSE(CombatManager::CanAct(left->stamina));
    left->UpdateTick();
    EXPECT_TRUE(CombatManager::CanAct(left->stamina));  // first above 80 on the 81st tick

    right->data_Current.attackSpeed = 12000;  // 12000 / 24000 * 3 + 1
    right->UpdateTick();
    EXPECT_FLOAT_EQ(right->stamina, 2.5f);
}

// The fraction is cut off before comparing: 80.9 counts as 80 and fails, while 81.0 passes.
TEST(CombatActionCheck, IntegerPartMustExceedTheBar) {
    EXPECT_FALSE(CombatManager::CanAct(80.0f));
    EXPECT_FALSE(CombatManager::CanAct(80.9f));
    EXPECT_TRUE(CombatManager::CanAct(81.0f));
    // Converting NaN to an integer is undefined in C++, so CanAct needs a definite answer for it,
    // which is no.
    EXPECT_FALSE(CombatManager::CanAct(std::nanf("")));
}

// A stunned participant gains no stamina, but its cooldowns and effect durations keep counting
// down, otherwise the stun itself would not run out.
TEST_F(CombatParticipantTest, StunHoldsTheMeterButNotTheClocks) {
    Effect_Stun stun;
    stun.codeId = "EF_STUN";
    ApplyEffectSkill skill;
    skill.cooldown = 10;
    left->skill_Active_Left.SetSkillData(&skill, 1);
    left->skill_Active_Left.currentCooldown = 5;
    left->UpdateTick();
    float before = left->stamina;
    // Level 1 for three ticks. The third tick still gives no stamina although the stun expires in
    // it, so gain returns with the fourth.
    left->ApplyEffect(&stun, 1, 3);
    for (int i = 0; i < 3; ++i) left->UpdateTick();
    EXPECT_FLOAT_EQ(left->stamina, before);                 // three ticks without gain
    EXPECT_EQ(left->skill_Active_Left.currentCooldown, 1);  // 5 - 4 ticks
    EXPECT_TRUE(left->effects.effectList().empty());        // expired on the third tick
    left->UpdateTick();
    EXPECT_FLOAT_EQ(left->stamina, before + 1.0f);  // grows again from where it stopped

    Effect_Monster_Root root;  // derived from the stun: holds too
    left->ApplyEffect(&root, 1, 5);
    left->UpdateTick();
    EXPECT_FLOAT_EQ(left->stamina, before + 1.0f);
}

// Hit points are capped at the maximum of 300 on the way up but have no floor: 250 + 1000 stops at
// 300, and 300 - 400 gives -100.
TEST_F(CombatParticipantTest, ModifyHpCapsAtMaximumAndMayGoBelowZero) {
    left->ModifyHp(-50, true, false);
    EXPECT_EQ(left->data_Current.hp, 250);
    left->ModifyHp(1000, true, false);
    EXPECT_EQ(left->data_Current.hp, 300);
    left->ModifyHp(-400, true, false);
    EXPECT_EQ(left->data_Current.hp, -100);
    EXPECT_TRUE(left->IsDead());
    // Adding INT_MIN to -100 does not fit in an int; wrapping would give a large positive value
    // and revive the participant.
    left->ModifyHp(INT_MIN, false, false);  // saturates, never wraps round to alive
    EXPECT_TRUE(left->IsDead());
    // The texts show the requested change, so the capped heal still reads +1000. The last call
    // passes false for its text and adds no entry.
    EXPECT_EQ(text.Plain(), (std::vector<std::string>{"-50", "+1000", "-400"}));
    EXPECT_EQ(text.texts[0].style, CombatTextStyle::HP_LOST);
    EXPECT_EQ(text.texts[1].style, CombatTextStyle::HP_REGEN);
}

TEST_F(CombatParticipantTest, ZeroChangeShowsZeroAndFiresNoTrigger) {
    RecordingTrigger trig;
    trig.condition = TriggerSkillCondition::Lost_Hp;
    // At 100 the trigger fires whenever it is asked, so a count of 0 means that it was not asked.
    trig.baseChance = 100;
    left->skill_Trigger.SetSkillData(&trig, 1);
    CombatHelper::SetCombatRandomSeed(1);
    left->ModifyHp(0, true, false);
    EXPECT_EQ(text.Plain(), std::vector<std::string>{"0"});
    EXPECT_EQ(text.texts[0].style, CombatTextStyle::HP_LOST);
    EXPECT_EQ(trig.fired, 0);
    // Hiding the text does not hide the loss from the trigger.
    left->ModifyHp(-1, false, false);
    EXPECT_EQ(trig.fired, 1);
}

TEST_F(CombatParticipantTest, CriticalHitCountsOnlyCriticalKeys) {
    CombatAttack crit;
    crit.type = DamageType::PHYSICAL;
    crit.isHit = crit.isCritical = true;
    crit.hpDeal = 40;
    left->ProcAttack(crit);
    EXPECT_EQ(manager->GetValue(CombatSide::ATTACKER, "total_critical_damage_all"), 40);
    EXPECT_EQ(manager->GetValue(CombatSide::ATTACKER, "total_critical_damage_physical"), 40);
    // A critical hit is kept out of the plain damage totals, though it still counts as a hit. Code
    // that wants all damage has to add both groups of keys.
    EXPECT_EQ(manager->GetValue(CombatSide::ATTACKER, "total_damage_all"), 0);
    EXPECT_EQ(manager->GetValue(CombatSide::ATTACKER, "count_hit"), 1);
    EXPECT_EQ(right->data_Current.hp, 260);
    // The key must be absent, not merely 0. The lookup above answered 0 without adding it, which
    // matters because replays compare whole counter maps.
    EXPECT_EQ(manager->AtkEvents().count("total_damage_all"), 0u);

    CombatAttack plain = crit;
    plain.isCritical = false;
    plain.type = DamageType::MAGICAL;
    right->ProcAttack(plain);
    // The counters belong to the side that strikes, so the right side's blow lands under the
    // defender.
    EXPECT_EQ(manager->GetValue(CombatSide::DEFENDER, "total_damage_all"), 40);
    EXPECT_EQ(manager->GetValue(CombatSide::DEFENDER, "total_damage_magical"), 40);
    // The loss is shown at the defender, the critical notice after it.
    EXPECT_EQ(text.Plain(), (std::vector<std::string>{"-40", "CRITICAL!", "-40"}));
}

TEST_F(CombatParticipantTest, MissCountsBothSidesAndFiresNoTrigger) {
    RecordingTrigger atkTrig, defTrig;
    atkTrig.condition = TriggerSkillCondition::Proc_Attack;
    defTrig.condition = TriggerSkillCondition::Being_Attacked;
    atkTrig.baseChance = defTrig.baseChance = 100;
    left->skill_Trigger.SetSkillData(&atkTrig, 1);
    right->skill_Trigger.SetSkillData(&defTrig, 1);
    CombatAttack miss;
    miss.type = DamageType::PHYSICAL;
    // The attack is left without isHit, so ProcAttack treats it as a miss: no damage, one miss for
    // the attacker and one evasion for the defender.
    left->ProcAttack(miss);
    EXPECT_EQ(manager->GetValue(CombatSide::ATTACKER, "count_miss"), 1);
    EXPECT_EQ(manager->GetValue(CombatSide::DEFENDER, "count_evasion"), 1);
    // Both triggers have full chance, so either would have fired if a miss had asked it.
    EXPECT_EQ(atkTrig.fired + defTrig.fired, 0);
    EXPECT_EQ(text.Plain(), std::vector<std::string>{"MISS!"});
    EXPECT_EQ(text.texts[0].style, CombatTextStyle::POSITIVE_EFFECT);
}

// Each further text shown without a tick between sits one step higher: y is 2 for the first and 2
// + 0.5 for the second, while x and z stay.
TEST_F(CombatParticipantTest, TextsStackUpwardsFromTheAnchor) {
    right->text_spawn_pos_Damage = {1, 2, 3};
    right->textOffsetPerStack = 0.5f;
    right->ModifyHp(-1, true, false);
    right->ModifyHp(-1, true, false);
    ASSERT_EQ(text.texts.size(), 2u);
    EXPECT_EQ(text.texts[0].pos, (CombatTextPosition{1, 2, 3}));
    EXPECT_EQ(text.texts[1].pos, (CombatTextPosition{1, 2.5f, 3}));
}

TEST_F(CombatParticipantTest, SimulationSilencesEveryViewSoundAndText) {
    RecordingParticipantUI ui;
    left->SetCombatUI(&ui);
    CombatManager::IS_SIMULATE = true;
    left->Init();
    left->UpdateTick();
    left->ModifyHp(-5, true, false);
    left->RegenHP();
    left->ShowText("x", 1);
    // The recorder sees nothing in simulation, so the single calls counted below come from the
    // second Init.
    EXPECT_EQ(ui.Total(), 0);
    EXPECT_TRUE(text.texts.empty());

    CombatManager::IS_SIMULATE = false;
    left->Init();
    EXPECT_EQ(ui.skillCalls, 1);
    EXPECT_EQ(ui.cooldownCalls, 1);
    EXPECT_EQ(ui.hpCalls, 1);
    EXPECT_EQ(ui.staminaCalls, 1);
}

// Fills every kind of leftover state by hand, then checks that Init clears it, so one fight cannot
// influence the next.
TEST_F(CombatParticipantTest, InitStartsCleanFromTheBuiltBlock) {
    CountingBuff buff;
    buff.stackType = EffectStackType::No_Stack;
    left->ApplyEffect(&buff, 1, 100);
    left->stamina = 50;
    left->data_Current.attackRating = 1;
    left->lastAttack.hpDeal = 77;
    left->offset = 9;
    ApplyEffectSkill active;
    active.cooldown = 30;
    left->skill_Active_Left.SetSkillData(&active, 2);
    left->skill_Active_Left.currentCooldown = 12;
    // Init resets the cooldown of slots that hold a skill, so this value must survive.
    left->skill_Active_Right.currentCooldown = 7;  // empty slot: left alone
    left->Init();
    EXPECT_EQ(left->stamina, 0);
    EXPECT_EQ(left->data_Current, left->data_Original);
    EXPECT_TRUE(left->effects.effectList().empty());
    // A removal hook may hand back stats it once took; run against the freshly copied block, that
    // would leave values that were never built.
    EXPECT_EQ(buff.removed, 0);  // a new fight runs no hook of the old effects
    EXPECT_EQ(left->lastAttack.hpDeal, 0);
    EXPECT_EQ(left->offset, 0);
    EXPECT_EQ(left->skill_Active_Left.currentCooldown, 0);
    // The slot is readied but keeps its skill level.
    EXPECT_EQ(left->skill_Active_Left.currentSkillLevel, 2);
    EXPECT_EQ(left->skill_Active_Right.currentCooldown, 7);
}

TEST_F(CombatParticipantTest, RegenOnlyWithPositiveRecovery) {
    left->data_Original.hpRecoveryPoint = 0;
    left->Init();
    left->RegenHP();
    EXPECT_TRUE(text.texts.empty());
    // The built block still says 0, so the text below shows that RegenHP reads the current block.
    left->data_Current.hpRecoveryPoint = 15;
    left->RegenHP();  // at full hit points: capped, still shown
    EXPECT_EQ(left->data_Current.hp, 300);
    EXPECT_EQ(text.Plain(), std::vector<std::string>{"+15"});
}
