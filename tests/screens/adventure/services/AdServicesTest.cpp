// The ad wrappers live in the game's third-party system, which initialises them at
// start-up; the screens reach that same pair through Current().
#include "../AdventureFixture.h"
#include "core/systems/ThirdPartySystem.h"
#include "platform/services/LocalAds.h"
#include "platform/testing/TestDriver.h"
#include "platform/time/Time.h"
#include "screens/adventure/services/DisplayAds.h"
#include "screens/adventure/services/VideoAds.h"

using advtest::AdventureGame;

TEST_F(AdventureGame, TheAdWrappersAreTheOnesTheThirdPartySystemHolds) {
    ReachHubWithClass();
    DisplayAds* banner = ThirdPartySystem::Get<DisplayAds>();
    VideoAds* video = ThirdPartySystem::Get<VideoAds>();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(DisplayAds::Current(), banner);
    EXPECT_EQ(VideoAds::Current(), video);
}

TEST_F(AdventureGame, StartUpInitialisesTheVideoServiceAndLoadsTheBannerAndInterstitial) {
    ReachHubWithClass();
    EXPECT_TRUE(LocalAds::IsInitialized());
    DisplayAds* ads = ThirdPartySystem::Get<DisplayAds>();
    EXPECT_EQ(LocalAds::LoadCount(ads->AndroidBannerId), 1);
    EXPECT_EQ(LocalAds::LoadCount(ads->AndroidIadsId), 1);
    EXPECT_TRUE(ads->iad_loaded);
    EXPECT_FALSE(LocalAds::BannerVisible());
}

// The wrapper keeps one interstitial loaded: a failed load is retried after the reload
// delay of scaled time, and a shown one is replaced when it closes, the game standing
// still while it is open.
TEST(DisplayAdsTest, AFailedInterstitialIsRetriedAndAShownOneReplaced) {
    DisplayAds ads;
    LocalAds::SetUnitFails(ads.AndroidIadsId, true);
    ads.Init();
    TestDriver::Frame();
    EXPECT_FALSE(ads.iad_loaded);
    ads.Tick(DisplayAds::kReloadDelay - 1);
    EXPECT_EQ(LocalAds::LoadCount(ads.AndroidIadsId), 1);
    LocalAds::SetUnitFails(ads.AndroidIadsId, false);
    ads.Tick(2);
    EXPECT_EQ(LocalAds::LoadCount(ads.AndroidIadsId), 2);
    TestDriver::Frame();
    EXPECT_TRUE(ads.iad_loaded);
    ads.Tick(DisplayAds::kReloadDelay * 2);
    EXPECT_EQ(LocalAds::LoadCount(ads.AndroidIadsId), 2) << "no reload while one is loaded";

    ads.ShowIads();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    TestDriver::Frame();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(LocalAds::LoadCount(ads.AndroidIadsId), 3);
    TestDriver::Frame();
    EXPECT_TRUE(ads.iad_loaded);
}
