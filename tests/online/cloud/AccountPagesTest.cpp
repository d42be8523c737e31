// Registration and login through the account popup, against the local game server.
#include <string>
#include <vector>

#include "CloudFixture.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/InputField.h"

using namespace cloudtest;

namespace {

// Types into the account popup as a player would and checks the dialogs, the stored token and how
// many requests reached the server. OpenRegistration leads from the hub to the registration page;
// the login tests start from OpenCloud and wait for the connection check, since the buttons stay
// off until it ends. LocalCheck tells a refusal made in the popup from a form that was sent on.
// The two token tests log in through VexaManager first, so that the popup opens with a token
// already held and has to resume the session.
class AccountPages : public CloudGame {
protected:
    void OpenRegistration() {
        ReachHubWithClass();
        OpenCloud();
        // Register can be pressed only once the connection check has succeeded, so the wait has to
        // come before the click.
        ASSERT_TRUE(LoginPageReady());
        ASSERT_TRUE(TestDriver::Click(kLogin + "/Register")) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::IsShown(kRegister));
    }
    // Types the four fields and presses "Register"; the "Error" dialog's text when a
    // local check refused (dismissed), else empty.
    std::string LocalCheck(const std::string& username, const std::string& password, const std::string& confirm,
                           const std::string& email) {
        TypeRegistration(username, password, confirm, email);
        // The marker text equals none of the expected messages, the empty one included, so a press
        // that fails cannot pass for an accepted form.
        if (!TestDriver::Click(kRegister + "/Register")) return "<no press: " + TestDriver::LastError() + ">";
        // Read right after the press, without waiting: a local refusal is on show by then, while
        // an answer from the server comes later and is left to the caller.
        if (MessageTitle() != "Error") return "";
        // The text is read before Confirm, because MessageContent returns an empty string once the
        // dialog is gone.
        std::string text = MessageContent();
        TestDriver::Click(kMessage + "/Confirm");
        return text;
    }
    // Counts since the server started, so a test with several sends has to compare against an
    // earlier count.
    size_t Sent(const std::string& path) { return server.Requests(path).size(); }
};

TEST_F(AccountPages, EachLocalCheckRefusesInOrderAndSendsNothing) {
    OpenRegistration();
    const std::string fill = "Please fill all fields";
    const std::string length = "Username and password are limited to 4-16 characters";
    const std::string special = "Username and password must not contains special characters";
    const std::string confirm = "Confirm password is not matched!";
    const std::string email = "Please enter a valid email";
    struct Case {
        std::string username, password, confirm, email, message;
    };
    // An empty name is also shorter than 4, so its "fill" message shows that missing fields are
    // judged before the length. Lengths 3 and 17 lie just outside the limits on both sides.
    // "plåyer" stays within 4 to 16 whether letters or UTF-8 bytes are counted, so only the
    // character rule can refuse it.
    const std::vector<Case> cases = {
        {"", "secret1", "secret1", "a@example.com", fill},
        {"player", "", "", "a@example.com", fill},
        {"player", "secret1", "secret1", "", fill},
        {"   ", "secret1", "secret1", "a@example.com", fill},  // blanks only are empty
        // An empty confirmation is judged by the match, not as a missing field.
        {"player", "secret1", "", "a@example.com", confirm},
        {"abc", "secret1", "secret1", "a@example.com", length},
        {"abcdefghijklmnopq", "secret1", "secret1", "a@example.com", length},  // 17
        {"player", "abc", "abc", "a@example.com", length},
        {"player", "abcdefghijklmnopq", "abcdefghijklmnopq", "a@example.com", length},
        {"pl@yer", "secret1", "secret1", "a@example.com", special},
        {"player", "sec ret1", "sec ret1", "a@example.com", special},
        {"plåyer", "secret1", "secret1", "a@example.com", special},
        // Length before characters: a short name with a bad character reports the length.
        {"p!", "secret1", "secret1", "a@example.com", length},
        {"player", "secret1", "Secret1", "a@example.com", confirm},  // case counts
        {"player", "secret1", "secret1", "not-an-address", email},
    };
    // The rows share one open page. That works because LocalCheck types all four fields anew and
    // dismisses the dialog each time.
    for (const Case& c : cases)
        EXPECT_EQ(LocalCheck(c.username, c.password, c.confirm, c.email), c.message)
            << "[" << c.username << "] [" << c.password << "] [" << c.confirm << "] [" << c.email << "]";
    // One count after the whole table is enough, as no row may send anything.
    EXPECT_EQ(Sent("vexa/register"), 0u);
}

TEST_F(AccountPages, EmailCheckTakesTheUsualAddressesAndRefusesTheRest) {
    OpenRegistration();
    struct Case {
        std::string email;
        bool good;
    };
    // Several rows come in pairs around a limit: a last label of two letters passes and one of a
    // single letter does not, and a bracketed address needs four numbers, not three. Dots and
    // hyphens are fine inside the name but not at its end.
    const std::vector<Case> cases = {
        {"john.doe@example.com", true},
        {"a1@b.co", true},
        {"x_y-z@mail-server.example.org", true},
        {"o'neil+tag@example.co.uk", true},
        {"first.last@sub.domain-name.example", true},
        {"\"quoted name\"@example.com", true},
        {"user@[192.168.0.1]", true},
        {"UPPER@EXAMPLE.COM", true},
        {"  padded@example.com  ", true},  // trimmed first
        {"john..doe@example.com", false},
        {"john.@example.com", false},
        {"john-@example.com", false},
        {".john@example.com", false},
        {"johnexample.com", false},
        {"john@@example.com", false},
        {"john doe@example.com", false},
        {"john@example", false},
        {"john@example.c", false},
        {"john@example.com.", false},
        {"john@-example.com", false},
        {"john@example.abcdefghijklmnopqrstuvwxyz", false},  // last label of 26
        {"john@[1.2.3]", false},
        {"\"unclosed@example.com", false},
    };
    // Makes the names mailcheck0 to mailcheck22, which keep to 4-16 plain characters, so that only
    // the email can cause a local refusal.
    int n = 0;
    for (const Case& c : cases) {
        // Taken anew for each row, since every good address before it has raised the count.
        const size_t before = Sent("vexa/register");
        // A fresh account name each time: a good address reaches the server.
        const std::string name = "mailcheck" + std::to_string(n++);
        const std::string refused = LocalCheck(name, "secret1", "secret1", c.email);
        if (c.good) {
            EXPECT_EQ(refused, "") << c.email;
            // An empty refusal alone could also mean that the press did nothing, so the request
            // itself is awaited as well.
            EXPECT_TRUE(Until([&] { return Sent("vexa/register") == before + 1; })) << c.email;
            // Whatever the server said, back to the registration page for the next row.
            ASSERT_TRUE(Until([&] { return MessageShown(); })) << c.email;
            PressOk();
            // A success moves the popup to the login page, while a refusal by the server leaves
            // the registration open. Only after a success must the test wait for the new
            // connection check and press Register again.
            if (!TestDriver::IsShown(kRegister)) {
                ASSERT_TRUE(LoginPageReady());
                ASSERT_TRUE(TestDriver::Click(kLogin + "/Register"));
            }
        } else {
            EXPECT_EQ(refused, "Please enter a valid email") << c.email;
            EXPECT_EQ(Sent("vexa/register"), before) << c.email;
        }
    }
}

TEST_F(AccountPages, ServerRefusalsShowInTheErrorDialogAndThePageStays) {
    server.SeedAccount("takenname", "secret-pass");
    OpenRegistration();
    // The account was seeded in lower case, so the refusal shows that names are compared without
    // regard to case.
    TypeRegistration("TakenName", "secret1", "secret1", "new@example.com");
    ASSERT_TRUE(TestDriver::Click(kRegister + "/Register"));
    ASSERT_TRUE(UntilMessage("Error"));
    EXPECT_EQ(MessageContent(), "Username already exists");
    PressOk();
    EXPECT_TRUE(TestDriver::IsShown(kRegister));

    // The server is unreachable for one call: the transport text.
    server.Fault("vexa/register", "http500", {{"msg", ""}});
    // The name is free and the fields are valid, so the failed call is the only possible cause of
    // the dialog.
    TypeRegistration("freshname", "secret1", "secret1", "new@example.com");
    ASSERT_TRUE(TestDriver::Click(kRegister + "/Register"));
    ASSERT_TRUE(UntilMessage("Error"));
    EXPECT_EQ(MessageContent(), "Failed to contact with server");
}

TEST_F(AccountPages, RegistrationFillsTheLoginPageAndTheLoginStoresTokenAndName) {
    OpenRegistration();
    // Exactly at the upper limit, and with "_" and "-", which the check for special characters has
    // to let through.
    const std::string name16 = "Sixteen_chars-16";
    ASSERT_EQ(name16.size(), 16u);
    // With its blanks the name has 18 characters, so it passes only if trimming comes before the
    // length check. The password and its confirmation differ in blanks alone and must match after
    // trimming.
    TypeRegistration(" " + name16 + " ", "  pass_word1 ", "pass_word1", " hero@example.com ");
    ASSERT_TRUE(TestDriver::Click(kRegister + "/Register"));
    ASSERT_TRUE(UntilMessage("Success")) << MessageContent();
    EXPECT_EQ(MessageContent(), "Welcome to Kestrivon!");
    // The server got the trimmed texts.
    auto sent = server.Requests("vexa/register");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GameServerProcess::FieldValue(sent[0], "username"), name16);
    EXPECT_EQ(GameServerProcess::FieldValue(sent[0], "email"), "hero@example.com");
    PressOk();

    // Back on the login page, filled in, after a fresh connection check.
    ASSERT_TRUE(TestDriver::IsShown(kLogin));
    EXPECT_FALSE(TestDriver::IsShown(kRegister));
    ASSERT_TRUE(LoginPageReady());
    // The fields hold the trimmed texts, not the ones typed with blanks.
    EXPECT_EQ(TestDriver::Find(kLogin + "/Username")->GetComponent<InputField>()->text(), name16);
    EXPECT_EQ(TestDriver::Find(kLogin + "/Password")->GetComponent<InputField>()->text(), "pass_word1");
    EXPECT_FALSE(VexaManager::Instance().IsTokenLoaded()) << "the player still presses Login";

    ASSERT_TRUE(TestDriver::Click(kLogin + "/Login"));
    ASSERT_TRUE(InfoPageShown()) << MessageContent();
    EXPECT_FALSE(TestDriver::IsShown(kLogin));
    // Read from the store instead of the manager, which shows that the token was written and not
    // just kept in memory.
    const std::string token = KeyValueStore::GetString(VexaManager::KEY_TOKEN);
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(KeyValueStore::GetString(VexaManager::KEY_USERNAME), name16);
    // The token must not turn up in any log line collected so far. An empty token would be found
    // in every line, so the length check above matters here too.
    for (const std::string& line : logs) EXPECT_EQ(line.find(token), std::string::npos) << line;

    // Closed and opened again: straight to the info page, no second login.
    ASSERT_TRUE(TestDriver::Click(kCloud + "/Close"));
    OpenCloud();
    EXPECT_TRUE(TestDriver::IsShown(kInfo));
    // One login and no authentication: a token already loaded in this run opens the info page
    // without asking the server about it.
    EXPECT_EQ(Sent("vexa/login"), 1u);
    EXPECT_EQ(Sent("vexa/authenticate"), 0u);
}

TEST_F(AccountPages, LoginNeedsBothTextsAndTrimsThePassword) {
    server.SeedAccount("trimmer", "secret-pass");
    ReachHubWithClass();
    OpenCloud();
    ASSERT_TRUE(LoginPageReady());
    TypeLogin("trimmer", "");
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Login"));
    EXPECT_EQ(MessageTitle(), "Error");
    EXPECT_EQ(MessageContent(), "Id and secure are required!");
    PressOk();
    TypeLogin("", "secret-pass");
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Login"));
    EXPECT_EQ(MessageContent(), "Id and secure are required!");
    PressOk();
    PumpFrames(5);  // fixed: shows that no login is sent
    // Covers both refusals above, the missing password and the missing name.
    EXPECT_EQ(Sent("vexa/login"), 0u);

    // Blanks around the password, as the registration would have trimmed them.
    TypeLogin("trimmer", " secret-pass  ");
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Login"));
    // Checked straight after the press, before the reply can turn the controls on again.
    EXPECT_FALSE(TestDriver::IsInteractable(kLogin + "/Login")) << "controls are off while the login runs";
    EXPECT_FALSE(TestDriver::IsInteractable(kLogin + "/Username"));
    ASSERT_TRUE(InfoPageShown()) << MessageContent();
    EXPECT_EQ(VexaManager::Instance().UserName(), "trimmer");
}

TEST_F(AccountPages, AnOfflineServerKeepsTheControlsOffUntilARetrySucceeds) {
    // The answer "0" to the ping counts as offline. It holds for one call, so the later retry gets
    // the normal answer.
    server.Fault("vexa/ping", "body", {{"msg", "0"}});
    ReachHubWithClass();
    OpenCloud();
    EXPECT_EQ(TestDriver::TextOf(kLogin + "/Status"), "Checking connection...");
    EXPECT_FALSE(TestDriver::IsInteractable(kCloud + "/Close")) << "no closing while the check runs";
    ASSERT_TRUE(Until([] { return TestDriver::TextOf(kLogin + "/Status") == "Server is offline"; }));
    EXPECT_TRUE(TestDriver::IsInteractable(kCloud + "/Close"));
    EXPECT_TRUE(TestDriver::IsInteractable(kLogin + "/Retry"));
    // With the server offline, only Retry and Close can be used. The texts stay off as well as the
    // buttons.
    EXPECT_FALSE(TestDriver::IsInteractable(kLogin + "/Login"));
    EXPECT_FALSE(TestDriver::IsInteractable(kLogin + "/Register"));
    EXPECT_FALSE(TestDriver::IsInteractable(kLogin + "/Username"));

    ASSERT_TRUE(TestDriver::Click(kLogin + "/Retry"));
    // Retry disappears as soon as it is pressed, not when the new check ends.
    EXPECT_FALSE(TestDriver::IsShown(kLogin + "/Retry"));
    ASSERT_TRUE(LoginPageReady());
    EXPECT_TRUE(TestDriver::IsInteractable(kLogin + "/Login"));
    EXPECT_TRUE(TestDriver::IsInteractable(kLogin + "/Password"));
}

TEST_F(AccountPages, AnExpiredStoredTokenIsDroppedAndANewLoginWorks) {
    server.SeedAccount("returning", "secret-pass");
    ReachHubWithClass();
    bool done = false;
    // Logs in past the popup, so that its first opening already finds a token. The callback sets a
    // local by reference, which is why the test waits for it here.
    VexaManager::Instance().Login("returning", "secret-pass", [&](const NetworkMsg&) { done = true; });
    ASSERT_TRUE(Until([&] { return done; }));
    const std::string old = VexaManager::Instance().Token();
    ASSERT_FALSE(old.empty());
    // 31 days in seconds, 2678400, which is enough for the server to refuse the token.
    server.Hook("clock", {{"offset", std::to_string(31 * 24 * 3600)}});

    OpenCloud();
    ASSERT_TRUE(LoginPageReady()) << "the failed resumption checks the server and hands back the controls";
    EXPECT_EQ(Sent("vexa/authenticate"), 1u);
    EXPECT_FALSE(MessageShown()) << "a failed resumption is silent";
    EXPECT_FALSE(VexaManager::Instance().IsTokenLoaded()) << "the refused token is gone";
    // The stored copy has to go too, or the next start would try the refused token again.
    EXPECT_EQ(KeyValueStore::GetString(VexaManager::KEY_TOKEN), "");

    TypeLogin("returning", "secret-pass");
    ASSERT_TRUE(TestDriver::Click(kLogin + "/Login"));
    ASSERT_TRUE(InfoPageShown()) << MessageContent();
    EXPECT_NE(VexaManager::Instance().Token(), old);
}

TEST_F(AccountPages, AStoredTokenResumesAndAnUnreachableServerKeepsIt) {
    server.SeedAccount("returning", "secret-pass");
    ReachHubWithClass();
    bool done = false;
    VexaManager::Instance().Login("returning", "secret-pass", [&](const NetworkMsg&) { done = true; });
    ASSERT_TRUE(Until([&] { return done; }));
    const std::string token = VexaManager::Instance().Token();

    // The server fails the call: the token may still be good, so it stays.
    server.Fault("vexa/authenticate", "http500", {{"msg", token}});
    OpenCloud();
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/PopupLoading_Old")) << "busy while resuming";
    ASSERT_TRUE(LoginPageReady());
    EXPECT_FALSE(TestDriver::IsShown("UI/Popups/PopupLoading_Old"));
    EXPECT_EQ(VexaManager::Instance().Token(), token);
    ASSERT_TRUE(TestDriver::Click(kCloud + "/Close"));

    // Next time it resumes without a login.
    OpenCloud();
    ASSERT_TRUE(InfoPageShown());
    // Two authentications, the failed one and the good one. The single login is the one made
    // through VexaManager at the start.
    EXPECT_EQ(Sent("vexa/authenticate"), 2u);
    EXPECT_EQ(Sent("vexa/login"), 1u);
    EXPECT_EQ(VexaManager::Instance().Token(), token);
}

}  // namespace
