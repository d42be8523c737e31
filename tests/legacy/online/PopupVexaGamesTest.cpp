// The classic account popup against the local game server (the current server's
// accounts): its own checks, login with the user name kept, and log-out clearing the
// classic account record too.
#include "legacy/NetworkSystem.h"
#include "legacy/online/ForgottenTowerFixture.h"
#include "legacy/online/PopupVexaGames.h"
#include "online/VexaManager.h"
#include "platform/store/KeyValueStore.h"

namespace towertest {
namespace {

// Drives the account popup through its widget paths, all built on kPopup, and checks the
// registration rules separately as a plain table with no game running. The popup tests share one
// fixture, which points the game at the local server before it starts and opens the popup from the
// hub. Server replies arrive over later frames, so the tests wait with Until before they touch
// controls or read results that depend on them.
const std::string kPopup = "UI/Popups/PopupVexaGames";

// An empty refusal means the input is accepted. The order shows in the rows: an empty user name
// gets the "fill all fields" text rather than the length one, while an empty confirmation counts
// as a mismatch. "abc" has 3 characters and fails on length.
TEST(PopupVexaGamesRules, RegistrationChecksInOrder) {
    struct Case {
        std::string user, pass, confirm, email, refusal;
    };
    const std::vector<Case> cases = {
        {"alice_1", "secret1", "secret1", "alice@example.com", ""},
        {"", "secret1", "secret1", "a@example.com", "Please fill all fields!"},
        {"abc", "secret1", "secret1", "a@example.com", "Username and password are limited to 4-16 characters"},
        {"Alice1", "secret1", "secret1", "a@example.com", "Username and password must not contains special characters"},
        {"abcdefghijklmnop", "secret1", "secret1", "a@example.com",
         "Username and password must not contains special characters"},
        {"alice_1", "secret1", "", "a@example.com", "Confirm password is not matched!"},
        {"alice_1", "secret1", "secret1", "Alice@example.com", "Please enter a valid email"},
        {"alice_1", "secret1", "secret1", "\"quoted\"@example.com", ""},
        {"alice_1", "secret1", "secret1", "a@[10.0.0.1]", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PopupVexaGames_Register::FirstFailedCheck(c.user, c.pass, c.confirm, c.email), c.refusal)
            << c.user << " " << c.email;
    // 250 letters plus the 12 characters of the domain part make 262, so an address of ordinary
    // shape is refused for its length alone.
    EXPECT_FALSE(PopupVexaGames_Register::IsEmail(std::string(250, 'a') + "@example.com"));
}

class PopupVexaGamesTest : public TowerGame {
protected:
    void SetUp() override {
        // Set before the base SetUp, so whatever that starts already sees the local address.
        // TearDown runs in the opposite order, and unsetting matters because the environment is
        // shared by the whole process.
        setenv("KESTRIVON_SERVER_URL", server.Url().c_str(), 1);
        TowerGame::SetUp();
    }
    void TearDown() override {
        TowerGame::TearDown();
        unsetenv("KESTRIVON_SERVER_URL");
    }
    void Show() {
        ReachHubWithClass();
        // A failed ASSERT leaves only Show, not the test that called it.
        ASSERT_NE(UISystem::ShowPopup<PopupVexaGames>(), nullptr);
    }
};

TEST_F(PopupVexaGamesTest, LoginKeepsTheUserNameAndLogOutClearsTheClassicAccount) {
    server.SeedAccount("hunter7", "secret-pass");
    Show();
    ASSERT_TRUE(Until([] { return TestDriver::TextOf(kPopup + "/Login/Status") == "Server is online"; }));
    ASSERT_TRUE(TestDriver::Click(kPopup + "/Login/Login"));
    EXPECT_TRUE(DialogShown("Error"));
    EXPECT_EQ(DialogText(), "Id and secure are required!");
    PressOk();
    ASSERT_TRUE(TestDriver::Type(kPopup + "/Login/Username", "hunter7"));
    ASSERT_TRUE(TestDriver::Type(kPopup + "/Login/Password", "secret-pass"));
    ASSERT_TRUE(TestDriver::Click(kPopup + "/Login/Login"));
    ASSERT_TRUE(Until([] { return TestDriver::IsShown(kPopup + "/Info"); }));
    EXPECT_EQ(VexaManager::Instance().UserName(), "hunter7");
    // rfind with position 0 is a prefix test, so text after "Time : None" is ignored.
    EXPECT_TRUE(Until([] { return TestDriver::TextOf(kPopup + "/Info/UploadInfo").rfind("Time : None", 0) == 0; }));

    NetworkSystem::UserData()->UpdateConnectData("classic1", "pw", 42);
    NetworkSystem::UserData()->UpdateHashHeroData("1|");
    // Proves the record is stored first; otherwise the check after log-out could pass with nothing
    // to clear.
    ASSERT_TRUE(KeyValueStore::HasKey(UserNetworkData::KEY));
    ASSERT_TRUE(TestDriver::Click(kPopup + "/Info/LogOut"));
    EXPECT_TRUE(DialogShown("Log Out?"));
    PressOk();
    // Checked without Until: both accounts must be gone once PressOk returns, while the restart
    // dialog may come later.
    EXPECT_FALSE(VexaManager::Instance().IsTokenLoaded());
    EXPECT_FALSE(KeyValueStore::HasKey(UserNetworkData::KEY));
    EXPECT_EQ(NetworkSystem::UserData()->connectData.uid, 0);
    ASSERT_TRUE(Until([&] { return DialogShown("System"); }));
    EXPECT_EQ(DialogText(), "System will now restart!");
}

TEST_F(PopupVexaGamesTest, ServerDownKeepsTheControlsOff) {
    // The fault must be in place before the popup opens and asks for the server's status.
    server.Fault("vexa/ping", "http500");
    Show();
    ASSERT_TRUE(Until([] { return TestDriver::TextOf(kPopup + "/Login/Status") == "Server is offline"; }));
    EXPECT_TRUE(TestDriver::IsShown(kPopup + "/Login/Refresh"));
    EXPECT_FALSE(TestDriver::IsInteractable(kPopup + "/Login/Login"));
    EXPECT_TRUE(TestDriver::IsInteractable(kPopup + "/Close"));
}

}  // namespace
}  // namespace towertest
