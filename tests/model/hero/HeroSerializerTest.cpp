/*
 * Checks the conversion between a hero record and its one-line text, in both directions. A text
 * has three sections split by semicolons: class, level, experience and chosen flag; six attribute
 * numbers; then skill points, learned skills and four equipped slots. Reading applies the level
 * and experience rules while it fills the record, so a text comes back unchanged only if its
 * values already obey them. A text that cannot be read yields null and a message.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/hero/HeroSerializer.h"
#include "model/items/fixture/RecordsFixture.h"

namespace {
class HeroSerializerTest : public RecordsTest {
protected:
    // One instance reads many texts in a row inside the loops, so a refused text must not disturb
    // the reads that follow.
    HeroSerializer serializer;
};
}  // namespace

TEST_F(HeroSerializerTest, HeroTextsRoundTripByteForByte) {
    // These values survive the rules applied on reading. Level 7 with 800 and level 75 with 7600
    // sit exactly on the threshold of 100 x (level + 1), which does not yet raise the level, and
    // negative points or slot ids are kept as they are.
    const char* const texts[] = {
        "warrior,7,800,1;3,6,3,0,0,0;2,2,1001,3,1004,1,1001,0,1004,0",
        "warrior,1,0,0;0,0,0,0,0,0;0,0,0,0,0,0",  // no learned skill: six fields
        "ranger,75,7600,1;-1,100,200,300,400,500;-3,1,1008,5,1008,-1,0,0",
        ",1,0,0;0,0,0,0,0,0;0,0,0,0,0,0",        // before the class choice
        ",12,3500,0;55,0,0,0,0,0;11,0,0,0,0,0",  // converted before the class choice
    };
    for (const char* text : texts) {
        std::string error;
        auto hero = serializer.Deserialize(text, &error);
        ASSERT_NE(hero, nullptr) << text << ": " << error;
        EXPECT_EQ(serializer.Serialize(hero.get()), text);
    }
    EXPECT_EQ(serializer.Serialize(nullptr), "");
    auto fresh = HeroInfo::Default();
    EXPECT_EQ(serializer.Serialize(fresh.get()), ",1,0,0;0,0,0,0,0,0;0,0,0,0,0,0");
}

TEST_F(HeroSerializerTest, ReadsTheExampleIntoTheRecord) {
    // The last section reads as 2 free points, 2 learned skills, the pairs 1001 at level 3 and
    // 1004 at level 1, then the slots auto-cast 1001, left 0, right 1004 and trigger 0. A fourth
    // section is skipped without an error.
    auto hero = serializer.Deserialize("warrior,7,800,1;3,6,3,0,0,0;2,2,1001,3,1004,1,1001,0,1004,0;ignored");
    ASSERT_NE(hero, nullptr);
    const HeroStats& s = *hero->Stats();
    EXPECT_EQ(s.GetHeroData(), data->heroes.Get("warrior"));
    EXPECT_EQ(s.HeroLevel(), 7);
    EXPECT_EQ(s.Exp(), 800);
    EXPECT_TRUE(s.IsSelectClass());
    EXPECT_EQ(s.Attributes().UndistributedPoint(), 3);
    EXPECT_EQ(s.Attributes().DistributedStrength(), 6);
    EXPECT_EQ(s.Attributes().DistributedAgility(), 3);
    EXPECT_EQ(s.Skills().UndistributePoint(), 2);
    ASSERT_EQ(s.Skills().DistributedSkills().size(), 2u);
    EXPECT_EQ(s.Skills().GetSkill(1001)->DistributedLevel(), 3);
    EXPECT_EQ(s.Skills().Skill_autoCast(), 1001);
    EXPECT_EQ(s.Skills().Skill_activeLeft(), 0);
    EXPECT_EQ(s.Skills().Skill_activeRight(), 1004);
    EXPECT_EQ(s.Skills().Skill_trigger(), 0);
    // The const and the mutable accessor must return the same object, not a copy.
    EXPECT_EQ(&s.Attributes(), &hero->Stats()->Attributes());
    EXPECT_EQ(s.Attributes().Stats(), hero->Stats()) << "back-links point at the new record";
}

TEST_F(HeroSerializerTest, ReadingAppliesTheLevelAndExperienceRules) {
    struct Case {
        const char* text;
        int level;
        int64_t exp;
        bool chosen;
    } const cases[] = {
        {"warrior,90,5,1;0,0,0,0,0,0;0,0,0,0,0,0", 75, 5, true},  // clamped to the maximum
        {"warrior,0,5,2;0,0,0,0,0,0;0,0,0,0,0,0", 1, 5, false},   // clamped up; a flag of 2 is false
        {"warrior,-7,5,1;0,0,0,0,0,0;0,0,0,0,0,0", 1, 5, true},
        {"warrior,3,401,1;0,0,0,0,0,0;0,0,0,0,0,0", 4, 0, true},  // above the threshold: one level up
        {"warrior,3,400,1;0,0,0,0,0,0;0,0,0,0,0,0", 3, 400, true},
    };
    for (const Case& c : cases) {
        auto hero = serializer.Deserialize(c.text);
        ASSERT_NE(hero, nullptr) << c.text;
        EXPECT_EQ(hero->Stats()->HeroLevel(), c.level) << c.text;
        EXPECT_EQ(hero->Stats()->Exp(), c.exp) << c.text;
        EXPECT_EQ(hero->Stats()->IsSelectClass(), c.chosen) << c.text;
    }
    // The points read after the level-up replace the ones it granted.
    auto hero = serializer.Deserialize("warrior,3,401,1;9,0,0,0,0,0;4,0,0,0,0,0");
    // A level-up grants 5 attribute points and 1 skill point. Were they added on top of the stored
    // points, 14 and 5 would show here.
    EXPECT_EQ(hero->Stats()->Attributes().UndistributedPoint(), 9);
    EXPECT_EQ(hero->Stats()->Skills().UndistributePoint(), 4);

    // An empty class name is valid and leaves the hero data null, so there is no threshold to
    // compare the experience with.
    auto noClass = serializer.Deserialize(",5,99999,0;0,0,0,0,0,0;0,0,0,0,0,0");
    ASSERT_NE(noClass, nullptr);
    EXPECT_EQ(noClass->Stats()->GetHeroData(), nullptr);
    EXPECT_EQ(noClass->Stats()->HeroLevel(), 5);
    EXPECT_EQ(noClass->Stats()->Exp(), 99999) << "no level table: kept as stored";
}

TEST_F(HeroSerializerTest, TextsThatCannotBeReadGiveNoRecord) {
    // Each text breaks one rule. An announced skill count fixes the length of the last section: a
    // count of 2 needs 2 + 4 + 4 = 10 fields, and the text with only one pair has 8. The last
    // number does not fit in 32 bits.
    const char* const texts[] = {
        "",
        "warrior,7,800,1;3,6,3,0,0,0",              // two sections
        "paladin,7,800,1;0,0,0,0,0,0;0,0,0,0,0,0",  // no such class
        "warrior,7,x,1;0,0,0,0,0,0;0,0,0,0,0,0",
        "warrior,7,800;0,0,0,0,0,0;0,0,0,0,0,0",
        "warrior,7,800,1;0,0,0,0,0;0,0,0,0,0,0",           // five attribute fields
        "warrior,7,800,1;0,0,0,0,0,0;0,2,1001,1,0,0,0,0",  // two skills announced, one given
        "warrior,7,800,1;0,0,0,0,0,0;0,-1,0,0,0,0",
        "warrior,7,800,1;0,0,0,0,0,0;0,0,0,0,0",  // three slots
        "warrior,7,800,1;0,0,0,0,0,0;0,99999999999,0,0,0,0",
    };
    for (const char* text : texts) {
        // Declared inside the loop, so a message left by an earlier text cannot satisfy the check
        // for this one.
        std::string error;
        EXPECT_EQ(serializer.Deserialize(text, &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}
