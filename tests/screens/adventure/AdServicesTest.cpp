// The ad wrappers live in the game's third-party system, which initialises them at
// start-up; the screens reach that same pair through Current().
#include "AdventureFixture.h"
#include "core/systems/ThirdPartySystem.h"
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
