// Reactions on two plain fighters: thresholds, what each changes, when it reports firing,
// and the depth cap on reactions that set themselves off.
#include <gtest/gtest.h>

#include "combat/Effect_Stun.h"
#include "combat/effects/Effect_Rage.h"
#include "combat/effects/HitReactionEffects.h"
#include "combat/effects/PercentOrPointEffects.h"
#include "combat/skills/SkillTestFixture.h"
#include "combat/skills/TriggerSkills.h"

class TriggerSkillsTest : public SkillTest {
protected:
    // The fields shared by these tests. Casts are later looked up under the code "TRIG", the
    // chance of 100 leaves the condition and not luck to decide, and 50 is what currentCooldown
    // shows once a reaction has fired.
    template <class T>
    static void Setup(T& t, TriggerSkillCondition c, float chance = 100) {
        t.codeId = "TRIG";
        t.skillName = "Trig";
        t.condition = c;
        t.baseChance = chance;
        t.cooldown = 50;
    }
};

// The threshold is compared with the health held before the loss is taken. Out of 1000, the first
// ModifyHp(-1) sees 300, exactly 30 %, and nothing fires; it leaves 299, so the second call sees
// 29.9 % and fires. That removes the weaken (minimum damage 70 back to 100) and adds the avatar's
// 20 armor.
TEST_F(TriggerSkillsTest, GreatAvatarFiresOnlyStrictlyBelowItsThresholdAndCleansesDebuffs) {
    Effect_Weaken weaken;
    weaken.activateConditions = {EffectActivateCondition::After_Apply};
    weaken.basePhysicalDamagePoint = 30;
    Effect_Faith avatar;  // any buff will do as the stand's effect
    avatar.codeId = "AV";
    avatar.activateConditions = {EffectActivateCondition::After_Apply};
    avatar.baseArmorPoint = 20;
    Skill_Trigger_GreatAvatar ga;
    Setup(ga, TriggerSkillCondition::Lost_Hp);
    ga.effect = &avatar;
    ga.baseMinimumHpPercent = 30;
    ga.baseGreatAvatarDuration = 100;
    left->skill_Trigger.SetSkillData(&ga, 1);
    Fresh(1);
    left->ApplyEffect(&weaken, 1, 500);
    left->data_Current.hp = 300;  // exactly 30 %: no
    // Kept because a refused attempt must still use up one random draw. Checking the threshold
    // before the roll would shift the later rolls of the same seed and change the fight.
    uint64_t draws = CombatHelper::CombatRandomize().DrawCount();
    left->ModifyHp(-1, false, false);
    EXPECT_EQ(CombatHelper::CombatRandomize().DrawCount(), draws + 1);  // the roll is still drawn
    EXPECT_EQ(left->skill_Trigger.currentCooldown, 0);
    EXPECT_EQ(left->data_Current.minPhysicalDamage, 70);
    left->ModifyHp(-1, false, false);  // 299 before this loss: below
    EXPECT_EQ(left->skill_Trigger.currentCooldown, 50);
    EXPECT_EQ(left->data_Current.minPhysicalDamage, 100);
    EXPECT_EQ(left->data_Current.physicalDefense, 20);
    EXPECT_EQ(Left(CombatEvents::COUNT_SKILL_CAST, "TRIG"), 1);
    EXPECT_EQ(Left(CombatEvents::COUNT_EFFECT_CAST, "AV"), 1);
}

// The cast counter and the cooldown are separate signals. Against a human the cast is counted, yet
// no health is taken and no cooldown starts. Against a mob 10 % of 1000 is taken and the cooldown
// of 50 starts.
TEST_F(TriggerSkillsTest, MonsterHuntOnlyCountsAgainstAHero) {
    Skill_Trigger_MonsterHunt hunt;
    Setup(hunt, TriggerSkillCondition::Lost_Hp);
    hunt.monsterBaseHpLoss = 10;
    left->skill_Trigger.SetSkillData(&hunt, 1);
    for (int type : {CombatParticipant::TYPE_HUMAN, CombatParticipant::TYPE_MOB}) {
        SCOPED_TRACE(type);
        right->unitType = type;
        Fresh(1);
        left->ModifyHp(-5, false, false);
        EXPECT_EQ(Left(CombatEvents::COUNT_SKILL_CAST, "TRIG"), 1);
        bool mob = type == CombatParticipant::TYPE_MOB;
        EXPECT_EQ(right->data_Current.hp, mob ? 900 : 1000);  // nearest of 99.99999
        EXPECT_EQ(left->skill_Trigger.currentCooldown, mob ? 50 : 0);
    }
}

// The per-level part counts from the second level on: 40 + (3 - 1) * 10 = 60 at level 3. The
// running effect and the time total kept for its code must agree on it.
TEST_F(TriggerSkillsTest, BashStunsForItsDurationByLevelAndShowsTheNameTwice) {
    Effect_Stun stun;
    stun.codeId = "EF_STUN";
    Skill_Trigger_Bash bash;
    Setup(bash, TriggerSkillCondition::Being_Attacked);
    bash.effect = &stun;
    bash.baseDuration = 40;
    bash.durationPerLevel = 10;
    left->skill_Trigger.SetSkillData(&bash, 3);
    // The floating texts are read below, so the simulation mode that SetUp switches on is turned
    // off; SetUp sets it again for the next test.
    CombatManager::IS_SIMULATE = false;
    Fresh(1);
    text.texts.clear();
    left->skill_Trigger.Trigger(*left, TriggerSkillCondition::Being_Attacked);
    ASSERT_EQ(right->effects.effectList().size(), 1u);
    EXPECT_EQ(right->effects.effectList()[0]->currentDuration, 60);
    EXPECT_EQ(Left(CombatEvents::TOTAL_EFFECT_TIME, "EF_STUN"), 60);
    int names = 0;
    for (auto& t : text.texts) names += t.text == "Trig" ? 1 : 0;
    EXPECT_EQ(names, 2);
}

TEST_F(TriggerSkillsTest, DamageReductionSoftensTheOpponentsLastAttack) {
    Skill_Trigger_DamageReduction red;
    Setup(red, TriggerSkillCondition::Being_Attacked);
    struct Case {
        float percent;
        int dealt;
    };
    // Of a blow of 100, 25 % off leaves 75 and 100 % off leaves 0. At 150 % the plain sum would be
    // -50, but 1 is expected, not the 0 of a full reduction.
    for (Case c : {Case{25, 75}, Case{100, 0}, Case{150, 1}}) {
        SCOPED_TRACE(c.percent);
        red.baseDamageReduction = c.percent;
        Fresh(1);
        // From the second case on, this also needs Fresh to have wiped the hit that the case
        // before left on the opponent.
        EXPECT_FALSE(red.OnTrigger(*left, *right, 1));  // no attack yet
        right->lastAttack.type = DamageType::PHYSICAL;
        right->lastAttack.hpDeal = 100;
        EXPECT_TRUE(red.OnTrigger(*left, *right, 1));
        EXPECT_EQ(right->lastAttack.hpDeal, c.dealt);
    }
}

// The blow is built by hand with isHit already set, and the defender's reaction cuts it while
// ProcAttack is still running. The reaction changes the attack stored on the attacker, and that
// change has to reach both the health loss and the damage total.
TEST_F(TriggerSkillsTest, DamageReductionSoftensTheBlowThatLands) {
    Skill_Trigger_DamageReduction red;
    Setup(red, TriggerSkillCondition::Being_Attacked);
    red.baseDamageReduction = 25;
    left->skill_Trigger.SetSkillData(&red, 1);
    Fresh(1);
    CombatAttack blow;
    blow.type = DamageType::PHYSICAL;
    blow.isHit = true;
    blow.hpDeal = 100;
    right->ProcAttack(blow);
    // The softened hit is what the defender loses and what the attacker records.
    EXPECT_EQ(left->data_Current.hp, 1000 - 75);
    EXPECT_EQ(manager->GetValue(CombatSide::DEFENDER, CombatEvents::TOTAL_DAMAGE_ALL), 75);
}

TEST_F(TriggerSkillsTest, ASoftenedBlowStaysSoftWhenTheAttackerStrikesAgainWhileItIsReceived) {
    // The defender softens the blow; then its rage hands the attacker a debuff, on which
    // the attacker's slash strikes before the first blow has landed.
    Skill_Trigger_DamageReduction red;
    Setup(red, TriggerSkillCondition::Being_Attacked);
    red.baseDamageReduction = 25;
    left->skill_Trigger.SetSkillData(&red, 1);
    Effect_Weaken weaken;
    Effect_Rage rage;
    rage.activateConditions = {EffectActivateCondition::After_Attack_Landed};
    rage.effectData = &weaken;
    rage.duration = 70;
    Skill_Trigger_AdditionalSlash slash;
    Setup(slash, TriggerSkillCondition::Casted_Debuff);
    slash.basePhysicalDamage = 10;
    right->skill_Trigger.SetSkillData(&slash, 1);
    CombatAttack blow;
    blow.type = DamageType::PHYSICAL;
    blow.isHit = true;
    blow.hpDeal = 100;
    int slashes = 0;
    // A slash may miss, so seeds are tried until one lands. The rage is applied in the setup step
    // because each Fresh starts the fighters over. Until leaves the successful fight in place for
    // the checks below.
    ASSERT_TRUE(Until([&] { left->ApplyEffect(&rage, 1, 500); },
                      [&] {
                          right->ProcAttack(blow);
                          slashes = manager->GetValue(CombatSide::DEFENDER, CombatEvents::TOTAL_CRITICAL_DAMAGE_ALL);
                          return slashes > 0;
                      }))
        << "no seed where a slash lands during the blow";
    EXPECT_EQ(manager->GetValue(CombatSide::DEFENDER, CombatEvents::TOTAL_DAMAGE_ALL), 75);
    EXPECT_EQ(left->data_Current.hp, 1000 - 75 - slashes);
    // The slash replaces the blow as last attack before the blow's loss is taken. Reading the
    // amount back from lastAttack at that point would give the slash's damage, so the softened 75
    // must stay with the blow itself.
    EXPECT_TRUE(right->lastAttack.isCritical) << "the attacker's last attack is the slash";
}

TEST_F(TriggerSkillsTest, DamageReflectionReturnsAShareAndReportsNothingBelowOne) {
    Skill_Trigger_DamageReflection refl;
    Setup(refl, TriggerSkillCondition::Being_Attacked);
    refl.baseDamageReflection = 20;
    right->lastAttack.type = DamageType::PHYSICAL;
    right->lastAttack.hpDeal = 3;
    EXPECT_FALSE(refl.OnTrigger(*left, *right, 1));  // floor of 0.6
    EXPECT_EQ(right->data_Current.hp, 1000);
    right->lastAttack.hpDeal = 200;
    EXPECT_TRUE(refl.OnTrigger(*left, *right, 1));
    EXPECT_EQ(right->data_Current.hp, 1000 - 39);  // 20 % of 200 in single precision
}

TEST_F(TriggerSkillsTest, ReflectionPassesTheOldestEffectOnlyWhenItIsADebuffAndNeverReportsFiring) {
    Effect_Weaken weaken;
    weaken.activateConditions = {EffectActivateCondition::After_Apply};
    weaken.basePhysicalDamagePoint = 10;
    Effect_Faith faith;
    Skill_Trigger_Reflection refl;
    Setup(refl, TriggerSkillCondition::Casted_Debuff);
    refl.baseChance = 100;
    // Oldest is a buff: nothing passes, though a debuff runs behind it.
    left->ApplyEffect(&faith, 1, 100);
    left->ApplyEffect(&weaken, 2, 100);
    EXPECT_FALSE(refl.OnTrigger(*left, *right, 1));
    EXPECT_TRUE(right->effects.effectList().empty());
    // Oldest is a debuff: the opponent gets the same level, remaining time and stacks.
    Fresh(1);
    left->ApplyEffect(&weaken, 2, 100);
    // Differs from the applied 100, so a reflected effect that restarted at its full duration
    // would be noticed.
    left->effects.effectList()[0]->currentDuration = 37;
    EXPECT_FALSE(refl.OnTrigger(*left, *right, 1));
    ASSERT_EQ(right->effects.effectList().size(), 1u);
    EXPECT_EQ(right->effects.effectList()[0]->effectLevel, 2);
    EXPECT_EQ(right->effects.effectList()[0]->currentDuration, 37);
    EXPECT_EQ(right->data_Current.minPhysicalDamage, 90);
    EXPECT_EQ(left->effects.effectList().size(), 1u);  // the owner keeps its copy
    EXPECT_EQ(LeftKey(Skill_Trigger_Reflection::REFLECT_COUNT), 1);
}

// Both fighters use the same skill object, so a debuff passed to one is passed back by the other.
// Each side keeps its own depth, hence the limit of twice the cap for both counters together; more
// than one pass proves that the bouncing happens.
TEST_F(TriggerSkillsTest, ReflectionBackAndForthStopsAtTheDepthCap) {
    Effect_Weaken weaken;
    weaken.stackType = EffectStackType::No_Stack;
    Skill_Trigger_Reflection refl;
    Setup(refl, TriggerSkillCondition::Casted_Debuff);
    left->skill_Trigger.SetSkillData(&refl, 1);
    right->skill_Trigger.SetSkillData(&refl, 1);
    Fresh(1);
    left->ApplyEffect(&weaken, 1, 100);  // would bounce for ever at 100 %
    int passed = LeftKey(Skill_Trigger_Reflection::REFLECT_COUNT) +
                 manager->GetValue(CombatSide::DEFENDER, Skill_Trigger_Reflection::REFLECT_COUNT);
    EXPECT_GT(passed, 1);
    EXPECT_LE(passed, 2 * CombatSkill_Trigger::MAX_REACTION_DEPTH);
    Fresh(1);
    left->ApplyEffect(&weaken, 1, 100);
    EXPECT_EQ(LeftKey(Skill_Trigger_Reflection::REFLECT_COUNT) +
                  manager->GetValue(CombatSide::DEFENDER, Skill_Trigger_Reflection::REFLECT_COUNT),
              passed);  // the same in every run
}

// Each slash is itself an attack and meets Proc_Attack again, so the next one starts inside it. A
// miss breaks the chain early, which is why seeds are searched for a run whose cast count equals
// the cap.
TEST_F(TriggerSkillsTest, AdditionalSlashNestsInsideItsOwnHitOnlyToTheDepthCap) {
    Skill_Trigger_AdditionalSlash slash;
    Setup(slash, TriggerSkillCondition::Proc_Attack);
    slash.basePhysicalDamage = 10;
    left->skill_Trigger.SetSkillData(&slash, 1);
    // Raised in data_Original, from which Fresh refills the current values, so the opponent
    // outlives the whole chain.
    right->data_Original.hp = 1000000;
    AutocastSkillData plain;
    plain.baseDamage = 100;
    left->skill_AutoCast.SetSkillData(&plain, 1);
    ASSERT_TRUE(Until([] {},
                      [&] {
                          left->StartingAutocast();
                          return Left(CombatEvents::COUNT_SKILL_CAST, "TRIG") ==
                                 CombatSkill_Trigger::MAX_REACTION_DEPTH;
                      }));
    EXPECT_EQ(left->skill_Trigger.currentCooldown, 50);
    // Each nested reaction must undo its own step on the way out; a leftover depth would use up
    // part of the cap later.
    EXPECT_EQ(left->skill_Trigger.ReactionDepth(), 0);
}

TEST_F(TriggerSkillsTest, NatureHealAndSharpBladeAndRageDoTheirOneThing) {
    Skill_Trigger_NatureHeal heal;
    Setup(heal, TriggerSkillCondition::Lost_Hp);
    // A percentage of maximum health, not points: 50 % of 1000 is 500, so 100 becomes 600.
    heal.baseHealAmount = 50;
    left->data_Current.hp = 100;
    EXPECT_TRUE(heal.OnTrigger(*left, *right, 1));
    EXPECT_EQ(left->data_Current.hp, 600);

    Effect_Weaken weaken;
    Skill_Trigger_SharpBlade blade;
    Setup(blade, TriggerSkillCondition::Proc_Attack);
    blade.effect = &weaken;
    blade.duration = 33;
    EXPECT_TRUE(blade.OnTrigger(*left, *right, 2));
    ASSERT_EQ(right->effects.effectList().size(), 1u);
    EXPECT_EQ(right->effects.effectList()[0]->currentDuration, 33);

    Effect_Rage rageEffect;
    rageEffect.activateConditions = {EffectActivateCondition::After_Apply,
                                     EffectActivateCondition::After_Attack_Landed};
    rageEffect.baseStat = 50;
    rageEffect.effectData = &weaken;
    rageEffect.duration = 70;
    Skill_Trigger_Rage rage;
    Setup(rage, TriggerSkillCondition::Being_Attacked);
    rage.effect = &rageEffect;
    rage.baseRageDuration = 100;
    rage.rageDurationPerLevel = 20;
    // Clears the weaken that the blade put on the opponent, so the single effect found there at
    // the end can only come from the rage.
    Fresh(1);
    // At level 2 the rage lasts 100 + (2 - 1) * 20 = 120, and its 50 is a percentage: attack speed
    // goes from 1000 to 1500.
    EXPECT_TRUE(rage.OnTrigger(*left, *right, 2));
    EXPECT_EQ(left->data_Current.attackSpeed, 1500);
    EXPECT_EQ(left->effects.effectList()[0]->currentDuration, 120);
    // Whoever hits the raging fighter receives the rage's effect.
    CombatAttack hit;
    hit.type = DamageType::PHYSICAL;
    hit.isHit = true;
    hit.hpDeal = 10;
    left->BeingAttack(hit);
    ASSERT_EQ(right->effects.effectList().size(), 1u);
    EXPECT_EQ(right->effects.effectList()[0]->currentDuration, 70);
}

TEST_F(TriggerSkillsTest, HolyGrantHealsFromTheOpponentsLastHitBeforeTheLoss) {
    Effect_HolyGrant grant;
    grant.activateConditions = {EffectActivateCondition::After_Hp_Loss};
    grant.baseHpConvertPercent = 50;
    left->ApplyEffect(&grant, 1, 100);
    left->data_Current.hp = 500;
    left->ModifyHp(-10, false, false);  // no attack from the opponent yet: nothing
    EXPECT_EQ(left->data_Current.hp, 490);
    right->lastAttack.type = DamageType::PHYSICAL;
    right->lastAttack.hpDeal = 80;
    left->ModifyHp(-10, false, false);
    EXPECT_EQ(left->data_Current.hp, 490 + 40 - 10);
    // Full health makes the order visible: a heal capped at 1000 before the loss ends at 990,
    // while a heal after the loss would end at 1000.
    left->data_Current.hp = 1000;  // at full the heal is capped before the loss
    left->ModifyHp(-10, false, false);
    EXPECT_EQ(left->data_Current.hp, 990);
}

// Level 3 adds two steps to each base value: 60 + 2 * 4 = 68 damage and 15 + 2 * 1.5 = 18 %
// chance. The cooldown of 120 prints as 3 s, so 40 units make a second.
TEST_F(TriggerSkillsTest, DescriptionsShowChanceAndSeconds) {
    Skill_Trigger_AdditionalSlash slash;
    Setup(slash, TriggerSkillCondition::Proc_Attack, 15);
    slash.chanceByLevel = 1.5f;
    slash.basePhysicalDamage = 60;
    slash.physicalDamagePerLevel = 4;
    slash.cooldown = 120;
    slash.descriptionFormat = "{0}% dmg, {1}% chance, {2}s";
    EXPECT_EQ(slash.GetSkillDescription(3), "68% dmg, 18% chance, 3s");
}
