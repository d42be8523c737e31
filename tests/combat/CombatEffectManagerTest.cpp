// The effect runtime: the four stacking rules, expiry, removal by kind and class.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/CombatHelper.h"
#include "combat/CombatTextStyle.h"

namespace {
// Running effects are matched by class, so a test that needs an effect which does not merge with
// CountingEffect needs a second class.
class OtherEffect : public EffectData {};
}  // namespace

class CombatEffectManagerTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // IS_SIMULATE is static and would carry over from an earlier test, so it is set for each
        // one.
        CombatManager::IS_SIMULATE = false;
        left->data_Original = Fighter(300, 0, 10, 20);
        left->Init();
        effect.effectName = "Burn";
        // Without this entry ApplyEffect_AfterApply would not be called and afterApply would stay
        // 0.
        effect.activateConditions = {EffectActivateCondition::After_Apply};
    }
    CombatEffectManager& fx() { return left->effects; }
    CountingEffect effect;
};

TEST_F(CombatEffectManagerTest, NoStackRunsTwice) {
    effect.stackType = EffectStackType::No_Stack;
    // The numbers after the effect are its level, its duration in ticks and its stack count.
    fx().AddEffectWithData(&effect, 1, 10, 1);
    fx().AddEffectWithData(&effect, 1, 20, 1);
    ASSERT_EQ(fx().effectList().size(), 2u);
    EXPECT_EQ(fx().effectList()[0]->currentDuration, 10);
    EXPECT_EQ(fx().effectList()[1]->currentDuration, 20);
    EXPECT_EQ(text.Plain(), (std::vector<std::string>{"Burn", "Burn"}));
    EXPECT_EQ(effect.afterApply, 2);
}

TEST_F(CombatEffectManagerTest, PreferLevelKeepsTheHigherLevelButRunsTheApplyStepsAgain) {
    CountingDebuff debuff;  // to see the receiver's debuff trigger asked again
    debuff.stackType = EffectStackType::Overriden_PreferLevel;
    RecordingTrigger trig;
    trig.condition = TriggerSkillCondition::Casted_Debuff;
    trig.baseChance = 100;
    trig.result = false;  // no cooldown starts, so it is asked every time
    left->skill_Trigger.SetSkillData(&trig, 1);
    CombatHelper::SetCombatRandomSeed(1);
    CombatEffect* e = fx().AddEffectWithData(&debuff, 3, 50, 1);
    // Shortened by hand, so that an untouched duration (20) can be told from a restart at 50 or a
    // takeover of the new 80.
    e->currentDuration = 20;
    CombatEffect* again = fx().AddEffectWithData(&debuff, 2, 80, 1);
    // The refused effect still yields the running one, so the return value does not tell whether
    // anything changed.
    EXPECT_EQ(again, e);
    EXPECT_EQ(e->effectLevel, 3);
    EXPECT_EQ(e->currentDuration, 20);
    // Two firings for two applies: the refused one asked the trigger as well.
    EXPECT_EQ(trig.fired, 2);
    fx().AddEffectWithData(&debuff, 4, 80, 1);  // a level at least as high replaces
    EXPECT_EQ(e->effectLevel, 4);
    EXPECT_EQ(e->currentDuration, 80);
    EXPECT_EQ(e->stackCount, 1);
    EXPECT_EQ(fx().effectList().size(), 1u);
}

TEST_F(CombatEffectManagerTest, PreferDurationTiesUpdate) {
    effect.stackType = EffectStackType::Overriden_PreferDuration;
    CombatEffect* e = fx().AddEffectWithData(&effect, 1, 50, 1);
    // 50 against 50 is a tie, and the newcomer wins it, bringing level 5 along.
    fx().AddEffectWithData(&effect, 5, 50, 1);
    EXPECT_EQ(e->effectLevel, 5);
    fx().AddEffectWithData(&effect, 7, 49, 1);  // shorter: unchanged
    EXPECT_EQ(e->effectLevel, 5);
    EXPECT_EQ(e->originalDuration, 50);
    // Three applies were made and all three are counted, including the shorter one that changed
    // nothing.
    EXPECT_EQ(effect.begins, 3);
    EXPECT_EQ(effect.afterApply, 3);
}

TEST_F(CombatEffectManagerTest, IncreaseStackCountCapsOnlyOnMerge) {
    effect.stackType = EffectStackType::Increase_Stack_Count;
    effect.maxStack = 5;
    CombatEffect* e = fx().AddEffectWithData(&effect, 1, 30, 4);
    // 4 + 3 = 7 is cut to the maximum of 5. Level and duration are taken from the newcomer.
    fx().AddEffectWithData(&effect, 2, 60, 3);
    EXPECT_EQ(e->stackCount, 5);
    EXPECT_EQ(e->effectLevel, 2);
    EXPECT_EQ(e->currentDuration, 60);
    // The text shows the count after merging, 5 and not the 3 just added.
    EXPECT_EQ(text.Plain(), (std::vector<std::string>{"4xBurn", "5xBurn"}));

    OtherEffect fresh;
    fresh.stackType = EffectStackType::Increase_Stack_Count;
    fresh.maxStack = 5;
    // A first apply starts a new entry and is not cut, so a count of 7 stands above the maximum of
    // 5.
    EXPECT_EQ(fx().AddEffectWithData(&fresh, 1, 30, 7)->stackCount, 7);
}

TEST_F(CombatEffectManagerTest, SameClassMeansSameEffect) {
    CountingEffect second;  // another row of the same class
    effect.stackType = second.stackType = EffectStackType::Increase_Stack_Count;
    effect.maxStack = second.maxStack = 9;
    fx().AddEffectWithData(&effect, 1, 30, 1);
    fx().AddEffectWithData(&second, 1, 30, 1);
    ASSERT_EQ(fx().effectList().size(), 1u);
    EXPECT_EQ(fx().effectList()[0]->stackCount, 2);
    EXPECT_TRUE(fx().ContainEffectWithSameType(&second));
    OtherEffect other;
    EXPECT_FALSE(fx().ContainEffectWithSameType(&other));
    // Removal also goes by class: the entry was started from effect, yet second removes it.
    fx().RemoveEffectWithData(&second);
    EXPECT_TRUE(fx().effectList().empty());
    // The sum is checked so that it does not matter which of the two objects gets the call. One
    // call covers both stacks.
    EXPECT_EQ(effect.removed + second.removed, 1);
}

TEST_F(CombatEffectManagerTest, ExpiryAndOrder) {
    effect.stackType = EffectStackType::No_Stack;
    OtherEffect other;
    fx().AddEffectWithData(&effect, 1, 1, 1);
    fx().AddEffectWithData(&other, 1, 3, 1);
    // A duration of 0 does not end the effect at once; it enters the list and stays until the next
    // tick.
    fx().AddEffectWithData(&effect, 1, 0, 1);
    EXPECT_EQ(fx().GetLatestEffect()->effect, &effect);
    fx().UpdateTick();  // both short ones end at the next tick
    ASSERT_EQ(fx().effectList().size(), 1u);
    EXPECT_EQ(fx().effectList()[0]->effect, &other);
    EXPECT_EQ(effect.removed, 2);
    // One of the three ticks has passed, so 2 of 3 remain.
    EXPECT_FLOAT_EQ(fx().effectList()[0]->GetDurationProgress(), 2.0f / 3.0f);
}

TEST_F(CombatEffectManagerTest, CleansingByKind) {
    CountingBuff buff;
    CountingDebuff debuff;
    effect.stackType = buff.stackType = debuff.stackType = EffectStackType::No_Stack;
    fx().AddEffectWithData(&buff, 1, 10, 1);
    fx().AddEffectWithData(&effect, 1, 10, 1);
    fx().AddEffectWithData(&debuff, 1, 10, 1);
    // Styles: buff positive, plain and debuff negative.
    ASSERT_EQ(text.texts.size(), 3u);
    EXPECT_EQ(text.texts[0].style, CombatTextStyle::POSITIVE_EFFECT);
    EXPECT_EQ(text.texts[1].style, CombatTextStyle::NEGATIVE_EFFECT);
    EXPECT_EQ(text.texts[2].style, CombatTextStyle::NEGATIVE_EFFECT);
    fx().RemoveAllDebuffs();
    fx().RemoveAllBuffs();
    // The plain effect has the negative text style but belongs to neither kind. Removal follows
    // the kind, not the style.
    ASSERT_EQ(fx().effectList().size(), 1u);  // the plain one survives both
    EXPECT_EQ(fx().effectList()[0]->effect, &effect);
    EXPECT_EQ(buff.removed + debuff.removed, 2);
}

TEST_F(CombatEffectManagerTest, HooksFireOnTheirConditionsOnly) {
    effect.stackType = EffectStackType::No_Stack;
    effect.activateConditions = {EffectActivateCondition::After_Hp_Loss};
    fx().AddEffectWithData(&effect, 1, 100, 1);
    EXPECT_EQ(effect.afterApply, 0);  // not listed: the hook does not run
    EXPECT_TRUE(fx().ContainEffectWithCondition(EffectActivateCondition::After_Hp_Loss));
    // The attack is filled in by hand instead of through Calculate, so no roll can turn it into a
    // miss.
    CombatAttack hit;
    hit.type = DamageType::PHYSICAL;
    hit.isHit = true;
    hit.hpDeal = 10;
    right->ProcAttack(hit);  // lands on left: After_Attack_Landed is not listed, After_Hp_Loss is
    EXPECT_EQ(effect.landed, 0);
    EXPECT_EQ(effect.hpLoss, 1);
    left->ModifyHp(5, false, false);  // a gain asks nothing
    EXPECT_EQ(effect.hpLoss, 1);
}
