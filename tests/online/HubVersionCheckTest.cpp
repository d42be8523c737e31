// The version check as the player meets it: the hub asks when it opens.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/config/GlobalConfiguration.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/device/Device.h"
#include "platform/store/KeyValueStore.h"
#include "screens/hub/HubFixture.h"
#include "screens/hub/HubRecords.h"
#include "server/FramePump.h"
#include "server/GameServerProcess.h"

namespace {

const char* kPath = "ksv/get_game_version_numb";

class HubVersionCheck : public hubtest::HubGame {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that whatever starts there already finds the local
        // server's address.
        setenv("KESTRIVON_SERVER_URL", server.Url().c_str(), 1);
        // The address is still recorded for LastOpenedURL, but no browser opens during the test.
        Device::SetOpenUrlEnabled(false);
        hubtest::HubGame::SetUp();
    }
    void TearDown() override {
        // The game is taken down first, so it does not run on without the test address.
        hubtest::HubGame::TearDown();
        unsetenv("KESTRIVON_SERVER_URL");
    }
    // Frames (with real waits for the socket) until the text shows.
    bool WaitForReplyText(const std::string& text) {
        return GameFramesUntil([&] { return TestDriver::FindByText(text) != nullptr; }, hubtest::kStep, 10.0);
    }
    void ServerVersion(int number) {
        server.Hook("config", {{"key", "version_numb"}, {"value", std::to_string(number)}});
    }
    // Counts the version requests that reached the server, which also proves when none was sent.
    size_t Asked() { return server.Requests(kPath).size(); }

    // As a member it exists before SetUp asks for its address and lives on until TearDown is done.
    GameServerProcess server;
};

TEST_F(HubVersionCheck, OpeningTheHubFindsANewerVersionAndUpdateSavesBeforeQuitting) {
    const int client = GlobalConfiguration::Version().VERSION_NUMBER();
    ServerVersion(client + 1);
    ReachHubWithClass();
    ASSERT_TRUE(WaitForReplyText("Game Update"));
    EXPECT_EQ(Asked(), 1u);

    // Money earned since the last save must be on disk when the game stops.
    HubRecords::Wallet()->SetGold(4321);
    std::string storedAtQuit;
    // The stored text is copied at the moment of quitting; reading it after the click could not
    // tell a save made before the quit from one made after it.
    Device::SetQuitHandler([&] { storedAtQuit = KeyValueStore::GetString(UserManager::KEY_USER); });
    ASSERT_TRUE(TestDriver::Click("Update")) << TestDriver::LastError();
    EXPECT_TRUE(Device::WasQuitRequested());
    EXPECT_EQ(Device::LastOpenedURL(), GlobalConfiguration::Version().GetStoreLink());
    EXPECT_EQ(storedAtQuit, HubRecords::User()->Text(UserManager::KEY_USER));
    // Gold is the first field of the user text, so the text must begin with "4321,".
    EXPECT_EQ(storedAtQuit.rfind("4321,", 0), 0u) << storedAtQuit;
}

TEST_F(HubVersionCheck, ReturningToTheHubSoonAfterDoesNotAskAgain) {
    const int client = GlobalConfiguration::Version().VERSION_NUMBER();
    // An equal version brings up no dialog, so the panel buttons can be clicked.
    ServerVersion(client);
    ReachHubWithClass();
    // The first check must have gone out before the hub is left, or the count after the return
    // would prove nothing.
    ASSERT_TRUE(PumpFramesUntil([&] { return Asked() == 1; }));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/ShareContent/Equipment")) << TestDriver::LastError();
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelEquipment/ShareContent/Hub")) << TestDriver::LastError();
    PumpFrames(20);  // fixed: shows that no second check is sent
    EXPECT_EQ(Asked(), 1u);
    EXPECT_EQ(TestDriver::FindByText("Game Update"), nullptr);
}

}  // namespace
