// The moderator scene as a moderator uses it: type the secret and the range, press the
// buttons, read the results in the log panel.
#include <gtest/gtest.h>

#include <functional>

#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "server/LocalServerTest.h"
#include "tools/moderator/GM_Editor.h"
#include "tools/moderator/ModeratorScene.h"
#include "tools/moderator/ThreePlayers.h"

namespace {

class ModeratorSceneTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        setenv("KESTRIVON_MODERATOR_URL", server->Url().c_str(), 1);
        SeedThreePlayers(*server);
        RegisterModeratorScene();
        ASSERT_TRUE(Scenes::LoadImmediately(0));
        TestDriver::Frame();
    }
    void TearDown() override {
        unsetenv("KESTRIVON_MODERATOR_URL");
        LocalServerTest::TearDown();
    }
    // Frames in real time until done() holds.
    bool Until(const std::function<bool()>& done, double limitSeconds = 20.0) {
        return GameFramesUntil(done, 1.0f / 32.0f, limitSeconds);
    }
    bool UntilLogShows(const std::string& text) {
        return Until([&] { return TestDriver::TextOf("ModeratorCanvas/Log").find(text) != std::string::npos; });
    }
};

}  // namespace

TEST_F(ModeratorSceneTest, ChecksTheSecretAndScansARangeFromItsButtons) {
    EXPECT_TRUE(TestDriver::IsShown("Moderator tool"));
    // A long scan goes on while the window is in the background.
    EXPECT_TRUE(Device::RunInBackground());
    EXPECT_NE(TestDriver::TextOf("ModeratorCanvas/Log").find("Moderator API: " + server->Url()), std::string::npos);

    ASSERT_TRUE(TestDriver::Type("ModeratorCanvas/Secret", "guess"));
    ASSERT_TRUE(TestDriver::Click("Check secret"));
    EXPECT_TRUE(UntilLogShows("Wrong secret!"));
    // The secret field shows no secret.
    EXPECT_EQ(TestDriver::TextOf("ModeratorCanvas/Secret/Text"), "*****");

    ASSERT_TRUE(TestDriver::Type("ModeratorCanvas/Secret", server->ModeratorSecret()));
    ASSERT_TRUE(TestDriver::Click("Check secret"));
    EXPECT_TRUE(UntilLogShows("Secret checked!"));

    ASSERT_TRUE(TestDriver::Type("ModeratorCanvas/From", "1"));
    ASSERT_TRUE(TestDriver::Type("ModeratorCanvas/To", "4"));
    ASSERT_TRUE(TestDriver::Click("Scan user ids"));
    EXPECT_TRUE(UntilLogShows("Ban user with uid 2 success"));
    EXPECT_TRUE(UntilLogShows("No info found for user with uid = 4"));
    // The three walks end in any order: the status is final once the last one has.
    EXPECT_TRUE(Until([] { return TestDriver::TextOf("ModeratorCanvas/Status") == "Flagged: 1   Banned: 1"; }))
        << TestDriver::TextOf("ModeratorCanvas/Status");
    EXPECT_EQ(server->Table("bans").size(), 1u);

    ASSERT_TRUE(TestDriver::Type("ModeratorCanvas/Name", "Hero3"));
    ASSERT_TRUE(TestDriver::Click("Scan name"));
    EXPECT_TRUE(UntilLogShows("Scan completes!"));
    EXPECT_NE(TestDriver::TextOf("ModeratorCanvas/Log").find("Hero3 12\nClean!"), std::string::npos);

    // The tool kept the store in memory: nothing of the player's save was opened.
    EXPECT_FALSE(KeyValueStore::IsOpen());
}

TEST_F(ModeratorSceneTest, TheScanButtonsShowARunningScanAndTakeNoSecondPress) {
    ASSERT_TRUE(TestDriver::Type("ModeratorCanvas/Secret", server->ModeratorSecret()));
    ASSERT_TRUE(TestDriver::Type("ModeratorCanvas/From", "1"));
    ASSERT_TRUE(TestDriver::Type("ModeratorCanvas/To", "4"));
    ASSERT_TRUE(TestDriver::Type("ModeratorCanvas/Name", "Hero2"));
    // Slow lookups: the scan runs for more than a second.
    server->Fault(ServerRoutes::PlayerInfoByUid.path, "delay", {{"ms", "300"}}, 10);
    ASSERT_TRUE(TestDriver::Click("Scan user ids"));
    TestDriver::Frame();

    // Both scan buttons are greyed, the pressed one says the scan runs; neither takes a press.
    EXPECT_EQ(TestDriver::TextOf("ModeratorCanvas/ScanID"), "Scanning user ids...");
    EXPECT_EQ(TestDriver::TextOf("ModeratorCanvas/ScanName"), "Scan name");
    for (const char* button : {"ModeratorCanvas/ScanID", "ModeratorCanvas/ScanName"}) {
        EXPECT_TRUE(TestDriver::LooksDisabled(button)) << button;
        EXPECT_FALSE(TestDriver::Click(button)) << button;
    }
    EXPECT_TRUE(TestDriver::IsInteractable("ModeratorCanvas/CheckSecret"));

    EXPECT_TRUE(UntilLogShows("No info found for user with uid = 4"));
    // The walks end in any order: the button comes back once the last one has.
    EXPECT_TRUE(Until([] { return TestDriver::TextOf("ModeratorCanvas/ScanID") == "Scan user ids"; }));
    EXPECT_TRUE(TestDriver::IsInteractable("ModeratorCanvas/ScanID"));
    EXPECT_TRUE(TestDriver::IsInteractable("ModeratorCanvas/ScanName"));
    EXPECT_EQ(TestDriver::TextOf("ModeratorCanvas/Status"), "Flagged: 1   Banned: 1");
    EXPECT_EQ(server->Table("bans").size(), 1u);
    EXPECT_EQ(RequestCount(ServerRoutes::PlayerInfoByUid.path), 4u);

    // A name scan shows on its own button.
    server->Fault(ServerRoutes::PlayerInfoByName.path, "delay", {{"ms", "500"}}, 1);
    ASSERT_TRUE(TestDriver::Click("Scan name"));
    TestDriver::Frame();
    EXPECT_EQ(TestDriver::TextOf("ModeratorCanvas/ScanName"), "Scanning...");
    EXPECT_EQ(TestDriver::TextOf("ModeratorCanvas/ScanID"), "Scan user ids");
    EXPECT_TRUE(TestDriver::LooksDisabled("ModeratorCanvas/ScanID"));
    EXPECT_TRUE(UntilLogShows("Scan completes!"));
    for (int i = 0; i < 3; ++i) TestDriver::Frame();
    EXPECT_EQ(TestDriver::TextOf("ModeratorCanvas/ScanName"), "Scan name");
}
