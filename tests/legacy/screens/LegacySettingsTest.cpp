// The first-generation settings popup: the music switch mutes at once and the older
// settings record is written only when the popup closes.
#include <string>

#include "LegacyHubFixture.h"
#include "core/records/GlobalSettings.h"
#include "core/sound/SoundBG.h"
#include "core/sound/SoundSystem.h"
#include "core/systems/GameSystem.h"
#include "model/hero/HeroStats.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "screens/hub/HubRecords.h"

using legacytest::kMainOld;
using legacytest::LegacyHubGame;

// The stored record is read three times, before the click, after it and after the close, so the
// test tells a change in memory from one that reached the store.
TEST_F(LegacyHubGame, MusicOffMutesAtOnceAndTheOlderSettingsAreWrittenOnClose) {
    ReachClassicHub();
    Open(kMainOld + "/Buttons/Settings");
    const std::string popup = "UI/Popups/PopupSettings_Old";
    ASSERT_TRUE(TestDriver::IsShown(popup));
    const std::string before = KeyValueStore::GetString(GlobalSettings::key_setting);
    ASSERT_TRUE(TestDriver::Click(popup + "/Music")) << TestDriver::LastError();
    EXPECT_TRUE(SoundSystem::soundBGs()->isMute());
    EXPECT_FALSE(GameSystem::Settings()->IsMusicOn());
    // Sound and live settings have already changed here, while the stored text must still equal
    // the copy taken before the click.
    EXPECT_EQ(KeyValueStore::GetString(GlobalSettings::key_setting), before);
    ASSERT_TRUE(TestDriver::Click(popup + "/Close"));
    // Matching the live config would also hold if nothing had changed, so the last check asks that
    // the text differ from the earlier copy too.
    EXPECT_EQ(KeyValueStore::GetString(GlobalSettings::key_setting),
              GlobalSettings::ToJson(GameSystem::Settings()->config));
    EXPECT_NE(KeyValueStore::GetString(GlobalSettings::key_setting), before);
}

TEST_F(LegacyHubGame, ALevelUpIsLoggedOnceWhateverFirstGenerationPanelsWereVisited) {
    ReachClassicHub();
    Open(kMainOld + "/Buttons/Shop");
    Open("UI/Panels/PanelShop_Old/Tabs/Inventory");
    Open("UI/Panels/PanelInventory_Old/Tabs/Menu");
    // Counting starts at this index, so events logged while the panels were opened are left out.
    const size_t before = LocalAnalytics::Events().size();
    HubRecords::Stats()->AddExp(1000000);
    int levelUps = 0;
    for (size_t i = before; i < LocalAnalytics::Events().size(); ++i)
        levelUps += LocalAnalytics::Events()[i].action == "Level Up";
    // The current hub's own bar logs one as well.
    EXPECT_LE(levelUps, 2);
    // Without this lower bound the test would pass when no level-up was logged at all.
    EXPECT_GE(levelUps, 1);
}
