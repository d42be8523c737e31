// The moderator's hero rules on the shipped data: each rule named with its values,
// the edges that stay clean.
#include <gtest/gtest.h>

#include "core/config/GlobalConfiguration.h"
#include "model/data/GameDataTables.h"
#include "model/data/items/EquipmentType.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/HeroStatsSkill.h"
#include "model/items/Equipment.h"
#include "model/items/ItemGenerator.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "scenes/GameUtilities.h"
#include "tools/moderator/HeroValidation.h"

namespace {

// Feeds hand-written and generated heroes to HeroValidation::Check and compares the verdict's ban
// flag, rule name and reason text. SetUp loads the game data and pins the two configuration values
// that the expected texts are built on. A table covers single rules and their edges, a second test
// covers heroes that break several rules at once, and the last one serialises a hero with real
// equipment through HeroCloudDataUnit before checking it.
class HeroValidationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Resources::SetRoot(GAME_DATA_DIR);
        RegisterGameUtilities();
        std::string why;
        ASSERT_TRUE(GameDataTables::Load(&why)) << why;
        // The expected reasons spell out numbers derived from these two values: "1..75" from the
        // top level, and 45 points at level 10 from (10 - 1) * 5. Other shipped values stop the
        // test here instead of failing row by row.
        ASSERT_EQ(GlobalConfiguration::Hero().MAX_LEVEL(), 75);
        ASSERT_EQ(GlobalConfiguration::Hero().ATTRIBUTE_POINT_PER_LEVEL(), 5);
    }
    HeroValidation validation;
};

// The eight bars are empty equipment fields, so a row built here is judged on its skills and
// attributes alone.
std::string Snapshot(const std::string& skills, const std::string& attributes) {
    return "||||||||#" + skills + "#" + attributes;
}

}  // namespace

TEST_F(HeroValidationTest, EachRuleIsNamedWithItsValues) {
    struct Case {
        int level;
        int hclass;
        std::string data;
        std::string rule;  // "" clean
        std::string reason;
    };
    const Case cases[] = {
        {1, 1, "", "", ""},
        {75, 2, Snapshot(";0;0;0;0", "0,0,0,0,0"), "", ""},
        {0, 1, "", "level", "level 0 is outside 1..75"},
        {-3, 1, "", "level", "level -3 is outside 1..75"},
        {76, 1, "", "level", "level 76 is outside 1..75"},
        {10, 0, "", "class", "unknown class 0"},
        {10, 3, "", "class", "unknown class 3"},
        {10, 1, "garbage", "snapshot", "the hero data does not parse"},
        {10, 1, "||||||||#;0;0;0;0#1,2,3", "snapshot", "the hero data does not parse"},
        {10, 1, Snapshot("101,x;0;0;0;0", "0,0,0,0,0"), "snapshot", "the hero data does not parse"},
        {10, 1, Snapshot(";0;0;0;0", "9,9,9,9,9"), "", ""},
        {10, 1, Snapshot(";0;0;0;0", "9,9,9,9,10"), "attributes", "46 attribute points, level 10 gives 45"},
        {1, 1, Snapshot(";0;0;0;0", "1,0,0,0,0"), "attributes", "1 attribute points, level 1 gives 0"},
        // A negative counter does not buy points for the others: the game counts it as 0.
        {10, 1, Snapshot(";0;0;0;0", "-100,46,0,0,0"), "attributes", "46 attribute points, level 10 gives 45"},
        {10, 1, Snapshot("101,20,117,20;101;0;0;0", "0,0,0,0,0"), "", ""},
        {10, 1, Snapshot("101,20,117,21;101;0;0;0", "0,0,0,0,0"), "skill", "skill 117 at level 21, its maximum is 20"},
        // Skills the game does not know are dropped by the reader, not judged.
        {10, 1, Snapshot("9999,99;0;0;0;0", "0,0,0,0,0"), "", ""},
    };
    for (const Case& c : cases) {
        HeroVerdict v = validation.Check(c.level, "Someone", c.hclass, c.data);
        // An empty rule marks a clean row, so ban has to be false exactly there. EXPECT lets the
        // remaining rows run after a mismatch.
        EXPECT_EQ(v.ban, !c.rule.empty()) << c.level << " " << c.hclass << " " << c.data;
        EXPECT_EQ(v.rule, c.rule) << c.data;
        EXPECT_EQ(v.reason, c.reason) << c.data;
    }
}

TEST_F(HeroValidationTest, TheFirstBrokenRuleIsTheVerdict) {
    // Level, then class, then the snapshot, then attributes, then skills.
    EXPECT_EQ(validation.Check(0, "x", 9, "garbage").rule, "level");
    EXPECT_EQ(validation.Check(5, "x", 9, "garbage").rule, "class");
    // Two rules are broken here: 50 points where level 5 gives (5 - 1) * 5 = 20, and skill 101 at
    // 99. Only the attributes are reported.
    EXPECT_EQ(validation.Check(5, "x", 1, Snapshot("101,99;0;0;0;0", "50,0,0,0,0")).rule, "attributes");
}

TEST_F(HeroValidationTest, AHeroWithGeneratedEquipmentIsJudgedOnItsCounters) {
    auto helm = ItemGenerator::Get()->GenerateRandomizeEquipmentWithType(EquipmentTypeEnum::HELM, 20, 2);
    ASSERT_NE(helm, nullptr);
    HeroInventory inventory;
    inventory.SetHelm(helm.get());
    HeroStatsSkill skills;
    skills.DistributedSkills() = {{101, 20}};
    HeroStatsAttribute attributes;
    // Exactly the budget of level 20: (20 - 1) * 5 = 95.
    attributes.SetDistributedStrength(95);
    HeroCloudDataUnit own;
    // The unit is given pointers, so the later change to 96 shows up in a second ToStringData
    // without another ReferTo.
    own.ReferTo(&inventory, &skills, &attributes);
    const std::string text = own.ToStringData();
    // Without a helm the text would start with a bar, as Snapshot's does, and the check below
    // would say nothing about equipment.
    ASSERT_NE(text.front(), '|') << "the helm is written first";
    EXPECT_FALSE(validation.Check(20, "Geared", 1, text).ban) << text;
    attributes.SetDistributedStrength(96);
    EXPECT_EQ(validation.Check(20, "Geared", 1, own.ToStringData()).reason, "96 attribute points, level 20 gives 95");
}
