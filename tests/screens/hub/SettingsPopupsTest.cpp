// The settings, rating, quit and about popups, through the driver as a player uses them.
#include <string>

#include "../adventure/AdventureFixture.h"
#include "core/records/GlobalInfo.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/UISystem.h"
#include "legacy/screens/PanelWhatNew.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/device/Device.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Image.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/settings/PopupQuit.h"
#include "screens/hub/settings/PopupRate.h"
#include "screens/hub/settings/PopupSettings.h"

using advtest::AdventureGame;

namespace {
// Root path of the settings popup in the scene tree. Rows hang below it by name, so "Music" is
// reached as kSettings + "/Music/Toggle". The tests click through these paths and then compare
// three places that can differ: the picture on screen, the record in memory and the text in
// KeyValueStore.
const std::string kSettings = "UI/Popups/PopupSettings";

// Reads a toggle's state from the sprite name its Image shows, "toggle_on" or "toggle_off". A row
// that is not found gives "(missing)", so the comparison fails with a readable value instead of
// dereferencing null.
std::string SpriteOf(const std::string& row) {
    GameObject* toggle = TestDriver::Find(kSettings + "/" + row + "/Toggle");
    return toggle ? toggle->GetComponent<Image>()->sprite : "(missing)";
}

// Returns the live record in memory. A setter called through it changes no stored text, and
// several tests rely on that gap. The user is looked up on each call, so no pointer is kept across
// Restart().
GlobalInfo* Settings() { return HubRecords::User()->MutableGlobal(); }

}  // namespace

class SettingsGame : public AdventureGame {
protected:
    void Restart() { RestartToHub(); }
};

TEST_F(SettingsGame, TogglesShowTheStoredSettingsAndCombatTextOffIsSavedAndHidesFloatingTexts) {
    ReachHubWithClass();
    // Changed before the popup opens, so the Sound toggle differs from Music and shows that each
    // picture comes from the record.
    Settings()->SetEnableSound(false);
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Settings")) << TestDriver::LastError();
    ASSERT_TRUE(TestDriver::IsShown(kSettings));
    EXPECT_FALSE(TestDriver::FindByText("Settings: coming soon"));
    EXPECT_EQ(SpriteOf("Music"), "toggle_on");
    EXPECT_EQ(SpriteOf("Sound"), "toggle_off");
    EXPECT_EQ(SpriteOf("CombatText"), "toggle_on");
    EXPECT_EQ(SpriteOf("AskBeforeAds"), "toggle_off");
    EXPECT_TRUE(TestDriver::IsShown(kSettings + "/AskBeforeAds"));

    // Taken while the popup is open: equality with it proves that a click writes nothing, and a
    // difference after closing proves that the close did.
    const std::string before = KeyValueStore::GetString(UserManager::KEY_GLOBAL);
    ASSERT_TRUE(TestDriver::Click(kSettings + "/CombatText/Toggle"));
    EXPECT_EQ(SpriteOf("CombatText"), "toggle_off");
    EXPECT_FALSE(Settings()->ShowCombatText());
    // Nothing is written until the popup closes.
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_GLOBAL), before);
    ASSERT_TRUE(TestDriver::Click(kSettings + "/Close"));
    EXPECT_FALSE(TestDriver::IsShown(kSettings));
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_GLOBAL), HubRecords::User()->Text(UserManager::KEY_GLOBAL));
    // Matching the record would also hold if the click had changed nothing, so the text must
    // differ from the earlier one as well.
    EXPECT_NE(KeyValueStore::GetString(UserManager::KEY_GLOBAL), before);

    // Reopened, the popup shows the new state.
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Settings"));
    EXPECT_EQ(SpriteOf("CombatText"), "toggle_off");
    ASSERT_TRUE(TestDriver::Click(kSettings + "/Close"));

    // A fight now shows no floating text.
    StartSeries(1);
    ASSERT_TRUE(TestDriver::IsShown(advtest::kCombat));
    int maxTexts = 0;
    // 1 is a full bar. The lowest value seen is kept to show later that the opponent really lost
    // health.
    float lowestRightHp = 1;
    // The cap of 4000 frames at 1/32 second is 125 seconds of game time, so a fight that never
    // ends cannot hang the test.
    for (int i = 0; i < 4000 && TestDriver::IsShown(advtest::kCombat); ++i) {
        TestDriver::Frame(1.0f / 32.0f);
        GameObject* texts = TestDriver::Find("UI/Combat/Texts");
        // The peak over all frames is kept, because a floating text could come and go before the
        // fight ends.
        if (texts) maxTexts = std::max(maxTexts, static_cast<int>(texts->children().size()));
        // The frame just run may have closed the combat screen, so it is checked again before the
        // bar is read.
        if (TestDriver::IsShown(advtest::kCombat))
            lowestRightHp = std::min(lowestRightHp, TestDriver::FillOf(std::string(advtest::kCombat) + "/Right/HpBar"));
    }
    EXPECT_EQ(maxTexts, 0);
    // Without a hit there would be no text to hide, and the zero above would prove nothing.
    EXPECT_LT(lowestRightHp, 1.0f);
}

TEST_F(SettingsGame, MusicOffMutesAtOnceAndTheStoredSettingAppliesAtTheNextStart) {
    ReachHubWithClass();
    SoundBG* music = SoundSystem::soundBGs();
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->isMute());
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Settings"));
    ASSERT_TRUE(TestDriver::Click(kSettings + "/Music/Toggle"));
    EXPECT_TRUE(music->isMute());
    EXPECT_FALSE(Settings()->EnableMusic());
    // Exactly one line for one click: a handler connected twice would log more than once.
    EXPECT_EQ(LogCount("Toggle Music ? False"), 1);
    ASSERT_TRUE(TestDriver::Click(kSettings + "/Sound/Toggle"));
    EXPECT_TRUE(SoundSystem::soundEffects()->isMute());
    ASSERT_TRUE(TestDriver::Click(kSettings + "/Close"));

    // Unmuted behind the game's back: the next main-scene start applies the record again.
    music->Unmute();
    SoundSystem::soundEffects()->Unmute();
    Restart();
    // Both channels are asked for again through SoundSystem, since the music pointer was fetched
    // before the restart.
    EXPECT_TRUE(SoundSystem::soundBGs()->isMute());
    EXPECT_TRUE(SoundSystem::soundEffects()->isMute());
}

TEST_F(SettingsGame, ClosingWithoutAChangeWritesNothingAndAdFreeHidesTheAdsPrompt) {
    ReachHubWithClass();
    const std::string stored = KeyValueStore::GetString(UserManager::KEY_GLOBAL);
    // Changed in memory only: a save would write it.
    Settings()->SetShowAds(false);
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Settings"));
    EXPECT_FALSE(TestDriver::IsShown(kSettings + "/AskBeforeAds"));
    EXPECT_TRUE(TestDriver::IsShown(kSettings + "/CombatText"));
    ASSERT_TRUE(TestDriver::Click(kSettings + "/Close"));
    // The unsaved SetShowAds(false) gives this check its force: without it, a needless save would
    // write the same text and pass unnoticed.
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_GLOBAL), stored);

    // Switching a toggle twice is still a change: the record is written.
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Settings"));
    ASSERT_TRUE(TestDriver::Click(kSettings + "/Sound/Toggle"));
    ASSERT_TRUE(TestDriver::Click(kSettings + "/Sound/Toggle"));
    // The back key must close the popup and save just as the Close button does.
    TestDriver::Back();
    EXPECT_FALSE(TestDriver::IsShown(kSettings));
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_GLOBAL), HubRecords::User()->Text(UserManager::KEY_GLOBAL));
    // Two clicks bring Sound back to where it was, so the difference from the stored text comes
    // from the ads change still waiting in memory.
    EXPECT_NE(KeyValueStore::GetString(UserManager::KEY_GLOBAL), stored);
}

TEST_F(SettingsGame, SettingsAndAboutLinksOpenThroughTheDeviceEncoded) {
    ReachHubWithClass();
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Settings"));
    auto* settings = UISystem::GetPopup<PopupSettings>();
    // An unencoded "&" would start a new query field and cut the subject after "Bug ". Encoded, "
    // & " becomes "%20%26%20".
    settings->subject = "Bug & crash";
    ASSERT_TRUE(TestDriver::Click(kSettings + "/ReportBug"));
    EXPECT_EQ(Device::LastOpenedURL(),
              "mailto:support@kestrivon.example?subject=Bug%20%26%20crash&body=Hello%2C%20I%20"
              "would%20like%20to%20report%3A");
    ASSERT_TRUE(TestDriver::Click(kSettings + "/RateGame"));
    EXPECT_EQ(Device::LastOpenedURL(), settings->androidRate);
    ASSERT_TRUE(TestDriver::Click(kSettings + "/Close"));

    const std::string about = "UI/Popups/PopupAboutUs";
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/About"));
    ASSERT_TRUE(TestDriver::IsShown(about));
    EXPECT_FALSE(TestDriver::FindByText("About: coming soon"));
    ASSERT_TRUE(TestDriver::Click(about + "/ReportBug"));
    EXPECT_EQ(Device::LastOpenedURL(), "mailto:support@kestrivon.example?subject=Kestrivon%20feedback&body=Hello%2C");
    ASSERT_TRUE(TestDriver::Click(about + "/RateGame"));
    EXPECT_EQ(Device::LastOpenedURL(), "https://kestrivon.example/store");
    ASSERT_TRUE(TestDriver::Click(about + "/FanPage"));
    EXPECT_EQ(Device::LastOpenedURL(), "https://kestrivon.example/community");
    ASSERT_TRUE(TestDriver::Click(about + "/Close"));
    EXPECT_FALSE(TestDriver::IsShown(about));
}

TEST_F(SettingsGame, RatingAsksOnlyAfterTheFirstStartAndNeverIsRemembered) {
    ReachHubWithClass();
    const std::string rate = "UI/Popups/PopupRate";
    auto* popup = UISystem::GetPopup<PopupRate>();
    ASSERT_NE(popup, nullptr);
    // A threshold of zero rules out play time as the reason the popup stays hidden, which leaves
    // the first start.
    popup->minSessionTime = 0;
    // The first main-scene start after installation never asks.
    UISystem::ShowPopup<PopupRate>()->CheckClose();
    EXPECT_FALSE(TestDriver::IsShown(rate));
    // The default of 0 makes a missing key fail, so the first check must really have stored its
    // mark.
    EXPECT_EQ(KeyValueStore::GetInt(PopupRate::key_login_once, 0), 1);

    Restart();
    // The popup is fetched and set up again, because the earlier pointer and its zeroed threshold
    // belong to the run before the restart.
    popup = UISystem::GetPopup<PopupRate>();
    popup->minSessionTime = 0;
    popup->addedTime = 60;
    UISystem::ShowPopup<PopupRate>()->CheckClose();
    ASSERT_TRUE(TestDriver::IsShown(rate));
    // The back key does nothing on it.
    TestDriver::Back();
    TestDriver::Frame();
    EXPECT_TRUE(TestDriver::IsShown(rate));
    // "Later" asks for more play time within this start.
    ASSERT_TRUE(TestDriver::Click(rate + "/Later"));
    EXPECT_FALSE(TestDriver::IsShown(rate));
    // "Later" adds addedTime to the threshold: 0 + 60 = 60. The same call that showed the popup
    // then keeps it hidden.
    EXPECT_EQ(popup->minSessionTime, 60);
    UISystem::ShowPopup<PopupRate>()->CheckClose();
    EXPECT_FALSE(TestDriver::IsShown(rate));

    // Lifts the wait that "Later" imposed, so that the popup shows again and "Never" can be
    // clicked.
    popup->minSessionTime = 0;
    UISystem::ShowPopup<PopupRate>()->CheckClose();
    ASSERT_TRUE(TestDriver::Click(rate + "/Never"));
    EXPECT_FALSE(TestDriver::IsShown(rate));
    // Read with a default of 1, so only a stored 0 passes.
    EXPECT_EQ(KeyValueStore::GetInt(PopupRate::key_rate, 1), 0);

    Restart();
    popup = UISystem::GetPopup<PopupRate>();
    popup->minSessionTime = 0;
    UISystem::ShowPopup<PopupRate>()->CheckClose();
    // The first start is past and the threshold is zero, so the stored 0 is what keeps the popup
    // away.
    EXPECT_FALSE(TestDriver::IsShown(rate));
}

TEST_F(SettingsGame, RateOpensTheStoreAndIsRemembered) {
    ReachHubWithClass();
    // Gets past the first start, on which the popup does not ask.
    Restart();
    auto* popup = UISystem::GetPopup<PopupRate>();
    popup->minSessionTime = 0;
    UISystem::ShowPopup<PopupRate>()->CheckClose();
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupRate/Rate"));
    EXPECT_EQ(Device::LastOpenedURL(), popup->androidRate);
    EXPECT_EQ(KeyValueStore::GetInt(PopupRate::key_rate, 1), 0);
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupRate"));
}

TEST_F(SettingsGame, QuitSavesThenQuitsAndTheBackKeyStays) {
    ReachHubWithClass();
    std::string storedAtQuit;
    // The handler copies the stored user at the moment of quitting. Reading the store after the
    // click could not tell whether the save came before the quit or after it.
    Device::SetQuitHandler([&] { storedAtQuit = KeyValueStore::GetString(UserManager::KEY_USER); });
    // Changed in memory only, and 777 is easy to find in the saved text.
    HubRecords::Wallet()->AddGold(777);
    UISystem::ShowPopup<PopupQuit>();
    TestDriver::Back();
    // Gives the popup a frame to react to the back key before the test checks that it stayed.
    TestDriver::Frame();
    ASSERT_TRUE(TestDriver::IsShown("UI/Popups/PopupQuit"));
    EXPECT_FALSE(Device::WasQuitRequested());
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupQuit/Quit"));
    EXPECT_TRUE(Device::WasQuitRequested());
    EXPECT_EQ(storedAtQuit, HubRecords::User()->Text(UserManager::KEY_USER));
    EXPECT_NE(storedAtQuit.find("777"), std::string::npos) << storedAtQuit;
}

TEST_F(SettingsGame, StayingClosesTheQuitPopupAndNewsPanelTitlesItsBar) {
    ReachHubWithClass();
    UISystem::ShowPopup<PopupQuit>();
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupQuit/Stay"));
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupQuit"));
    EXPECT_FALSE(Device::WasQuitRequested());

    UISystem::OpenPanel<PanelWhatNew>();
    EXPECT_EQ(TestDriver::TextOf("UI/Panels/PanelWhatNew/ShareContent_Old/Title"), "What's New?");
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelWhatNew/MainMenu"));
    // This panel's menu button leads to PanelMain_Old, not to the PanelMain used by the other
    // tests.
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain_Old"));
}
