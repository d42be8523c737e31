// Interstitials after won fights follow their pacing (not in the first minutes of
// play, not more often than the cooldown, never with ads off, optionally announced by a
// countdown with a late cancel button); the adventure fights hide the banner at every
// end; and the analytics log keeps a played path's screens and events in order.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AdventureFixture.h"
#include "core/config/GlobalConfiguration.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroStats.h"
#include "model/records/UserManager.h"
#include "platform/services/LocalAds.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/testing/TestDriver.h"
#include "platform/time/Time.h"
#include "screens/adventure/PopupAds.h"
#include "screens/adventure/services/DisplayAds.h"
#include "screens/hub/HubRecords.h"

using advtest::AdventureGame;
using advtest::kFighting;

namespace {

int Interstitials() {
    const auto& shown = LocalAds::Shown();
    return static_cast<int>(std::count(shown.begin(), shown.end(), std::string("iads")));
}

class AdsGame : public AdventureGame {
protected:
    // One won fight against the first monster of the open selection.
    void WinOnce() {
        ASSERT_TRUE(TestDriver::Click(std::string(advtest::kSelect) + "/Monsters/Monster1")) << TestDriver::LastError();
        ASSERT_TRUE(RunToResult());
        ASSERT_TRUE(TestDriver::IsShown(std::string(kFighting) + "/Victory"));
        TestDriver::Frame();
        ASSERT_TRUE(TestDriver::Click(std::string(kFighting) + "/Close")) << TestDriver::LastError();
    }
    static void AdvanceTo(float seconds) {
        if (Time::time() < seconds) TestDriver::Advance(seconds - Time::time(), 0.5f);
    }
};

}  // namespace

TEST_F(AdsGame, WonFightsShowInterstitialsOnlyUnderThePacingRules) {
    const auto& ads = GlobalConfiguration::Ads();
    ReachHubWithClass();
    // Every fight here is won: the first monster cannot hurt the hero.
    MonsterData* rat = Monster("MON_GIANT_RAT");
    rat->baseMinPhysicalDamage = rat->baseMaxPhysicalDamage = 0;
    // The fight's end hides a banner that is up; the adventure fight never shows one.
    DisplayAds::Current()->ShowBanner();
    StartSeries(1);
    ASSERT_TRUE(RunToResult());
    EXPECT_FALSE(LocalAds::BannerVisible());
    EXPECT_EQ(LocalAds::BannerShowCount(), 1);
    ASSERT_TRUE(TestDriver::Click(std::string(kFighting) + "/Close"));
    EXPECT_EQ(Interstitials(), 0) << "not in the first minutes of play";

    AdvanceTo(static_cast<float>(std::max(ads.ADS_NOT_SHOW_BEFORE(), ads.ADS_REFRESH_RATE())) + 1);
    WinOnce();
    EXPECT_EQ(Interstitials(), 1);
    WinOnce();
    EXPECT_EQ(Interstitials(), 1) << "within the cooldown";
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupAds"));

    AdvanceTo(Time::time() + static_cast<float>(ads.ADS_REFRESH_RATE()));
    HubRecords::User()->MutableGlobal()->SetShowAds(false);
    WinOnce();
    EXPECT_EQ(Interstitials(), 1) << "never with ads off";
    EXPECT_EQ(LocalAds::BannerShowCount(), 1);
}

TEST_F(AdsGame, AnAnnouncedInterstitialCountsDownAndCanBeCancelledLate) {
    const auto& ads = GlobalConfiguration::Ads();
    ReachHubWithClass();
    HubRecords::User()->MutableGlobal()->SetAskBeforeShowAds(true);
    AdvanceTo(static_cast<float>(std::max(ads.ADS_NOT_SHOW_BEFORE(), ads.ADS_REFRESH_RATE())) + 1);
    const std::string popup = "UI/Popups/PopupAds";
    UISystem::ShowPopup<PopupAds>();
    ASSERT_TRUE(TestDriver::IsShown(popup));
    EXPECT_EQ(TestDriver::TextOf(popup + "/Count"), std::to_string(ads.ADS_TIMER_MAXIMUM()));
    EXPECT_FALSE(TestDriver::IsShown(popup + "/Cancel"));
    TestDriver::Back();
    EXPECT_TRUE(TestDriver::IsShown(popup)) << "the back key neither closes nor cancels";
    TestDriver::Advance(static_cast<float>(ads.ADS_TIMER_MAXIMUM() - ads.ADS_TIMER_CANCEL()) + 0.1f);
    EXPECT_TRUE(TestDriver::IsShown(popup + "/Cancel"));
    EXPECT_EQ(TestDriver::TextOf(popup + "/Count"), std::to_string(ads.ADS_TIMER_CANCEL()));
    TestDriver::Advance(static_cast<float>(ads.ADS_TIMER_CANCEL()));
    EXPECT_FALSE(TestDriver::IsShown(popup));
    EXPECT_EQ(Interstitials(), 1);

    // The next one, cancelled during its countdown, shows nothing.
    AdvanceTo(Time::time() + static_cast<float>(ads.ADS_REFRESH_RATE()) + 1);
    UISystem::ShowPopup<PopupAds>();
    TestDriver::Advance(static_cast<float>(ads.ADS_TIMER_MAXIMUM() - ads.ADS_TIMER_CANCEL()) + 0.1f);
    ASSERT_TRUE(TestDriver::Click(popup + "/Cancel")) << TestDriver::LastError();
    TestDriver::Advance(static_cast<float>(ads.ADS_TIMER_MAXIMUM()));
    EXPECT_FALSE(TestDriver::IsShown(popup));
    EXPECT_EQ(Interstitials(), 1);
}

TEST_F(AdsGame, TheAnalyticsLogHoldsAPlayedPathsScreensAndEventsInOrder) {
    ReachHubWithClass();
    HeroStats* stats = HubRecords::Stats();
    stats->SetExp(stats->GetNextLevelExp() + 1);
    ASSERT_EQ(stats->HeroLevel(), 2);
    const std::vector<std::string> expected = {"screen\tIntro", "event\tLeveling\tLevel Up\tLevel Up to 2\t1"};
    EXPECT_EQ(LocalAnalytics::Lines(), expected);
    EXPECT_EQ(LocalAnalytics::CurrentScreen(), "Intro");
    std::ifstream file(profile / "analytics.log");
    std::vector<std::string> written;
    for (std::string line; std::getline(file, line);) written.push_back(line);
    EXPECT_EQ(written, expected);
}
