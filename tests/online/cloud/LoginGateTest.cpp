// The login gate as an online screen meets it: the screen asks, the gate lets it in at
// once with a stored token, or asks for a login and reports how it ended.
#include <memory>

#include "CloudFixture.h"
#include "online/GeneralUtilities.h"

using cloudtest::CloudGame;
using cloudtest::kCloud;
using cloudtest::kLogin;
using cloudtest::kQuestion;

namespace {

// What an online screen heard from the gate.
struct GateCalls {
    // Counts rather than flags, so a callback that runs twice shows up as 2 instead of passing
    // unnoticed.
    int logins = 0;
    // Holds the last answer and starts as false, so it means something only once logins is above
    // 0.
    bool loggedIn = false;
    int cancels = 0;
};

class LoginGate : public CloudGame {
protected:
    // The screen's opening: true when it may go on at once.
    bool AskGate() {
        // The callbacks share ownership of the counters instead of capturing the fixture, so a
        // callback the gate still holds after the test body has ended writes to live memory.
        auto calls = gate;
        return GeneralUtilities::CheckAndAskUserLoginVexa(
            [calls](bool loggedIn) {
                ++calls->logins;
                calls->loggedIn = loggedIn;
            },
            [calls] { ++calls->cancels; });
    }
    // Reads what is on screen now, without waiting, so the question must already be open when
    // AskGate returns.
    bool AskedForLogin() {
        return cloudtest::CloudGame::QuestionShown("Login required!") &&
               TestDriver::TextOf(kQuestion + "/Content") ==
                   "This is one of our online features that requires you to login. Do you want to login or create a "
                   "new account? " &&
               TestDriver::TextOf(kQuestion + "/Confirm") == "Ok" &&
               TestDriver::TextOf(kQuestion + "/Cancel") == "Cancel";
    }

    std::shared_ptr<GateCalls> gate = std::make_shared<GateCalls>();
};

TEST_F(LoginGate, WithAStoredTokenTheScreenGoesOnAtOnceAndNothingIsAsked) {
    ReachHubWithClass();
    server.SeedAccount("keeper", "secret-pass");
    bool done = false;
    VexaManager::Instance().Login("keeper", "secret-pass", [&](const NetworkMsg& msg) {
        done = true;
        EXPECT_TRUE(msg.isSuccess) << msg.error;
    });
    ASSERT_TRUE(Until([&] { return done; }));

    EXPECT_TRUE(AskGate());
    // Half a second of game time lets a question or popup that opens late appear before the checks
    // that neither is there.
    TestDriver::Advance(0.5f);
    EXPECT_FALSE(TestDriver::IsShown(kQuestion));
    EXPECT_FALSE(TestDriver::IsShown(kCloud));
    // Neither counter ever goes down, so a sum of 0 proves both are 0.
    EXPECT_EQ(gate->logins + gate->cancels, 0);
}

TEST_F(LoginGate, CancelRunsOnlyTheCancelCallback) {
    ReachHubWithClass();
    EXPECT_FALSE(AskGate());
    ASSERT_TRUE(AskedForLogin());
    PressNo();
    EXPECT_FALSE(TestDriver::IsShown(kQuestion));
    EXPECT_FALSE(TestDriver::IsShown(kCloud));
    EXPECT_EQ(gate->cancels, 1);
    EXPECT_EQ(gate->logins, 0);
}

TEST_F(LoginGate, ClosingTheAccountPopupWithoutALoginAnswersFalseOnce) {
    ReachHubWithClass();
    EXPECT_FALSE(AskGate());
    PressYes();
    ASSERT_TRUE(TestDriver::IsShown(kLogin)) << "the popup opens on its login page";
    ASSERT_TRUE(LoginPageReady());
    ASSERT_TRUE(TestDriver::Click(kCloud + "/Close")) << TestDriver::LastError();
    EXPECT_FALSE(TestDriver::IsShown(kCloud));
    // Closing the popup counts as a login answer of false. The cancel callback belongs to the
    // question's Cancel button, so cancels stays 0 to the end of this test.
    EXPECT_EQ(gate->logins, 1);
    EXPECT_FALSE(gate->loggedIn);

    // Opened again from the hub and closed: the gate's callback is gone.
    OpenCloud();
    ASSERT_TRUE(LoginPageReady());
    ASSERT_TRUE(TestDriver::Back());
    EXPECT_FALSE(TestDriver::IsShown(kCloud));
    EXPECT_EQ(gate->logins, 1);
    EXPECT_EQ(gate->cancels, 0);
}

TEST_F(LoginGate, ALoginClosesThePopupAndTheScreenContinues) {
    ReachHubWithClass();
    server.SeedAccount("arenafan", "secret-pass");
    EXPECT_FALSE(AskGate());
    PressYes();
    ASSERT_TRUE(LoginPageReady());
    TypeLogin("arenafan", "secret-pass");
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Login")) << TestDriver::LastError();
    // The reply needs some frames to arrive, so the test waits for the callback itself. If it
    // never comes, the message box text is printed as the likely reason.
    ASSERT_TRUE(Until([&] { return gate->logins > 0; })) << MessageContent();
    EXPECT_TRUE(gate->loggedIn);
    EXPECT_FALSE(TestDriver::IsShown(kCloud)) << "closed at once, the info page is skipped";
    EXPECT_TRUE(VexaManager::Instance().IsTokenLoaded());
    EXPECT_EQ(VexaManager::Instance().UserName(), "arenafan");
    PumpFrames(5);  // fixed: shows that the gate is not answered twice
    EXPECT_EQ(gate->logins, 1);
    EXPECT_EQ(gate->cancels, 0);

    // Logged in now, the next opening goes straight through.
    EXPECT_TRUE(AskGate());
    EXPECT_FALSE(TestDriver::IsShown(kQuestion));
}

TEST_F(LoginGate, AFailedLoginKeepsThePopupAndTheGateWaits) {
    ReachHubWithClass();
    server.SeedAccount("arenafan", "secret-pass");
    EXPECT_FALSE(AskGate());
    PressYes();
    ASSERT_TRUE(LoginPageReady());
    TypeLogin("arenafan", "wrong-pass");
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Login"));
    ASSERT_TRUE(UntilMessage("Error"));
    EXPECT_EQ(MessageContent(), "Invalid username or password");
    PressOk();
    EXPECT_TRUE(TestDriver::IsShown(kLogin));
    EXPECT_TRUE(TestDriver::IsInteractable(kLogin + "/Login")) << "the controls come back";
    // A refused login is no answer: the gate stays silent while the popup is open, so the player
    // can try again.
    EXPECT_EQ(gate->logins, 0);

    // No second AskGate here: the callback handed over at the start must still be held after the
    // refusal and answer this second attempt.
    TypeLogin("arenafan", "secret-pass");
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Login"));
    ASSERT_TRUE(Until([&] { return gate->logins > 0; }));
    EXPECT_TRUE(gate->loggedIn);
}

}  // namespace
