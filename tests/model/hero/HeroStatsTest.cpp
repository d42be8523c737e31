/*
 * Tests how experience turns into levels and how the level decides the free attribute points. Each
 * test starts with a warrior at level 1 and records the events for experience, level change and
 * level-up in lists that are compared afterwards. Experience is checked against the threshold as
 * it is set, so one call can change the experience, the level and both kinds of points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/hero/HeroInfo.h"
#include "model/items/fixture/RecordsFixture.h"

namespace {

// The level table of the fixture: level L must exceed 100 x (L + 1) to rise.
class HeroStatsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        hero = HeroInfo::Default();
        stats = hero->Stats();
        stats->SetHeroData(data->heroes.Get("warrior"));
        // The events are static and so shared by all stats objects: a change to any other record
        // would be recorded here too.
        expIds.push_back(HeroStats::onExpChanged.Add([this](int64_t v) { exps.push_back(v); }));
        levelIds.push_back(HeroStats::onHeroLevelChanged.Add([this](int v) { levels.push_back(v); }));
        levelIds.push_back(HeroStats::onHeroLevelUp.Add([this] { ++levelUps; }));
    }
    std::unique_ptr<HeroInfo> hero;
    HeroStats* stats = nullptr;
    std::vector<int64_t> exps;
    std::vector<int> levels;
    std::vector<int> expIds, levelIds;
    int levelUps = 0;
};

}  // namespace

TEST_F(HeroStatsTest, ExperienceAtTheThresholdStaysAndOnePointMoreRaisesOneLevel) {
    ASSERT_EQ(stats->HeroLevel(), 1);
    ASSERT_EQ(stats->GetNextLevelExp(), 200);
    stats->SetExp(200);
    EXPECT_EQ(stats->Exp(), 200);
    EXPECT_EQ(stats->HeroLevel(), 1);
    stats->SetExp(201);
    EXPECT_EQ(stats->Exp(), 0) << "the part above the threshold is lost";
    EXPECT_EQ(stats->HeroLevel(), 2);
    EXPECT_EQ(stats->Attributes().UndistributedPoint(), 5);
    EXPECT_EQ(stats->Skills().UndistributePoint(), 1);
    stats->SetExp(1000000);
    EXPECT_EQ(stats->HeroLevel(), 3) << "one level per gain, however large";
    EXPECT_EQ(stats->Exp(), 0);
    // Each SetExp raises one event, carrying the value left after the level rule. The overshooting
    // 201 and 1000000 are therefore reported as 0.
    EXPECT_EQ(exps, (std::vector<int64_t>{200, 0, 0}));
    EXPECT_EQ(levels, (std::vector<int>{2, 3}));
    EXPECT_EQ(levelUps, 2);
}

TEST_F(HeroStatsTest, AtTheMaximumLevelAGainPastTheThresholdOnlyResetsTheExperience) {
    stats->SetHeroLevel(75);
    // Setting the level raised an event of its own, which must not mix with the ones checked
    // below.
    levels.clear();
    stats->SetExp(stats->GetNextLevelExp() + 1);
    EXPECT_EQ(stats->HeroLevel(), 75);
    EXPECT_EQ(stats->Exp(), 0);
    EXPECT_EQ(exps, (std::vector<int64_t>{0}));
    EXPECT_EQ(levelUps, 0);
    EXPECT_TRUE(levels.empty());

    // The setter ignores a level above the maximum, whereas the hero text reader clamps it to 75.
    stats->SetHeroLevel(76);
    EXPECT_EQ(stats->HeroLevel(), 75);
    EXPECT_TRUE(levels.empty()) << "above the maximum: no change, no event";
    stats->SetHeroLevel(75);
    EXPECT_EQ(levels, (std::vector<int>{75})) << "the same level raises the event again";
}

TEST_F(HeroStatsTest, AddingExperienceSaturatesAndAHeroWithoutAClassKeepsItAsGiven) {
    stats->SetExp(150);
    stats->AddExp(40);
    EXPECT_EQ(stats->Exp(), 190);
    // 190 plus this amount does not fit in 64 bits. A wrapped sum would be negative and leave the
    // hero at level 1; the saturated one passes the threshold of 200.
    stats->AddExp(INT64_MAX);
    EXPECT_EQ(stats->HeroLevel(), 2);

    auto fresh = HeroInfo::Default();
    fresh->Stats()->SetExp(5000);
    EXPECT_EQ(fresh->Stats()->Exp(), 5000);
    EXPECT_EQ(fresh->Stats()->HeroLevel(), 1);
    // Zero here means that there is no level table, not a threshold of zero, which is why 5000
    // raises no level.
    EXPECT_EQ(fresh->Stats()->GetNextLevelExp(), 0);
}

TEST_F(HeroStatsTest, ResettingAttributesFreesThePointsOfTheLevel) {
    auto& a = stats->Attributes();
    a.SetDistributedStrength(3);
    a.SetUndistributedPoint(7);
    a.ResetAttributes();
    EXPECT_EQ(a.DistributedStrength(), 0);
    // The total is worked out from the level, not by handing back what was spent, or 3 + 7 = 10
    // points would be free.
    EXPECT_EQ(a.UndistributedPoint(), 0) << "level 1 has no points";
    stats->SetHeroLevel(10);
    a.SetDistributedAgility(20);
    a.ResetAttributes();
    EXPECT_EQ(a.DistributedAgility(), 0);
    // Five points for each level above the first: (10 - 1) x 5.
    EXPECT_EQ(a.UndistributedPoint(), 45);
}
