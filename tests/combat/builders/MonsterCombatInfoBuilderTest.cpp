// A monster definition becomes the right participant: its base values as they stand, no
// critical damage, its four skills; shipped monsters fight a hero-like fighter to the end.
#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "combat/builders/MonsterCombatInfoBuilder.h"
#include "combat/builders/ShippedCatalogue.h"
#include "core/data/Datas.h"
#include "core/sound/UnitSounds.h"
#include "platform/Engine.h"

namespace {
// A level-appropriate warrior with the class's own skills from the catalogue.
void MakeHero(CombatParticipant& hero, const SkillDataDictionary& skills, int level) {
    // The numbers grow linearly with the level, so one formula covers the whole monster table: at
    // level 12 the hero has 740 hp, hits for 68 to 102 and has a critical chance of 880.
    CombatParticipantData d;
    d.level = level;
    d.hp = 200 + 45 * level;
    d.minPhysicalDamage = 20 + 4 * level;
    d.maxPhysicalDamage = 30 + 6 * level;
    d.attackSpeed = 500 + 15 * level;
    d.attackRating = 330 + 30 * level;
    d.physicalDefense = 5 + 3 * level;
    d.magicalDefense = 3 + 2 * level;
    d.evasion = 20 + 5 * level;
    d.criticalChance = 400 + 40 * level;
    d.hpRecoveryPoint = 2;
    hero.data_Original = d;
    hero.unitType = CombatParticipant::TYPE_HUMAN;
    // Integer division raises the skill level at each fifth level: levels 1 to 4 give 1, level 5
    // gives 2 and level 12 gives 3.
    int sl = 1 + level / 5;
    hero.skill_AutoCast.SetSkillData(skills.GetSkill("SK_WAR_STRIKE"), sl);
    hero.skill_Active_Left.SetSkillData(skills.GetSkill("SK_WAR_BASH"), sl);
    hero.skill_Active_Right.SetSkillData(skills.GetSkill("SK_WAR_WARCRY"), sl);
    hero.skill_Trigger.SetSkillData(skills.GetSkill("SK_WAR_ADDITIONAL_SLASH"), sl);
}
}  // namespace

class MonsterBuilderTest : public CombatTest {};

TEST_F(MonsterBuilderTest, CopiesBaseValuesTruncatesAttributesAndDropsCriticalDamage) {
    GameObject* data = GameObject::Create("Data");
    auto* catalogue = data->AddComponent<SkillDataDictionary>();
    auto bite = std::make_unique<AutocastSkillData>();
    bite->codeId = "BITE";
    // Taken before the move, which leaves bite empty. The object itself stays where it is, so its
    // address can still be compared with the bound skill below.
    const SkillData* biteRow = bite.get();
    catalogue->skills.push_back(std::move(bite));
    // The builder is handed only the monster, so it has to find BITE by code id through the
    // registry; the catalogue must be registered before SetData runs.
    Datas::AddDict(catalogue);

    MonsterData m;
    m.level = 12;
    // Fractions close to the next whole number tell truncation from rounding: 7.9 must become 7
    // and 0.99 must become 0, where rounding would give 8 and 1.
    m.baseStrength = 7.9f;
    m.baseAgility = 3.2f;
    m.baseVitality = 5.0f;
    m.baseDexterity = 0.99f;
    m.baseIntelligent = 2.5f;
    m.baseHp = 456;
    m.baseMinPhysicalDamage = 11;
    m.baseMaxPhysicalDamage = 22;
    m.baseAttackSpeed = 700;
    m.baseCriticalChance = 321;
    // Non-zero here, so the zeros expected in the builder and in the participant show that the
    // value is dropped and not merely missing.
    m.baseCriticalDamage = 40;
    m.baseHpRecoveryPoint = 3;
    m.basePhysicalBlockChance = 15;
    m.skillInfos.autoCast = {"BITE", 4};
    m.skillInfos.activeLeft = {"NO_SUCH_SKILL", 2};
    m.skillInfos.trigger = {"BITE", 3};  // not a reaction: the slot stays empty
    m.sound.sounds = {{"attack", {"growl"}}};

    MonsterCombatInfoBuilder b;
    b.SetData(m);
    EXPECT_EQ(b.strength, 7);
    EXPECT_EQ(b.dexterity, 0);
    EXPECT_EQ(b.criticalDamage, 0);
    // An unknown code id is not an error: the skill pointer is null but the level from the entry,
    // 2, is kept. An entry that was not set at all has level 0.
    EXPECT_EQ(b.skillTable.activeLeft.skill, nullptr);
    EXPECT_EQ(b.skillTable.activeLeft.level, 2);
    EXPECT_EQ(b.skillTable.activeRight.level, 0);
    b.BindDataToCombatParticipant(*right);

    const auto& d = right->data_Original;
    EXPECT_EQ(d.level, 12);
    EXPECT_EQ(d.hp, 456);
    EXPECT_EQ(d.maxPhysicalDamage, 22);
    EXPECT_EQ(d.attackSpeed, 700);
    EXPECT_EQ(d.criticalChance, 321);
    EXPECT_EQ(d.criticalDamage, 0);
    EXPECT_EQ(d.blockPhysicalDamageChance, 15);
    EXPECT_EQ(d.hpRecoveryPoint, 3);
    EXPECT_EQ(right->unitType, CombatParticipant::TYPE_MOB);
    EXPECT_EQ(right->skill_AutoCast.skillData, biteRow);
    EXPECT_EQ(right->skill_AutoCast.currentSkillLevel, 4);
    EXPECT_FALSE(right->skill_Active_Left.HasSkill());
    EXPECT_EQ(right->skill_Active_Left.currentSkillLevel, 2);
    EXPECT_FALSE(right->skill_Trigger.HasSkill());
    EXPECT_EQ(right->skill_Trigger.currentSkillLevel, 3);
    ASSERT_NE(right->UnitSoundTable(), nullptr);
    EXPECT_EQ(right->UnitSoundTable()->GetSound("attack"), "growl");
}

TEST_F(MonsterBuilderTest, AMonsterWithoutAnAutocastEntryHasAnEmptySlot) {
    MonsterData m;
    m.baseHp = 10;
    MonsterCombatInfoBuilder b;
    b.SetData(m);
    // Filling the slot first makes the test fail if binding merely skips a missing entry and
    // leaves the old skill at level 5 behind.
    right->skill_AutoCast.SetSkillData(&basic, 5);
    b.BindDataToCombatParticipant(*right);
    EXPECT_FALSE(right->skill_AutoCast.HasSkill());
    EXPECT_EQ(right->skill_AutoCast.currentSkillLevel, 0);
}

TEST_F(MonsterBuilderTest, EveryShippedMonsterGetsItsFourSkills) {
    ShippedCatalogue data = ShippedCatalogue::Load();
    ASSERT_EQ(data.error, "");
    // With an empty table the loop below would pass without checking anything.
    ASSERT_GT(data.monsters->Count(), 0);
    for (const auto& m : data.monsters->Datas()) {
        SCOPED_TRACE(m->CodeId());
        MonsterCombatInfoBuilder b;
        b.SetData(*m);
        // The same participant is bound again for each monster, so binding has to overwrite the
        // slots; otherwise a monster without a skill would pass with the one left by its
        // predecessor.
        b.BindDataToCombatParticipant(*right);
        EXPECT_TRUE(right->skill_AutoCast.HasSkill());
        EXPECT_TRUE(right->skill_Active_Left.HasSkill());
        EXPECT_TRUE(right->skill_Active_Right.HasSkill());
        EXPECT_TRUE(right->skill_Trigger.HasSkill());
        EXPECT_GE(right->skill_AutoCast.currentSkillLevel, 1);
    }
}

TEST_F(MonsterBuilderTest, ShippedMonstersFightAHeroToTheEndSimulated) {
    ShippedCatalogue data = ShippedCatalogue::Load();
    ASSERT_EQ(data.error, "");
    int heroWins = 0, fights = 0, monsterCasts = 0;
    for (const auto& m : data.monsters->Datas()) {
        SCOPED_TRACE(m->CodeId());
        MakeHero(*left, *data.skills, m->Level());
        MonsterCombatInfoBuilder b;
        b.SetData(*m);
        b.BindDataToCombatParticipant(*right);
        int result = manager->SimulateCombat(1234 + m->Id(), 90);
        ++fights;
        // The fight ends by a death well inside the limit.
        EXPECT_TRUE(left->IsDead() || right->IsDead());
        EXPECT_LT(manager->GetCombatTimeTick(), manager->combatTimeLimit);
        if (result == CombatManager::ATTACKER_WIN) ++heroWins;
        // The monster used its skills when it lived to take a turn.
        const auto& info = m->SkillInfos();
        monsterCasts += manager->GetValue(CombatSide::DEFENDER,
                                          CombatEvents::Format(CombatEvents::COUNT_SKILL_CAST, info.activeLeft.codeId));
        // A replay of the same seed gives the same fight.
        int ticks = manager->GetCombatTimeTick();
        // The first run's tick count is saved beforehand because this run uses the same manager.
        // Neither fighter is rebuilt in between, so equal results also show that a finished fight
        // leaves nothing on them that alters the next one.
        EXPECT_EQ(manager->SimulateCombat(1234 + m->Id(), 90), result);
        EXPECT_EQ(manager->GetCombatTimeTick(), ticks);
    }
    EXPECT_GT(heroWins, 0);
    // This is a total over the table, not a demand on each monster, since one that dies early may
    // not cast. The division is whole: with 7 monsters the total must exceed 3.
    EXPECT_GT(monsterCasts, data.monsters->Count() / 2);
    EXPECT_EQ(fights, data.monsters->Count());
}

TEST_F(MonsterBuilderTest, AShippedMonsterFightsATimedFightToItsCallback) {
    ShippedCatalogue data = ShippedCatalogue::Load();
    ASSERT_EQ(data.error, "");
    const MonsterData* m = data.monsters->Get("MON_GOBLIN_CHIEF");
    ASSERT_NE(m, nullptr);
    MakeHero(*left, *data.skills, m->Level());
    MonsterCombatInfoBuilder b;
    b.SetData(*m);
    b.BindDataToCombatParticipant(*right);
    int calls = 0;
    bool leftWon = false;
    manager->SetCombatCallback([&](bool won) {
        ++calls;
        leftWon = won;
    });
    manager->LoadCombat(77, 4.0f, 90);
    // The loop stops at the first callback and gives up after 2000 rounds of 0.25, 500 in total,
    // so a fight that never ends fails at the assertion below instead of hanging. Both 0.25 and
    // 1/32 are exact in binary, so the steps add no rounding drift.
    for (int i = 0; i < 2000 && calls == 0; ++i) Engine::Advance(0.25f, 1.0f / 32.0f);
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(left->IsDead() || right->IsDead());
    // The flag is told from the left fighter's side, so it has to agree with that fighter being
    // alive.
    EXPECT_EQ(leftWon, !left->IsDead());
    EXPECT_FALSE(text.texts.empty());  // the timed fight shows its texts
}
