/*
 * Drives the version check against a local game server, from the request to the dialog and the
 * quit. ForceCheck sends a request only when the helper's timer is above the interval; the reply's
 * number is compared with the client's, and a higher one opens the shared dialog, whose button
 * opens the store page and quits. Frames must be pumped for a reply to be handled, so most steps
 * go through CheckAndWait. The timer is the state that matters: sending puts it back to 0, and
 * tests that need another check soon move it forward themselves.
 */
#include "online/VersionChecking.h"

#include <gtest/gtest.h>

#include "core/config/GlobalConfiguration.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "online/GeneralUtilities.h"
#include "platform/Engine.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/testing/TestDriver.h"
#include "platform/time/Time.h"
#include "scenes/ui/UISceneParts.h"
#include "server/LocalServerTest.h"

namespace {

const char* kPath = "ksv/get_game_version_numb";

// The screen manager with the shared dialog, and the game server on loopback.
class VersionCheckTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        Device::SetOpenUrlEnabled(false);
        GameObject* system = Instantiate(UISystemTemplate());
        system->GetComponent<UISystem>()->ForceStart();
        ScreenRoots roots = BuildScreenRoots();
        dialog = BuildPopupDialog(roots.popups);
        AddUIInvoker(roots);
        // Quitting is only counted, so a test can tell one quit from none or from several.
        Device::SetQuitHandler([this] { ++quits; });
        check = VersionChecking::Get();
        // Tests use this pointer without checking it again; a fatal failure in SetUp keeps the
        // test body from running.
        ASSERT_NE(check, nullptr);
        // A new timer equals the interval and the check wants it strictly above, so without this
        // step the first ForceCheck of a test would send nothing.
        Engine::Step(0.25f);  // the first frame: the timer passes the interval
    }

    void AnswerVersion(int number) {
        server->Hook("config", {{"key", "version_numb"}, {"value", std::to_string(number)}});
    }

    // One check sent and answered (false when no request went out or no answer came).
    bool CheckAndWait() {
        // Counted before the call, so that requests from earlier checks in the same test are not
        // taken for this one.
        const std::size_t before = RequestCount(kPath);
        check->ForceCheck();
        // The request may reach the server at once or only after some frames. When the timer
        // refuses the check, this wait runs out and the result is false.
        if (RequestCount(kPath) == before && !PumpFramesUntil([&] { return RequestCount(kPath) > before; }, 1.0))
            return false;
        // Until the reply has been handled, however long a loaded machine takes.
        return PumpFramesUntil([] { return Http::PendingCount() == 0; });
    }

    int Client() const { return GlobalConfiguration::Version().VERSION_NUMBER(); }

    VersionChecking* check = nullptr;
    PopupDialog* dialog = nullptr;
    int quits = 0;
};

TEST_F(VersionCheckTest, RegistryHoldsBothUtilitiesAndTheKeptObject) {
    GeneralUtilities::Register();
    EXPECT_NE(UtilsCenter::Get<GeneralUtilities>(UtilsId::GENERAL_UTILITIES), nullptr);
    EXPECT_EQ(UtilsCenter::Get<VersionChecking>(UtilsId::VERSION_CHECKING), check);
    // The helper sits on an object that can be found by name, and it points back to the one
    // utility in the registry.
    GameObject* holder = GameObject::FindPath(VersionChecking::OBJECT_NAME);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetComponent<VersionChecking::VersionCheckingHelper>(), check->helper());
    EXPECT_EQ(check->helper()->vc, check);
}

TEST_F(VersionCheckTest, NewerServerVersionShowsTheUpdateDialogWhoseButtonOpensTheStoreAndQuits) {
    AnswerVersion(Client() + 1);
    ASSERT_TRUE(CheckAndWait());
    ASSERT_TRUE(dialog->isOpened());
    const std::string base = "UI/Popups/PopupDialog/Confirmation/";
    EXPECT_EQ(TestDriver::TextOf(base + "Title"), "Game Update");
    EXPECT_EQ(TestDriver::TextOf(base + "Content"), "A new version has been updated on Store, please update client!");
    EXPECT_EQ(TestDriver::TextOf(base + "Confirm"), "Update");
    EXPECT_TRUE(
        Logged(LogLevel::Info, "Server " + std::to_string(Client() + 1) + " - Client " + std::to_string(Client())));

    // The back key does not get rid of it.
    UISystem::OnUserPressPhysicButton();
    EXPECT_TRUE(dialog->isOpened());
    // Still 0 after the back key: neither closing nor quitting happens until the button is
    // clicked.
    EXPECT_EQ(quits, 0);

    ASSERT_TRUE(TestDriver::Click("Update")) << TestDriver::LastError();
    EXPECT_EQ(Device::LastOpenedURL(), GlobalConfiguration::Version().GetStoreLink());
    EXPECT_EQ(quits, 1);
}

// Equal and older server numbers and failed replies show nothing.
TEST_F(VersionCheckTest, NoDialogUnlessTheServerKnowsANewerVersion) {
    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    // The first two are readable numbers that are not higher than the client's. The others give no
    // usable number: a refusal, a text, an HTTP error and cut-off JSON.
    const Case cases[] = {
        {"equal", 200, R"({"state":1,"msg":")" + std::to_string(Client()) + R"("})"},
        {"older", 200, R"({"state":1,"msg":")" + std::to_string(Client() - 1) + R"("})"},
        {"server refusal", 200, R"({"state":0,"msg":"maintenance"})"},
        {"not a number", 200, R"({"state":1,"msg":"soon"})"},
        {"http error", 500, "oops"},
        {"broken envelope", 200, "{state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(kPath, c.body, c.status);
        // The round before put the timer back to 0. Without this line the next check would not be
        // sent and CheckAndWait would return false.
        check->helper()->timer = GlobalConfiguration::Version().FORCE_CHECK_TIME() + 1.0f;
        ASSERT_TRUE(CheckAndWait());
        EXPECT_FALSE(dialog->isOpened());
        EXPECT_EQ(quits, 0);
    }
}

TEST_F(VersionCheckTest, OneCheckPerIntervalOfUnscaledTime) {
    AnswerVersion(Client());
    const float interval = static_cast<float>(GlobalConfiguration::Version().FORCE_CHECK_TIME());
    ASSERT_TRUE(CheckAndWait());
    EXPECT_EQ(RequestCount(kPath), 1u);

    // A second hub opening soon after sends nothing, even with the game paused.
    Time::SetTimeScale(0.0f);
    Engine::Advance(interval - 1.0f, 1.0f);
    check->ForceCheck();
    PumpFrames(20);
    EXPECT_EQ(RequestCount(kPath), 1u);

    // Exactly the interval is not enough; a little more is.
    check->helper()->timer = interval;
    check->ForceCheck();
    PumpFrames(5);
    EXPECT_EQ(RequestCount(kPath), 1u);
    Engine::Advance(2.0f, 1.0f);
    ASSERT_TRUE(CheckAndWait());
    EXPECT_EQ(RequestCount(kPath), 2u);
}

TEST_F(VersionCheckTest, ASecondCallWhileTheReplyIsOutstandingIsRefused) {
    // The delay keeps the first reply outstanding while the second call is made.
    server->Fault(kPath, "delay", {{"ms", "300"}});
    check->ForceCheck();
    check->ForceCheck();
    // No frame has run since the calls, so the timer was put back by the sending itself and not by
    // the reply.
    EXPECT_EQ(check->helper()->timer, 0.0f);
    PumpFrames(200);
    EXPECT_EQ(RequestCount(kPath), 1u);
}

TEST_F(VersionCheckTest, BeforeTheFirstFrameNothingIsSent) {
    // A fresh utility's timer sits at the interval, which is not above it.
    VersionChecking fresh;
    EXPECT_FALSE(fresh.helper()->CanCheck());
    fresh.ForceCheck();
    // A refused check is not kept for later: the frames that follow do not send it either.
    PumpFrames(5);
    EXPECT_EQ(RequestCount(kPath), 0u);
}

}  // namespace
