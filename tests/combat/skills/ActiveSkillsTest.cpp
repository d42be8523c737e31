// Action skills on two plain fighters: damage, effects, healing, counters and cooldowns.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "combat/effects/HitReactionEffects.h"
#include "combat/effects/PercentOrPointEffects.h"
#include "combat/effects/SkillEffects.h"
#include "combat/skills/BaseSkill_Active_Effect.h"
#include "combat/skills/BleedActiveSkills.h"
#include "combat/skills/DamageActiveSkills.h"
#include "combat/skills/EffectHitActiveSkills.h"
#include "combat/skills/SkillTestFixture.h"
#include "combat/skills/SupportActiveSkills.h"

namespace {
// Builds a skill with the code doubling as its name, which lets a test read the counters back by
// the code it passed in. The default cooldown of 100 is the value the cooldown check below
// expects.
template <class T>
std::unique_ptr<T> Skill(const char* code, int cooldown = 100) {
    auto s = std::make_unique<T>();
    s->codeId = code;
    s->skillName = code;
    s->cooldown = cooldown;
    return s;
}
}  // namespace

// Fixture with three ready effects that the tests lend to their skills by address. GoogleTest
// builds a new fixture object for each test, so a test may rename or retune an effect without
// touching its neighbours.
class ActiveSkillsTest : public SkillTest {
protected:
    // The base set-up runs first, then the effects get their codes. The codes matter because the
    // effect counters are looked up by them.
    void SetUp() override {
        SkillTest::SetUp();
        stun.codeId = "EF_STUN";
        stun.stackType = EffectStackType::Overriden_PreferLevel;
        armor.codeId = "EF_ARMOR";
        // Activating after being applied makes the armour cut show up in the current defence as
        // soon as the cast is over: 100 becomes 50.
        armor.activateConditions = {EffectActivateCondition::After_Apply};
        armor.basePhysicalArmorReduction = 50;
        bleed.codeId = "EF_BLEED";
        bleed.stackType = EffectStackType::Increase_Stack_Count;
        bleed.maxStack = 5;
        bleed.activateConditions = {EffectActivateCondition::After_Attack_Landed};
        bleed.hpLostPercent = 0;  // the bleeding itself costs nothing here
    }
    // Casts through the left slot, as the owner's turn does.
    void Cast(const ActiveSkillData* s, int level = 1) {
        // The slot is filled again on each call, so one test can switch skill or level between
        // casts.
        left->skill_Active_Left.SetSkillData(s, level);
        left->skill_Active_Left.Active(*left, *right);
    }
    Effect_Stun stun;
    Effect_Skill_PhysicalArmorReduction armor;
    Effect_Bleeding bleed;
};

// Runs ten skills through one cast each and compares the cast counter with the expected number.
// The two multi-hit skills expect 0 there, yet their cooldown must start like that of the others.
TEST_F(ActiveSkillsTest, EveryCastCountsExceptTheMultiHitSkillsAndStartsItsCooldown) {
    struct Case {
        // Owns the skill, which keeps the raw pointer handed to Cast valid for the whole loop.
        std::unique_ptr<ActiveSkillData> skill;
        int counted;
    };
    std::vector<Case> cases;
    // Built outside the list because a field has to be set first. After the move this pointer is
    // empty, so the loop must go through the case.
    auto swing = Skill<Skill_Active_BasicSwing>("SWING");
    swing->basePhysicalDamage = 100;
    cases.push_back({std::move(swing), 1});
    cases.push_back({Skill<Skill_Active_CriticalHit>("CRIT"), 1});
    cases.push_back({Skill<Skill_Active_DeadlyDagger>("DAGGER"), 1});
    cases.push_back({Skill<Skill_Active_DoubleHit>("DOUBLE"), 0});
    cases.push_back({Skill<Skill_Active_ShurikenRain>("RAIN"), 0});
    cases.push_back({Skill<Skill_Active_Healing>("HEAL"), 1});
    cases.push_back({Skill<Skill_Active_BasicHealing>("BHEAL"), 1});
    auto slam = Skill<Skill_Active_SlamGround>("SLAM");
    slam->effect = &stun;
    cases.push_back({std::move(slam), 1});
    auto smite = Skill<Skill_Active_Smite>("SMITE");
    smite->effect = &armor;
    cases.push_back({std::move(smite), 1});
    auto shout = Skill<Skill_Active_BattleShout>("SHOUT");
    cases.push_back({std::move(shout), 1});
    for (auto& c : cases) {
        SCOPED_TRACE(c.skill->codeId);
        // The same seed restarts the fight for each case, so one skill's result does not depend on
        // its place in the list.
        Fresh(3);
        Cast(c.skill.get());
        EXPECT_EQ(Left(CombatEvents::COUNT_SKILL_CAST, c.skill->codeId), c.counted);
        EXPECT_EQ(left->skill_Active_Left.currentCooldown, 100);
    }
}

// Level values grow from level 1, so level 3 adds two steps: damage is 100 + 2 x 25 = 150 % and
// duration is 40 + 2 x 10 = 60.
TEST_F(ActiveSkillsTest, SlamGroundHitsThenAppliesItsEffectForItsDurationByLevel) {
    auto slam = Skill<Skill_Active_SlamGround>("SLAM");
    slam->effect = &stun;
    slam->basePhysicalDamage = 100;
    slam->physicalDamagePerLevel = 25;
    slam->effectDuration = 40;
    slam->effectDurationPerLevel = 10;
    // A blow can miss, so the cast is repeated until the opponent has lost hit points. The exact
    // figures are checked only after that.
    ASSERT_TRUE(Until([] {},
                      [&] {
                          Cast(slam.get(), 3);
                          return right->data_Current.hp < 1000;
                      }));
    EXPECT_EQ(right->data_Current.hp, 1000 - 150);
    // Must stop the test on failure, because the next lines index the first effect.
    ASSERT_EQ(right->effects.effectList().size(), 1u);
    EXPECT_EQ(right->effects.effectList()[0]->currentDuration, 60);
    EXPECT_EQ(right->effects.effectList()[0]->effectLevel, 3);
    EXPECT_EQ(Left(CombatEvents::COUNT_EFFECT_CAST, "EF_STUN"), 1);
    EXPECT_EQ(Left(CombatEvents::TOTAL_EFFECT_TIME, "EF_STUN"), 60);
    EXPECT_EQ(Left(CombatEvents::TOTAL_SKILL_DAMAGE, "SLAM"), 150);
    // A miss applies nothing.
    Evasive(*right);
    // Full hit points after the cast are the sign of a miss. The first half left the opponent at
    // 850, so this also relies on each try starting from a fresh fight.
    ASSERT_TRUE(Until([&] { Evasive(*right); },
                      [&] {
                          Cast(slam.get(), 3);
                          return right->data_Current.hp == 1000;
                      }));
    EXPECT_TRUE(right->effects.effectList().empty());
    // The counter stood at 150 after the hit above. Zero here shows that a miss adds no skill
    // damage.
    EXPECT_EQ(Left(CombatEvents::TOTAL_SKILL_DAMAGE, "SLAM"), 0);
}

// Retries only until the blow lands, not until it turns critical. The first landed blow must
// therefore be critical by itself.
TEST_F(ActiveSkillsTest, CriticalHitIsAlwaysCriticalWithoutACriticalRoll) {
    auto crit = Skill<Skill_Active_CriticalHit>("CRIT");
    crit->basePhysicalAttack = 100;
    ASSERT_TRUE(Until([] {},
                      [&] {
                          Cast(crit.get());
                          return left->lastAttack.isHit;
                      }));
    EXPECT_TRUE(left->lastAttack.isCritical);
    // The attack of 100 comes out as 180 once critical, and the critical damage counter must hold
    // the same 180.
    EXPECT_EQ(right->data_Current.hp, 1000 - 180);
    EXPECT_EQ(LeftKey(CombatEvents::TOTAL_CRITICAL_DAMAGE_ALL), 180);
}

// Strikes twice from the same skill, at full and at half hit points, so the difference between the
// two amounts is the bonus alone.
TEST_F(ActiveSkillsTest, DeadlyDaggerAddsAShareOfTheMissingHitPoints) {
    auto dagger = Skill<Skill_Active_DeadlyDagger>("DAGGER");
    dagger->basePhysicalAttack = 100;
    dagger->baseBonusDamagePerHpLoss = 10;
    ASSERT_TRUE(Until([] {},
                      [&] {
                          Cast(dagger.get());
                          return left->lastAttack.isHit;
                      }));
    EXPECT_EQ(left->lastAttack.amount, 100);  // at full hit points nothing is added
    // Half the hit points are taken away before each try, so 500 are missing whichever try lands.
    // The share falls just short of 50 and loses its fraction, hence 49.
    ASSERT_TRUE(Until([&] { right->data_Current.hp = 500; },
                      [&] {
                          Cast(dagger.get());
                          return left->lastAttack.isHit;
                      }));
    EXPECT_EQ(left->lastAttack.amount, 100 + 49);  // 10 % of 500 in single precision
}

// Casts once without retrying, against an evasive opponent. This works only because none of the
// strikes can miss.
TEST_F(ActiveSkillsTest, ShurikenRainNeverMissesAndStrikesThreeTimes) {
    auto rain = Skill<Skill_Active_ShurikenRain>("RAIN");
    rain->basePhysicalDamage = 50;
    Evasive(*right);
    Cast(rain.get());
    EXPECT_EQ(right->data_Current.hp, 1000 - 150);
    // Tells three strikes of 50 from a single one of 150, which would leave the same hit points.
    EXPECT_EQ(LeftKey(CombatEvents::COUNT_HIT), 3);
}

// Either strike may miss, so the cast is repeated until one cast has landed both.
TEST_F(ActiveSkillsTest, DoubleHitStrikesTwice) {
    auto hit = Skill<Skill_Active_DoubleHit>("DOUBLE");
    hit->basePhysicalDamage = 40;
    ASSERT_TRUE(Until([] {},
                      [&] {
                          Cast(hit.get());
                          return LeftKey(CombatEvents::COUNT_HIT) == 2;
                      }));
    // Each strike drops its fraction separately, giving 39 + 39 = 78. Adding first and cutting
    // afterwards would give 79.
    EXPECT_EQ(right->data_Current.hp, 1000 - 2 * 39);  // 40 % of 100 is 39.999996 in single precision
}

// Both skills take their raw damage from the caster's defence, 100 % of 100, and both leave the
// opponent at defence 50. Only the order differs: Smite hits the full defence and deals 28, while
// ArmorBreak cuts first and deals 44. With no defence of their own, both still deal 1.
TEST_F(ActiveSkillsTest, SmiteAndArmorBreakStrikeFromOwnDefencesInTheirOrder) {
    auto smite = Skill<Skill_Active_Smite>("SMITE");
    smite->effect = &armor;
    smite->baseArmorDamageMultiply = 100;
    smite->effectDuration = 80;
    auto brk = Skill<Skill_Active_ArmorBreak>("BREAK");
    brk->effect = &armor;
    brk->baseArmorDamageMultiply = 100;
    brk->armorBreakDuration = 80;
    struct Case {
        const ActiveSkillData* skill;
        int casterDefence;
        int dealt;
    };
    // 100 against defence 100 (cut to 50 before the blow for the armour break).
    for (Case c :
         {Case{smite.get(), 100, 28}, Case{brk.get(), 100, 44}, Case{smite.get(), 0, 1}, Case{brk.get(), 0, 1}}) {
        SCOPED_TRACE(c.skill->codeId);
        // The defences go into the original data ahead of Fresh, so the new fight starts with them
        // in its current data.
        left->data_Original.physicalDefense = c.casterDefence;
        right->data_Original.physicalDefense = 100;
        // There is no retry here. Each case expects at least 1 damage, so the blow has to land
        // under this seed.
        Fresh(5);
        Cast(c.skill);
        EXPECT_EQ(1000 - right->data_Current.hp, c.dealt);
        EXPECT_EQ(right->data_Current.physicalDefense, 50);
        // For these two skills the effect time is looked up by the skill's code, while the cast
        // count on the next line uses the effect's code.
        EXPECT_EQ(Left(CombatEvents::TOTAL_EFFECT_TIME, c.skill->codeId), 80);
        EXPECT_EQ(Left(CombatEvents::COUNT_EFFECT_CAST, "EF_ARMOR"), 1);
    }
}

// Chances of 0 and 100 settle the stun roll, leaving only the hit to chance. The opponent loses
// 100 hit points both times, but the skill's damage counter and the stun time move only in the
// second round.
TEST_F(ActiveSkillsTest, BashCountsItsDamageOnlyWhenTheStunLands) {
    auto bash = Skill<Skill_Active_Bash>("BASH");
    bash->effect = &stun;
    bash->basePhysicalDamage = 100;
    bash->bashDuration = 40;
    for (float chance : {0.0f, 100.0f}) {
        SCOPED_TRACE(chance);
        bash->baseChanceStun = chance;
        ASSERT_TRUE(Until([] {},
                          [&] {
                              Cast(bash.get());
                              return left->lastAttack.isHit;
                          }));
        EXPECT_EQ(right->data_Current.hp, 900);
        bool stunned = chance > 0;
        EXPECT_EQ(right->effects.HasStun(), stunned);
        EXPECT_EQ(Left(CombatEvents::TOTAL_SKILL_DAMAGE, "BASH"), stunned ? 100 : 0);
        EXPECT_EQ(Left(CombatEvents::TOTAL_EFFECT_TIME, "EF_STUN"), stunned ? 40 : 0);
    }
}

// The order shows in the damage: 100 raw deals 44 against defence 50, where the uncut defence of
// 100 would let only 28 through.
TEST_F(ActiveSkillsTest, PierceCutsTheArmourBeforeItsBlow) {
    auto pierce = Skill<Skill_Active_Pierce>("PIERCE");
    pierce->effect = &armor;
    pierce->basePhysicalDamage = 100;
    pierce->baseChancePierce = 100;
    pierce->pierceDuration = 30;
    right->data_Original.physicalDefense = 100;
    ASSERT_TRUE(Until([] {},
                      [&] {
                          Cast(pierce.get());
                          return left->lastAttack.isHit;
                      }));
    EXPECT_EQ(1000 - right->data_Current.hp, 44);
    // The counter takes the raw 100, not the 44 that got through the armour.
    EXPECT_EQ(Left(CombatEvents::TOTAL_SKILL_DAMAGE, "PIERCE"), 100);
    EXPECT_EQ(Left(CombatEvents::COUNT_EFFECT_CAST, "EF_ARMOR"), 1);
}

// Casts the same skill with a certain and then an impossible bleeding. The recorded damage must be
// 198 with it and 99 without.
TEST_F(ActiveSkillsTest, DoubleEdgeMultipliesItsSecondBlowOnAnOpponentWhoStartsToBleed) {
    auto edge = Skill<Skill_Active_DoubleEdge>("EDGE");
    edge->effect = &bleed;
    edge->bleedingChance = 100;
    edge->bleedingDuration = 120;
    edge->bleedingMultiplier = 2;
    edge->baseHpDamage = 10;
    Fresh(2);
    Cast(edge.get());
    // 10 % of 1000 hit points is 99; the second blow doubles it.
    EXPECT_EQ(Left(CombatEvents::TOTAL_SKILL_DAMAGE, "EDGE"), 198);
    EXPECT_EQ(Left(CombatEvents::COUNT_EFFECT_CAST, "EF_BLEED"), 120);
    EXPECT_TRUE(right->effects.HasEffect<Effect_Bleeding>());
    edge->bleedingChance = 0;
    // Uses the same seed as the first cast, so the bleeding chance is the one setting that
    // differs.
    Fresh(2);
    Cast(edge.get());
    EXPECT_EQ(Left(CombatEvents::TOTAL_SKILL_DAMAGE, "EDGE"), 99);
}

// The heal follows the skill's own amount, not the damage dealt. A missed 100 still heals 50, and
// against a bleeding opponent the amount becomes 200 and the heal 100.
TEST_F(ActiveSkillsTest, LifeTapHealsHalfItsAmountEvenOnAMissAndDoublesOnABleedingOpponent) {
    auto tap = Skill<Skill_Active_LifeTap>("TAP");
    tap->effect = &bleed;
    tap->bleedingDuration = 100;
    tap->basePhysicalDamage = 100;
    ASSERT_TRUE(Until(
        [&] {
            Evasive(*right);
            // Half hit points leave room under the maximum of 1000, so the whole heal is visible.
            left->data_Current.hp = 500;
        },
        [&] {
            Cast(tap.get());
            return !left->lastAttack.isHit;
        }));
    EXPECT_EQ(right->data_Current.hp, 1000);
    EXPECT_EQ(left->data_Current.hp, 550);
    EXPECT_EQ(LeftKey(CombatEvents::TOTAL_HEALING), 50);
    tap->bleedingChance = 100;
    Fresh(4);
    // Must follow Fresh, which puts the hit points back to full. The opponent is not bleeding at
    // this point, so the 200 below shows that a bleeding started by the cast itself already
    // counts.
    left->data_Current.hp = 500;
    Cast(tap.get());
    EXPECT_EQ(left->data_Current.hp, 600);
    EXPECT_EQ(Left(CombatEvents::TOTAL_SKILL_DAMAGE, "TAP"), 200);
}

// The share is taken from the maximum, not from the current 500, and its fraction is dropped: 500
// becomes 599 rather than 600.
TEST_F(ActiveSkillsTest, HealingTenPercentOfAThousandHeals99AndStopsAtTheMaximum) {
    auto heal = Skill<Skill_Active_Healing>("HEAL");
    heal->heal_amount = 10;
    left->data_Current.hp = 500;
    Cast(heal.get());
    EXPECT_EQ(left->data_Current.hp, 599);
    EXPECT_EQ(LeftKey(CombatEvents::TOTAL_HEALING), 99);
    // The rest of the test reads the texts shown over the fighters, so simulation is switched off
    // before the fight restarts.
    CombatManager::IS_SIMULATE = false;
    Fresh(1);
    text.texts.clear();
    Cast(heal.get());
    EXPECT_EQ(left->data_Current.hp, 1000);
    ASSERT_FALSE(text.texts.empty());
    // The text shows the computed heal of 99, although the caster was already full and gained
    // nothing.
    EXPECT_EQ(text.texts[0].text, "+99");
}

// Checks a different value on each side, so effects handed to the wrong fighter would fail. The
// caster's defence rises from 100 to 150 and the opponent's minimum damage falls from 100 to 50.
TEST_F(ActiveSkillsTest, BattleShoutPutsOneEffectOnEachSide) {
    Effect_Skill_BattleShout_Positive up;
    up.codeId = "UP";
    up.activateConditions = {EffectActivateCondition::After_Apply};
    up.baseArmorAdded = 50;
    Effect_Skill_BattleShout_Negative down;
    down.codeId = "DOWN";
    down.activateConditions = {EffectActivateCondition::After_Apply};
    down.basePhysicalDamageReduction = 50;
    auto shout = Skill<Skill_Active_BattleShout>("SHOUT");
    shout->positiveEffect = &up;
    shout->negativeEffect = &down;
    shout->effectDuration = 60;
    left->data_Original.physicalDefense = 100;
    Fresh(1);
    Cast(shout.get());
    EXPECT_EQ(left->data_Current.physicalDefense, 150);
    EXPECT_EQ(right->data_Current.minPhysicalDamage, 50);
    EXPECT_EQ(Left(CombatEvents::COUNT_EFFECT_CAST, "UP"), 60);
    EXPECT_EQ(Left(CombatEvents::COUNT_EFFECT_CAST, "DOWN"), 60);
}

// Casts a buff and then a debuff in one fight, with a reaction waiting on the opponent. The buff
// must neither reach the opponent nor set off the reaction; the debuff must do both.
TEST_F(ActiveSkillsTest, EffectSkillsBuffTheCasterAndDebuffTheOpponentWhoMayReact) {
    Effect_Faith faith;
    faith.codeId = "FAITH";
    faith.activateConditions = {EffectActivateCondition::After_Apply};
    faith.baseArmorPoint = 7;
    Effect_Weaken weaken;
    weaken.codeId = "WEAKEN";
    weaken.activateConditions = {EffectActivateCondition::After_Apply};
    weaken.basePhysicalDamagePoint = 5;
    Skill_Active_Faith buff;
    buff.codeId = "SK_FAITH";
    buff.effect = &faith;
    buff.effectDuration = 100;
    Skill_Active_Weaken debuff;
    debuff.codeId = "SK_WEAKEN";
    debuff.effect = &weaken;
    debuff.effectDuration = 100;
    RecordingTrigger reaction;
    reaction.condition = TriggerSkillCondition::Casted_Debuff;
    // A certain chance takes the roll out of the test, so a reaction that stays silent can only be
    // due to its condition.
    reaction.baseChance = 100;
    right->skill_Trigger.SetSkillData(&reaction, 1);
    Fresh(1);
    Cast(&buff);
    EXPECT_EQ(left->data_Current.physicalDefense, 7);
    EXPECT_TRUE(right->effects.effectList().empty());
    EXPECT_EQ(reaction.fired, 0);
    Cast(&debuff);
    // The fight was not restarted between the casts, so both effects are in force: defence 0 + 7
    // on the caster, minimum damage 100 - 5 on the opponent.
    EXPECT_EQ(right->data_Current.minPhysicalDamage, 95);
    EXPECT_EQ(reaction.fired, 1);
    EXPECT_EQ(Left(CombatEvents::COUNT_EFFECT_CAST, "FAITH"), 1);
    EXPECT_EQ(Left(CombatEvents::COUNT_EFFECT_CAST, "WEAKEN"), 1);
}

// Times are stored in ticks and shown in seconds at 40 ticks each, so a cooldown of 240 reads 6
// and a duration of 40 reads 1.0.
TEST_F(ActiveSkillsTest, DescriptionsShowLevelValuesAndSeconds) {
    auto slam = Skill<Skill_Active_SlamGround>("SLAM", 240);
    slam->effect = &stun;
    stun.effectName = "Stun";
    // The effect formats its own description first, giving "Stun!", and the skill then inserts
    // that text as its {2}.
    stun.descriptionFormat = "{0}!";
    slam->descriptionFormat = "{0}% {1} ({2}) {3:F1}s cd {4}s";
    slam->basePhysicalDamage = 120;
    slam->physicalDamagePerLevel = 5;
    slam->effectDuration = 40;
    slam->effectDurationPerLevel = 10;
    EXPECT_EQ(slam->GetSkillDescription(1), "120% Stun (Stun!) 1.0s cd 6s");
    // Two steps above level 1: 120 + 2 x 5 = 130 %, and (40 + 2 x 10) / 40 = 1.5 seconds. The
    // cooldown does not change with the level.
    EXPECT_EQ(slam->GetSkillDescription(3), "130% Stun (Stun!) 1.5s cd 6s");
    Skill_Active_Faith faithSkill;
    Effect_Faith faith;
    faith.effectName = "Faith";
    faith.descriptionFormat = "+{1}%";
    faith.baseArmorAdd = 15;
    faith.armorAddPerLevel = 3;
    faithSkill.effect = &faith;
    faithSkill.effectDuration = 200;
    faithSkill.cooldown = 400;
    faithSkill.descriptionFormat = "{0}: {1} for {2}s, every {3}s";
    // The skill passes its level on to the effect, so level 2 shows 15 + 3 = 18 %. The durations
    // are 200 / 40 = 5 and 400 / 40 = 10 seconds.
    EXPECT_EQ(faithSkill.GetSkillDescription(2), "Faith: +18% for 5s, every 10s");
}
