// Hero snapshots: the text form, a round trip, reading over an earlier hero, and the
// strict reading of damaged or forged texts from other players.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/ActiveSkillData.h"
#include "combat/AutocastSkillData.h"
#include "model/data/HeroData.h"
#include "model/data/skills/PassiveSkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/HeroStatsSkill.h"
#include "model/items/EconomyFixture.h"
#include "model/items/Equipment.h"
#include "model/items/ItemGenerator.h"
#include "model/items/ItemSerializer.h"

namespace {

// Writes heroes to a compact text and reads them back into snapshots. The text has three parts
// joined by #: nine equipment fields, then a learned-skill list with four slots, then five
// attributes. Texts hold ids, so the fixture registers skills and a hero class before anything is
// read. A text of the wrong shape is refused and leaves the snapshot empty, while a well-formed
// one with unknown ids or excessive values is accepted with those dropped or clamped. A snapshot
// tied to live objects by ReferTo can be written but not read into.
constexpr const char* kEmpty = "||||||||#;0;0;0;0#0,0,0,0,0";

class HeroCloudDataUnitTest : public EconomyTest {
protected:
    void SetUp() override {
        // The second number is the maximum level, which is the limit that learned levels are
        // clamped to when a text is read.
        Skill<AutocastSkillData>(1001, 5);
        Skill<ActiveSkillData>(1004, 3);
        Skill<PassiveSkillData>(1006, 5);
        Datas::AddDict(&catalogue);
        auto* warrior = EconomyData::Row(classes, 1, "warrior");
        (void)warrior;
        Datas::AddDict(&classes);
        // Gives the snapshot an inventory, skills and attributes of its own, which the tests reach
        // through its pointers.
        snapshot.CreateData();
    }
    template <class T>
    void Skill(int id, int maximumLevel) {
        auto s = std::make_unique<T>();
        s->id = id;
        s->codeId = "SK_" + std::to_string(id);
        s->maximumLevel = maximumLevel;
        catalogue.skills.push_back(std::move(s));
    }
    std::string Line(Equipment& e) { return ItemSerializer::Get()->SerializeEquipment(e); }
    // Puts one item line into the chosen field of an otherwise empty hero. Field 0 is the helm and
    // field 7 the primary weapon.
    std::string WithEquipment(int field, const std::string& line) {
        std::string fields[9];
        fields[field] = line;
        std::string out;
        // The separator goes in front of each field but the first, so nine fields give eight bars;
        // any other number is refused by the reader.
        for (int i = 0; i < 9; ++i) out += (i ? "|" : "") + fields[i];
        return out + "#;0;0;0;0#0,0,0,0,0";
    }

    SkillDataDictionary catalogue;
    HeroDataDictionary classes;
    HeroCloudDataUnit snapshot;
};

}  // namespace

TEST_F(HeroCloudDataUnitTest, TextOfAHeroWithoutItemsAndOfTheExample) {
    EXPECT_EQ(snapshot.ToStringData(), kEmpty);
    // Learned skills are pairs of id and level: 1001 at level 3 and 1004 at level 1. The slots
    // follow, with autocast first, active left second and active right third, then strength 6 and
    // agility 3.
    const std::string example = "||||||||#1001,3,1004,1;1001;0;1004;0#6,3,0,0,0";
    ASSERT_TRUE(snapshot.FromStringData(example));
    ASSERT_EQ(snapshot.heroSkills->DistributedSkills().size(), 2u);
    EXPECT_EQ(snapshot.heroSkills->DistributedSkills()[0].Id(), 1001);
    EXPECT_EQ(snapshot.heroSkills->DistributedSkills()[0].DistributedLevel(), 3);
    EXPECT_EQ(snapshot.heroSkills->Skill_autoCast(), 1001);
    EXPECT_EQ(snapshot.heroSkills->Skill_activeRight(), 1004);
    EXPECT_EQ(snapshot.heroAttributes->DistributedStrength(), 6);
    EXPECT_EQ(snapshot.heroAttributes->DistributedAgility(), 3);
    EXPECT_EQ(snapshot.ToStringData(), example);
    ASSERT_TRUE(snapshot.FromStringData(kEmpty));
    EXPECT_TRUE(snapshot.heroSkills->DistributedSkills().empty());
    EXPECT_TRUE(snapshot.FromStringData(""));
}

TEST_F(HeroCloudDataUnitTest, WornEquipmentRoundTripsInSnapshotOrderWithItsIds) {
    // The first argument is the equipment type, 3 for a helm and 1 for a primary weapon. The last
    // one is the number of extra properties, which is checked after the round trip.
    auto helm = ItemGenerator::Get()->GenerateRandomizeEquipmentWithType(3, 14, 2);
    auto sword = ItemGenerator::Get()->GenerateRandomizeEquipmentWithType(1, 30, 1);
    helm->SetId(41);
    helm->SetPosition(2);
    sword->SetId(42);
    sword->SetPosition(2);
    HeroInventory live;
    live.SetHelm(helm.get());
    live.SetPrimaryWeapon(sword.get());
    HeroStatsSkill skills;
    skills.DistributedSkills() = {{1006, 2}, {1001, 4}};
    skills.SetSkill_autoCast(1001);
    HeroStatsAttribute attributes;
    attributes.SetDistributedVitality(12);
    attributes.SetUndistributedPoint(7);  // not in the text
    HeroCloudDataUnit own;
    // The snapshot only refers to these three objects, so they have to outlive its use.
    own.ReferTo(&live, &skills, &attributes);
    const std::string text = own.ToStringData();
    EXPECT_EQ(text.find(Line(*helm)), 0u) << "the helm is the first field";

    ASSERT_TRUE(snapshot.FromStringData(text)) << text;
    // The generated properties are random, so comparing the texts checks them without knowing
    // their values.
    EXPECT_EQ(snapshot.ToStringData(), text);
    const Equipment* readHelm = snapshot.heroInventory->Helm();
    const Equipment* readSword = snapshot.heroInventory->PrimaryWeapon();
    ASSERT_NE(readHelm, nullptr);
    ASSERT_NE(readSword, nullptr);
    EXPECT_NE(readHelm, helm.get()) << "new objects owned by the snapshot";
    EXPECT_EQ(readHelm->Id(), 41);
    EXPECT_EQ(readSword->Id(), 42);
    EXPECT_EQ(readHelm->ExtraProperties().size(), 2u);
    EXPECT_EQ(snapshot.heroAttributes->DistributedVitality(), 12);
    EXPECT_EQ(snapshot.heroAttributes->UndistributedPoint(), 0);
}

TEST_F(HeroCloudDataUnitTest, ReadingAnotherHeroLeavesNothingOfTheFirst) {
    auto helm = ItemGenerator::Get()->GenerateRandomizeEquipmentWithType(3, 5, 0);
    const std::string first = WithEquipment(0, Line(*helm));
    // The first hero has skills and attributes but no items, and the second has just a helm, so
    // anything left over from the first would show.
    ASSERT_TRUE(snapshot.FromStringData("||||||||#1001,3;1001;0;0;0#1,2,3,4,5"));
    ASSERT_TRUE(snapshot.FromStringData(first));
    EXPECT_NE(snapshot.heroInventory->Helm(), nullptr);
    EXPECT_TRUE(snapshot.heroSkills->DistributedSkills().empty());
    EXPECT_EQ(snapshot.heroSkills->Skill_autoCast(), 0);
    EXPECT_EQ(snapshot.heroAttributes->DistributedIntelligent(), 0);
    // Now the other way round: an empty equipment field must take off the helm read before.
    ASSERT_TRUE(snapshot.FromStringData(kEmpty));
    EXPECT_EQ(snapshot.heroInventory->Helm(), nullptr);
}

TEST_F(HeroCloudDataUnitTest, DamagedTextsAreRefusedAndLeaveAClearedSnapshot) {
    // Each text departs from the format in one place. Numbers are read strictly: spaces, plus
    // signs and values that do not fit an int are errors, not something to skip or clamp.
    const char* damaged[] = {
        "no separators at all",
        "||||||||#;0;0;0;0",                          // two parts
        "||||||||#;0;0;0;0#0,0,0,0,0#extra",          // four parts
        "|||||||#;0;0;0;0#0,0,0,0,0",                 // eight equipment fields
        "||||||||#;0;0;0#0,0,0,0,0",                  // four skill fields
        "||||||||#1001,x;1001;0;0;0#0,0,0,0,0",       // a level that is no number
        "||||||||#1001,3,1004;1001;0;0;0#0,0,0,0,0",  // an odd learned list
        "||||||||#;1001;0;0; 0#0,0,0,0,0",            // a slot with a space
        "||||||||#;0;0;0;0#1,2,3,4",                  // four attributes
        "||||||||#;0;0;0;0#1,2,3,4,+5",               // a plus sign
        "||||||||#;0;0;0;0#1,2,3,4,99999999999",      // out of the int range
        "garbage|||||||#;0;0;0;0#0,0,0,0,0",          // an equipment field out of format
    };
    for (const char* text : damaged) {
        // The snapshot is filled again before each damaged text; otherwise the checks for an empty
        // one would pass without any clearing.
        ASSERT_TRUE(snapshot.FromStringData("||||||||#1001,3;1001;0;0;0#1,2,3,4,5"));
        EXPECT_FALSE(snapshot.FromStringData(text)) << text;
        EXPECT_TRUE(snapshot.heroSkills->DistributedSkills().empty()) << text;
        EXPECT_EQ(snapshot.heroSkills->Skill_autoCast(), 0) << text;
        EXPECT_EQ(snapshot.heroAttributes->DistributedStrength(), 0) << text;
        // Writing the snapshot out covers every field of the text at once, so a part that was read
        // before the error was found cannot stay behind.
        EXPECT_EQ(snapshot.ToStringData(), kEmpty) << text;
    }
}

TEST_F(HeroCloudDataUnitTest, ForgedTextsLoseUnknownIdsAndAbsurdLevels) {
    // Unknown skill 7777 is dropped with its slot; a repeated passive counts once; skill
    // levels clamp to the skill's maximum, attributes to 0..5 x 74.
    ASSERT_TRUE(snapshot.FromStringData("||||||||#7777,3,1001,999,1006,2,1006,5;7777;1004;1001;0#-5,1000000,370,12,0"));
    // Of the four pairs two remain: 1001 with 999 cut to its maximum of 5, and 1006 with the 2 of
    // its first pair, the later 5 being ignored.
    const auto& learned = snapshot.heroSkills->DistributedSkills();
    ASSERT_EQ(learned.size(), 2u);
    EXPECT_EQ(learned[0].Id(), 1001);
    EXPECT_EQ(learned[0].DistributedLevel(), 5);
    EXPECT_EQ(learned[1].Id(), 1006);
    EXPECT_EQ(learned[1].DistributedLevel(), 2);
    EXPECT_EQ(snapshot.heroSkills->Skill_autoCast(), 0);
    EXPECT_EQ(snapshot.heroSkills->Skill_activeLeft(), 0) << "1004 is known but not learned";
    // A slot needs a learned skill but not one of a certain class: 1001 is an AutocastSkillData
    // and is still kept in the active right slot.
    EXPECT_EQ(snapshot.heroSkills->Skill_activeRight(), 1001);
    EXPECT_EQ(snapshot.heroAttributes->DistributedStrength(), 0);
    // 1000000 is cut to 370, while the 370 given for vitality is exactly at the limit and passes
    // unchanged.
    EXPECT_EQ(snapshot.heroAttributes->DistributedAgility(), 370);
    EXPECT_EQ(snapshot.heroAttributes->DistributedVitality(), 370);
    EXPECT_EQ(snapshot.heroAttributes->DistributedDexterity(), 12);

    // An item of an unknown definition, or worn in another type's slot, is dropped;
    // an item level past the enhance maximum is clamped.
    auto helm = ItemGenerator::Get()->GenerateRandomizeEquipmentWithType(3, 5, 0);
    helm->SetLevel(99);
    ASSERT_TRUE(snapshot.FromStringData(WithEquipment(0, Line(*helm))));
    ASSERT_NE(snapshot.heroInventory->Helm(), nullptr);
    EXPECT_EQ(snapshot.heroInventory->Helm()->Level(), 15);
    // Field 7 belongs to the primary weapon. The helm is left out there, but the text as a whole
    // still counts as read.
    EXPECT_TRUE(snapshot.FromStringData(WithEquipment(7, Line(*helm))));
    EXPECT_EQ(snapshot.heroInventory->PrimaryWeapon(), nullptr);
    std::string unknown = Line(*helm);
    // The definition id is the part of an item line before the first comma. Replacing just that
    // keeps the line in format, so the item is dropped and the text is not refused.
    unknown.replace(0, unknown.find(','), "9999");
    EXPECT_TRUE(snapshot.FromStringData(WithEquipment(0, unknown)));
    EXPECT_EQ(snapshot.heroInventory->Helm(), nullptr);
}

TEST_F(HeroCloudDataUnitTest, ServerFieldsClampTheLevelAndNeedAKnownClass) {
    HeroCloudDataUnit opponent;
    // SetFromServer works on a new snapshot without a call to CreateData. Hero levels are clamped
    // to 1..75, so 500 becomes 75 and -3 becomes 1.
    EXPECT_TRUE(opponent.SetFromServer("Ann", 500, 1, kEmpty));
    EXPECT_EQ(opponent.heroLevel, 75);
    EXPECT_EQ(opponent.heroName, "Ann");
    ASSERT_NE(opponent.heroData, nullptr);
    EXPECT_TRUE(opponent.SetFromServer("Bob", -3, 1, kEmpty));
    EXPECT_EQ(opponent.heroLevel, 1);
    EXPECT_FALSE(opponent.SetFromServer("Cid", 10, 42, kEmpty));
    // The class found by the earlier calls must not stay behind when the new class id is unknown.
    EXPECT_EQ(opponent.heroData, nullptr);
    // The class is known here, so the refusal comes from the hero text alone.
    EXPECT_FALSE(opponent.SetFromServer("Dan", 10, 1, "broken"));
}

TEST_F(HeroCloudDataUnitTest, ASnapshotOfTheLiveHeroIsNeverOverwrittenByAText) {
    HeroInventory live;
    auto helm = ItemGenerator::Get()->GenerateRandomizeEquipmentWithType(3, 5, 0);
    live.SetHelm(helm.get());
    HeroStatsSkill skills;
    skills.DistributedSkills() = {{1001, 2}};
    HeroStatsAttribute attributes;
    attributes.SetDistributedStrength(9);
    HeroCloudDataUnit own;
    own.ReferTo(&live, &skills, &attributes);
    // The text is valid, so it is refused because of ReferTo. Reading it would have taken off the
    // helm and cleared the skill and the strength points of the live hero, which the next three
    // checks cover.
    EXPECT_FALSE(own.FromStringData(kEmpty));
    EXPECT_EQ(live.Helm(), helm.get());
    EXPECT_EQ(skills.DistributedSkills().size(), 1u);
    EXPECT_EQ(attributes.DistributedStrength(), 9);
}
