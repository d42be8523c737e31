// The hero fight builder: a small hand-computed hero (attributes, worn items, passive
// skills, slots), and a shipped class in generated equipment fighting a shipped monster.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/ActiveSkillData.h"
#include "combat/AutocastSkillData.h"
#include "combat/CombatFixture.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "combat/builders/MonsterCombatInfoBuilder.h"
#include "core/data/Datas.h"
#include "core/sound/UnitSounds.h"
#include "model/data/GameDataTables.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/data/skills/PassiveSkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/HeroStatsSkill.h"
#include "model/items/EconomyFixture.h"
#include "model/items/Equipment.h"
#include "model/items/ItemGenerator.h"
#include "platform/resources/Resources.h"

namespace {

namespace P = ItemPropertyEnum;

// A made-up class, six skills, a helm and a sword with values small enough to check by hand. SetUp
// fills the parts, and Built feeds them to a builder as a level 5 hero, so tests differ mainly in
// the inventory they pass. Changing a number here shifts the expected values in the tests below.
class HeroBuilderTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        cls.baseStrength = 10.5f;
        cls.baseAgility = 8;
        cls.baseVitality = 9;
        cls.baseDexterity = 7;
        cls.baseIntelligent = 3;
        cls.strengthPerLevel = 1.5f;
        cls.agilityPerLevel = 1;
        cls.vitalityPerLevel = 1.25f;
        cls.dexterityPerLevel = 0.5f;
        cls.intelligentPerLevel = 0.2f;
        cls.baseHp = 100;
        cls.baseMinPhysicalDamage = 10;
        cls.baseMaxPhysicalDamage = 15;
        cls.baseAttackSpeed = 500;
        cls.baseAttackRating = 300;
        cls.basePhysicalDefense = 5;
        cls.baseMagicalDefense = 2;
        cls.baseEvasion = 20;
        cls.baseCriticalChance = 200;
        cls.baseCriticalDamage = 150;
        cls.basePhysicalDamageReducePoint = 1;
        cls.baseDamageMeleeReflectPoint = 2;
        cls.basePhysicalBlockChance = 50;
        cls.baseHpRecoveryPoint = 2;
        cls.sound.sounds.push_back({"attack", {"hero_attack_1"}});

        // The type given to Skill matters as much as the id: it decides which slot accepts the
        // skill, and the slot test relies on 1006 being a passive.
        Skill<AutocastSkillData>(1001);
        Skill<ActiveSkillData>(1002);
        Skill<ActiveSkillData>(1003);
        // Each row holds a property key, a value at level 1 and a gain per further level: 5 + 2 x
        // 2 = 9 at level 3. Rows with the same key add up, giving 10 hit points in total.
        Skill<PassiveSkillData>(1006)->datas = {{"P_5", 5, 2}, {"P_5", 1, 0}};  // level 3: 9 + 1
        Skill<PassiveSkillData>(1007)->datas = {{"P_9", 100, 100}};             // learned at level 0
        Skill<PassiveSkillData>(1008)->datas = {{"P_26", 500, 0}};              // 50 percent regeneration
        Datas::AddDict(&catalogue);

        helm.SetData(world.items.GetEquipmentData(std::string("EQ_HELM")));
        helm.BaseProperties() = {{world.Property(P::DEFENSE_PHYSICAL_POINT), 10}};
        helm.ExtraProperties() = {{world.Property(P::ATTRIBUTE_VITALITY), 5},
                                  {world.Property(P::ATTRIBUTE_STRENGTH), 10}};
        sword.SetData(world.items.GetEquipmentData(std::string("EQ_SWORD")));
        sword.BaseProperties() = {{world.Property(P::MAX_PHYSICAL_DAMAGE_POINT), 20},
                                  {world.Property(P::MIN_PHYSICAL_DAMAGE_POINT), 8}};
        // Percent properties are in tenths of a percent: 105 means 10.5 percent of damage, and 100
        // means 10 percent of hit points.
        sword.ExtraProperties() = {{world.Property(P::ENHANCED_PHYSICAL_DAMAGE_PERCENT), 105},
                                   {world.Property(P::HITPOINT_PERCENT), 100},
                                   {world.Property(P::ATTRIBUTE_ALL), 2},
                                   {world.Property(P::ATTACK_SPEED_POINT), 30}};
        // The inventory keeps the addresses of the fixture's own items, so both must live as long
        // as the inventory and the builders made from it.
        inventory.SetHelm(&helm);
        inventory.SetPrimaryWeapon(&sword);

        // 1001 is listed twice on purpose, at level 2 and then 4, to show which entry a slot
        // takes. 1003 is left out although a slot names it below, and 1007 is listed at level 0.
        skills.DistributedSkills() = {{1001, 2}, {1002, 1}, {1006, 3}, {1007, 0}, {1008, 1}, {1001, 4}};
        skills.SetSkill_autoCast(1001);
        skills.SetSkill_activeLeft(1002);
        skills.SetSkill_activeRight(1003);  // not learned
        skills.SetSkill_trigger(1006);      // a passive in the trigger slot

        attributes.SetDistributedStrength(6);
        attributes.SetDistributedVitality(4);
        attributes.SetDistributedDexterity(2);
        // Points not yet spent must not count: strength is expected from the 6 distributed points
        // alone, and the 30 here show up in no expected value.
        attributes.SetUndistributedPoint(30);
    }
    // Adds a skill to the catalogue, which owns it. The returned pointer lets SetUp fill in the
    // rows and stays valid as the list grows, since only the owning pointers move.
    template <class T>
    T* Skill(int id) {
        auto s = std::make_unique<T>();
        s->id = id;
        s->codeId = "SK_" + std::to_string(id);
        T* raw = s.get();
        catalogue.skills.push_back(std::move(s));
        return raw;
    }
    // FinalSetup comes last because it works the stats out from what the setters stored. Level 5
    // means four level gains on top of the class base.
    HeroCombatInfoBuilder Built(const HeroInventory& inv) {
        HeroCombatInfoBuilder b;
        b.SetHeroLevel(5);
        b.SetHeroData(&cls);
        b.SetHeroInventory(inv);
        b.SetHeroSkills(skills);
        b.SetHeroAttributes(attributes);
        b.FinalSetup();
        return b;
    }

    EconomyData world;
    SkillDataDictionary catalogue;
    HeroData cls;
    Equipment helm, sword;
    HeroInventory inventory;
    HeroStatsSkill skills;
    HeroStatsAttribute attributes;
};

}  // namespace

// The whole stat block is compared at once, so a field not set in want must still have its default
// value in the built fighter.
TEST_F(HeroBuilderTest, StatBlockOfASmallHeroComputedByHand) {
    HeroCombatInfoBuilder b = Built(inventory);
    b.BindDataToCombatParticipant(*left);
    const CombatParticipantData& d = left->data_Original;
    // Attributes: floor(distributed + class base + 4 x per level), items add +10 strength,
    // +5 vitality and +2 to all.
    EXPECT_EQ(b.basestrength, 22);  // floor(16.5 + 6)
    EXPECT_EQ(b.bonusstrength, 12);
    EXPECT_EQ(b.basevitality, 18);
    EXPECT_EQ(b.bonusvitality, 7);
    EXPECT_EQ(b.baseintelligent, 3);  // floor(3.8)
    CombatParticipantData want;
    want.level = 5;
    want.strength = 34;
    // Agility is 8 + 4 x 1 = 12, plus the sword's 2. Dexterity is 7 + 4 x 0.5 + 2 distributed =
    // 11, plus 2.
    want.agility = 14;
    want.vitality = 25;
    want.dexterity = 13;
    want.intelligent = 5;
    // The 10 percent is the sword's and is taken from 600, before the passive's flat 10 is added:
    // 60 + 10 = 70. Taken from 610 it would make 71.
    want.hp = 600 + 70;                // 100 + 20 x (18 + 7); passives 10 + 10 percent of 600
    // Damage grows with the base strength of 22, not the total of 34, which would give 44 here
    // before the sword. The percentage applies to the hero's 32, without the sword's own 8.
    want.minPhysicalDamage = 32 + 11;  // 10 + 22 x 1; 8 + 10.5 percent of 32 = 11.36
    want.maxPhysicalDamage = 59 + 26;  // 15 + 22 x 2; 20 + 6.195
    // Once and twice the base intelligence of 3; the 2 points from the sword leave magical damage
    // alone.
    want.minMagicalDamage = 3;
    want.maxMagicalDamage = 6;
    want.attackSpeed = 800 + 30;     // 500 + 12 x 25
    want.attackRating = 410;         // 300 + 11 x 10
    want.physicalDefense = 32 + 10;  // 5 + 18 x 1.5; the helm's 10 (the level-0 passive adds nothing)
    // Rounding halves up would give 25 here.
    want.magicalDefense = 24;        // 2 + 18 + 4.5 = 24.5, half to even
    // 81.2 loses its fraction. The base agility of 12 is used, not 14.
    want.evasion = 81;               // 20 + 12 x 5.1
    want.criticalChance = 550;       // 200 + 12 x 20 + 11 x 10
    want.criticalDamage = 150;
    want.meleeDamageReflectPoint = 2;
    want.blockPhysicalDamageChance = 50;
    want.reducePhysicalDamagePoint = 1;
    // The passive's half of 11 is 5.5 and is cut to 5. Rounding half to even, as for magical
    // defence, would give 6.
    want.hpRecoveryPoint = 11 + 5;  // floor(2 + 9); floor(50 percent of 11)
    EXPECT_EQ(d, want);
    EXPECT_EQ(left->unitType, CombatParticipant::TYPE_HUMAN);
    ASSERT_NE(left->UnitSoundTable(), nullptr);
    EXPECT_EQ(left->UnitSoundTable()->GetSound("attack"), "hero_attack_1");
}

// Builds the same hero with and without items and compares the class-derived base values. Item
// attributes raise the totals, but of the values compared here only the base hit points follow
// them.
TEST_F(HeroBuilderTest, AttributeBonusesReachTheFightOnlyThroughHitPoints) {
    HeroInventory none;
    HeroCombatInfoBuilder bare = Built(none);
    HeroCombatInfoBuilder worn = Built(inventory);
    EXPECT_EQ(worn.strength() - bare.strength(), 12);
    EXPECT_EQ(worn.baseminPhysicalDamage, bare.baseminPhysicalDamage);
    EXPECT_EQ(worn.baseattackSpeed, bare.baseattackSpeed) << "+2 agility changes nothing";
    EXPECT_EQ(worn.basephysicalDefense, bare.basephysicalDefense) << "+7 vitality: no defence";
    EXPECT_EQ(worn.basehpRecoveryPoint, bare.basehpRecoveryPoint);
    // Helm and sword bring 5 + 2 = 7 vitality, worth 20 hit points each: 140.
    EXPECT_EQ(worn.baseHp - bare.baseHp, 7 * 20);
    EXPECT_EQ(worn.Inv().equipments.size(), 2u);
    EXPECT_EQ(worn.Inv().equipments[0], &helm) << "helm before the primary weapon";
    EXPECT_EQ(bare.GetProperty(P::HITPOINT_POINT), 10) << "passives count without items";
}

TEST_F(HeroBuilderTest, SlotsTakeTheLastLearnedEntryAndStayEmptyWhenNotLearnedOrOfTheWrongKind) {
    HeroCombatInfoBuilder b = Built(inventory);
    // The later of the two entries for 1001 wins, so the level is 4 and not 2.
    EXPECT_EQ(b.Skill().autoCast.level, 4);
    EXPECT_EQ(b.Skill().activeRight.skill, nullptr);
    EXPECT_EQ(b.Skill().activeRight.level, 0);
    // 1006, 1007 and 1008: the passive learned at level 0 is listed too, though it adds nothing to
    // the stats.
    EXPECT_EQ(b.Skill().passiveSkills.size(), 3u);
    b.BindDataToCombatParticipant(*left);
    EXPECT_TRUE(left->skill_AutoCast.HasSkill());
    EXPECT_EQ(left->skill_AutoCast.currentSkillLevel, 4);
    EXPECT_TRUE(left->skill_Active_Left.HasSkill());
    EXPECT_FALSE(left->skill_Active_Right.HasSkill());
    EXPECT_FALSE(left->skill_Trigger.HasSkill()) << "a passive cannot trigger";
    // The level is passed on even though the slot holds no usable skill, so a slot has to be
    // tested with HasSkill and not by its level.
    EXPECT_EQ(left->skill_Trigger.currentSkillLevel, 3);

    // Learned actives that are not equipped add nothing; without a class every class
    // value is 0 and the attributes are the distributed points alone.
    HeroCombatInfoBuilder noClass;
    noClass.SetHeroLevel(1);
    noClass.SetHeroAttributes(attributes);
    noClass.FinalSetup();
    EXPECT_EQ(noClass.strength(), 6);
    // 20 hit points for each of the 4 distributed vitality points, with no class base below them.
    EXPECT_EQ(noClass.hp(), 80);
}

// The player's hero record and a snapshot of the same parts build one fighter; a
// snapshot that was never set up builds an empty one instead of crashing.
TEST_F(HeroBuilderTest, TheHeroRecordAndItsSnapshotBuildTheSameFighter) {
    // Flattens a builder into numbers so that two of them can be compared in one check. Passives
    // and items are compared by count only, so a swapped item shows up only if it changes one of
    // the stats.
    auto fighter = [](const HeroCombatInfoBuilder& b) {
        return std::vector<int>{b.level,
                                b.strength(),
                                b.agility(),
                                b.vitality(),
                                b.dexterity(),
                                b.intelligent(),
                                b.hp(),
                                b.minPhysicalDamage(),
                                b.maxPhysicalDamage(),
                                b.attackSpeed(),
                                b.physicalDefense(),
                                b.hpRecoveryPoint(),
                                b.Skill().autoCast.level,
                                b.Skill().activeLeft.level,
                                b.Skill().trigger.level,
                                static_cast<int>(b.Skill().passiveSkills.size()),
                                static_cast<int>(b.Inv().equipments.size())};
    };
    const std::vector<int> expected = fighter(Built(inventory));

    HeroStats stats;
    stats.SetHeroData(&cls);
    stats.SetHeroLevel(5);
    stats.Skills() = skills;
    stats.Attributes() = attributes;
    // Linked to their owner after the assignments above, so that the links hold whatever those
    // assignments copied.
    stats.Skills().SetHeroStats(&stats);
    stats.Attributes().SetHeroStats(&stats);
    HeroCombatInfoBuilder fromHero;
    // No FinalSetup follows here or after SetFromSnapshot; both have to leave the builder with its
    // stats worked out, or the comparison with Built fails.
    fromHero.SetFromHero(stats, inventory);
    EXPECT_EQ(fighter(fromHero), expected);

    HeroCloudDataUnit snapshot;
    // ReferTo covers the inventory, skills and attributes only; level and class are set separately
    // below.
    snapshot.ReferTo(&inventory, &skills, &attributes);
    snapshot.heroLevel = 5;
    snapshot.heroData = &cls;
    HeroCombatInfoBuilder fromSnapshot;
    fromSnapshot.SetFromSnapshot(snapshot);
    EXPECT_EQ(fighter(fromSnapshot), expected);

    HeroCloudDataUnit bare;
    HeroCombatInfoBuilder empty;
    empty.SetFromSnapshot(bare);
    EXPECT_TRUE(empty.Inv().equipments.empty());
    EXPECT_TRUE(empty.Skill().passiveSkills.empty());
}

// At level 1 the per-level gains do not count yet, so strength is the bare 10.5 cut to 10, and hit
// points are 100 + 180 = 280.
TEST_F(HeroBuilderTest, LevelOneHeroWithNothingGetsTheClassBase) {
    HeroCombatInfoBuilder b;
    b.SetHeroLevel(1);
    b.SetHeroData(&cls);
    b.SetHeroInventory(HeroInventory{});
    b.SetHeroSkills(HeroStatsSkill{});
    b.SetHeroAttributes(HeroStatsAttribute{});
    b.FinalSetup();
    EXPECT_EQ(b.strength(), 10);  // 10.5 floored
    EXPECT_EQ(b.vitality(), 9);
    EXPECT_EQ(b.hp(), 100 + 20 * 9);
    EXPECT_EQ(b.criticalDamage(), 150);
}

namespace {

// Works on the shipped tables instead of the made-up class, so its tests check relations between
// values rather than exact numbers.
class ShippedHeroFightTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Resources::SetRoot(GAME_DATA_DIR);
        std::string error;
        ASSERT_TRUE(GameDataTables::Load(&error)) << error;
    }
};

}  // namespace

// Takes a hero through the whole chain: generated items, inventory, builder, participant, and then
// a simulated fight that is run twice to show that it repeats.
TEST_F(ShippedHeroFightTest, AWarriorInGeneratedEquipmentFightsAShippedMonster) {
    const HeroData* warrior = Datas::GetDict<HeroDataDictionary>()->Get(1);
    const auto* catalogue = Datas::GetDict<SkillDataDictionary>();
    ASSERT_NE(warrior, nullptr);
    HeroStatsSkill skills;
    // In slot order: autocast, left, right, trigger. The ids found for them are assigned by the
    // same index below.
    const char* codes[] = {"SK_WAR_STRIKE", "SK_WAR_BASH", "SK_WAR_WARCRY", "SK_WAR_ADDITIONAL_SLASH"};
    int ids[4] = {};
    for (int i = 0; i < 4; ++i) {
        const SkillData* s = catalogue->GetSkill(codes[i]);
        ASSERT_NE(s, nullptr) << codes[i];
        ids[i] = s->Id();
        skills.DistributedSkills().push_back({ids[i], 2});
    }
    skills.SetSkill_autoCast(ids[0]);
    skills.SetSkill_activeLeft(ids[1]);
    skills.SetSkill_activeRight(ids[2]);
    skills.SetSkill_trigger(ids[3]);
    HeroStatsAttribute attributes;
    attributes.SetDistributedStrength(25);
    attributes.SetDistributedVitality(20);

    // Fixes the generated items from run to run. The fight has a seed of its own, passed to
    // SimulateCombat.
    Random::Seed(2024);
    // Owns the items; the inventory and the builders only point at them, so this has to outlive
    // both.
    std::vector<std::unique_ptr<Equipment>> worn;
    HeroInventory inventory;
    // One item for each of the nine type ids. The switch puts each in its own slot, with type 9,
    // the boots, taking the default branch.
    for (int type = 1; type <= 9; ++type) {
        worn.push_back(ItemGenerator::Get()->GenerateRandomizeEquipmentWithType(type, 10, 1));
        ASSERT_NE(worn.back(), nullptr) << type;
        ASSERT_EQ(worn.back()->TypeId(), type);
        Equipment* e = worn.back().get();
        switch (type) {
            case 1: inventory.SetPrimaryWeapon(e); break;
            case 2: inventory.SetSecondaryWeapon(e); break;
            case 3: inventory.SetHelm(e); break;
            case 4: inventory.SetArmor(e); break;
            case 5: inventory.SetAmulet(e); break;
            case 6: inventory.SetAccessory(e); break;
            case 7: inventory.SetCharm(e); break;
            case 8: inventory.SetGloves(e); break;
            default: inventory.SetBoots(e); break;
        }
    }
    // Both heroes share class, level, skills and attributes, so a difference between them comes
    // from the equipment alone.
    auto build = [&](const HeroInventory& inv) {
        HeroCombatInfoBuilder b;
        b.SetHeroLevel(10);
        b.SetHeroData(warrior);
        b.SetHeroInventory(inv);
        b.SetHeroSkills(skills);
        b.SetHeroAttributes(attributes);
        b.FinalSetup();
        return b;
    };
    HeroCombatInfoBuilder bare = build(HeroInventory{});
    HeroCombatInfoBuilder hero = build(inventory);
    EXPECT_EQ(hero.Inv().equipments.size(), 9u);
    EXPECT_GT(hero.maxPhysicalDamage(), bare.maxPhysicalDamage()) << "the weapon's damage counts";
    EXPECT_GT(hero.physicalDefense(), bare.physicalDefense()) << "the armour's defence counts";
    hero.BindDataToCombatParticipant(*left);
    EXPECT_EQ(left->data_Original.hp, hero.hp());
    EXPECT_TRUE(left->skill_AutoCast.HasSkill());
    EXPECT_TRUE(left->skill_Trigger.HasSkill());

    const MonsterData* wolf = Datas::GetDict<MonsterDataDictionary>()->Get("MON_FOREST_WOLF");
    ASSERT_NE(wolf, nullptr);
    MonsterCombatInfoBuilder monster;
    monster.SetData(*wolf);
    monster.BindDataToCombatParticipant(*right);
    const int result = manager->SimulateCombat(4242, 90);
    EXPECT_TRUE(left->IsDead() || right->IsDead());
    // Together with the check above, this shows that a death ended the fight and not the time
    // limit. The limit is compared in ticks, not in the 90 s passed in.
    EXPECT_LT(manager->GetCombatTimeTick(), manager->combatTimeLimit);
    // Saved now because the second run overwrites the manager's tick count.
    const int ticks = manager->GetCombatTimeTick();
    // Runs again on the same two participants without rebuilding them. An equal result and tick
    // count require the simulation to start from their original data, not from the hit points the
    // first fight left behind.
    EXPECT_EQ(manager->SimulateCombat(4242, 90), result);
    EXPECT_EQ(manager->GetCombatTimeTick(), ticks);
}
