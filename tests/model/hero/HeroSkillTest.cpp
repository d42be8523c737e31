/*
 * Covers the skill side of a hero: resetting to the class defaults, equipping into the four slots,
 * the upgrade rule and the bonuses of passives. The tests work on a fresh warrior whose skill
 * list, points and slots live in its stats, while gold comes from a separate wallet. Checking an
 * upgrade only reports a verdict; performing one spends a skill point and gold when the verdict is
 * Allowed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/hero/HeroInfo.h"
#include "model/hero/HeroWallet.h"
#include "model/items/fixture/RecordsFixture.h"

namespace {

using Upgrade = HeroStatsSkill::Upgrade;

class HeroSkillTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        hero = HeroInfo::Default();
        stats = hero->Stats();
        stats->SetHeroData(data->heroes.Get("warrior"));
    }
    // Packs each learned skill into one number, id x 10 + level, so 1004 at level 3 becomes 10043.
    // This is unambiguous for levels below 10 and also pins the order of the list.
    std::vector<int> Learned() const {
        std::vector<int> out;
        for (const auto& e : stats->Skills().DistributedSkills()) out.push_back(e.Id() * 10 + e.DistributedLevel());
        return out;
    }
    std::unique_ptr<HeroInfo> hero;
    // Borrowed from the hero record above and valid only as long as that record lives.
    HeroStats* stats = nullptr;
};

}  // namespace

TEST_F(HeroSkillTest, ResetLearnsAndEquipsTheClassDefaults) {
    stats->SetHeroLevel(6);
    auto& skills = stats->Skills();
    // A skill outside the defaults, learned here so that the reset has something to remove.
    skills.AddPointToSkill(1004);
    skills.ResetSkills();
    // The reset grants level - 1 points, here 6 - 1, and the default skills are not paid for out
    // of them.
    EXPECT_EQ(skills.UndistributePoint(), 5);
    EXPECT_EQ(Learned(), (std::vector<int>{10011, 10021, 10031, 10051})) << "defaults only, at their levels";
    EXPECT_EQ(skills.Skill_autoCast(), 1001);
    EXPECT_EQ(skills.Skill_activeLeft(), 1002) << "the first default active";
    EXPECT_EQ(skills.Skill_activeRight(), 1003) << "the second default active";
    EXPECT_EQ(skills.Skill_trigger(), 1005);

    stats->SetHeroLevel(1);
    skills.ResetSkills();
    EXPECT_EQ(skills.UndistributePoint(), 0);

    // A class with two default auto-casts: the later replaces the earlier.
    stats->SetHeroData(data->heroes.Get("ranger"));
    skills.ResetSkills();
    EXPECT_EQ(skills.Skill_autoCast(), 1009);
    EXPECT_EQ(skills.Skill_activeLeft(), 0);
}

TEST_F(HeroSkillTest, EquippingChecksTheSlotsKind) {
    LogErrors errors;
    auto& skills = stats->Skills();
    // The cases run in order on the same slots, so each refused one is compared with what an
    // earlier case left there: 1002 is refused in slot 1 while 1001 stays. Slot 1 takes
    // auto-casts, 2 and 3 actives, 4 triggers.
    struct Case {
        int skill, slot;
        const char* error;  // null when it equips
    } const cases[] = {
        {1001, 1, nullptr},
        {1002, 1, "SKill is not auto cast, WTF?"},
        {1002, 2, nullptr},
        {1003, 3, nullptr},
        {1001, 3, "SKill is not active, WTF?"},
        {1005, 4, nullptr},
        {1006, 4, "SKill is not trigger, WTF?"},
        {0, 2, "SKill is not active, WTF?"},  // a null skill is the wrong kind
    };
    for (const Case& c : cases) {
        errors.lines.clear();
        const int before = skills.GetSlot(c.slot);
        skills.ChangeEquippedSkill(c.skill ? data->SkillAt(c.skill) : nullptr, c.slot);
        if (c.error) {
            EXPECT_EQ(skills.GetSlot(c.slot), before) << c.skill << " in " << c.slot;
            EXPECT_TRUE(errors.Contains(c.error)) << c.skill << " in " << c.slot;
        } else {
            EXPECT_EQ(skills.GetSlot(c.slot), c.skill);
        }
    }
    // Slot numbers outside 1 to 4 are ignored, and reading such a slot gives 0.
    skills.ChangeEquippedSkill(data->SkillAt(1001), 5);
    skills.ChangeEquippedSkill(data->SkillAt(1001), 0);
    EXPECT_EQ(skills.GetSlot(5), 0);
}

TEST_F(HeroSkillTest, UpgradeRuleTestsLevelPointsHeroLevelRequirementsAndGold) {
    auto& skills = stats->Skills();
    HeroWallet wallet;
    const SkillData& rush = *data->SkillAt(1004);    // maximum 3, hero level 3 for level 1
    const SkillData& finish = *data->SkillAt(1007);  // needs rush at level 2; costs 100 + 50 x level
    // The hero level is too low here as well, so this shows that missing points are reported
    // first.
    EXPECT_EQ(skills.CheckUpgrade(rush, 0), Upgrade::NoSkillPoint);
    skills.SetUndistributePoint(10);
    EXPECT_EQ(skills.CheckUpgrade(rush, 0), Upgrade::HeroLevelTooLow);
    stats->SetHeroLevel(4);
    EXPECT_EQ(skills.UpgradeSkill(rush, wallet), Upgrade::Allowed);
    EXPECT_EQ(skills.GetSkill(1004)->DistributedLevel(), 1) << "learned at level 1";
    // Gold would be enough, but rush is only at level 1 and finish needs it at level 2.
    EXPECT_EQ(skills.CheckUpgrade(finish, 1000), Upgrade::RequirementMissing);
    EXPECT_EQ(skills.UpgradeSkill(rush, wallet), Upgrade::Allowed);
    EXPECT_EQ(skills.CheckUpgrade(rush, 0), Upgrade::HeroLevelTooLow) << "level 3 needs hero level 5";
    stats->SetHeroLevel(5);
    EXPECT_EQ(skills.UpgradeSkill(rush, wallet), Upgrade::Allowed);
    // Seven points are left at this moment, so it is the skill's maximum that stops the upgrade.
    EXPECT_EQ(skills.CheckUpgrade(rush, 0), Upgrade::MaximumLevel);

    EXPECT_EQ(skills.CheckUpgrade(finish, 99), Upgrade::NotEnoughGold) << "gold never goes negative";
    // The price uses the level before the upgrade: 100 + 50 x 0 leaves 160, then 100 + 50 x 1
    // leaves 10. Rush was learned with an empty wallet, so it costs nothing.
    wallet.SetGold(260);
    EXPECT_EQ(skills.UpgradeSkill(finish, wallet), Upgrade::Allowed);
    EXPECT_EQ(wallet.Gold(), 160);
    EXPECT_EQ(skills.UpgradeSkill(finish, wallet), Upgrade::Allowed);  // 100 + 50 x 1
    EXPECT_EQ(wallet.Gold(), 10);
    // Of the 10 points, 3 went to rush and 2 to finish.
    EXPECT_EQ(skills.UndistributePoint(), 5);
    EXPECT_EQ(Learned(), (std::vector<int>{10043, 10072}));
}

TEST_F(HeroSkillTest, PassiveBonusesSumEveryMatchingRowOfLearnedPassives) {
    auto& skills = stats->Skills();
    EXPECT_EQ(skills.GetPropertyValue(18), 0);
    // AddPointToSkill does not apply the upgrade rule: it raises the skill although the hero has
    // no free points.
    skills.AddPointToSkill(1006);
    skills.AddPointToSkill(1006);
    skills.AddPointToSkill(1006);  // level 3: 10 + 2 x 5, plus 1
    skills.AddPointToSkill(1002);  // not passive
    skills.AddPointToSkill(4242);  // not in the catalogue
    // Two rows of the passive give property 18, one growing to 20 and one adding 1. The active
    // skill and the unknown id must add nothing and cause no failure.
    EXPECT_EQ(skills.GetPropertyValue(18), 21);
    EXPECT_EQ(skills.GetPropertyValue(16), 7);
    EXPECT_EQ(skills.GetPropertyValue(17), 0);
    skills.GetSkill(1006)->SetDistributedLevel(0);
    EXPECT_EQ(skills.GetPropertyValue(18), 0) << "level 0 gives nothing";
}
