#pragma once
// The real game from its start-up scene with a fresh profile, its game-server client
// pointed at a local game server: helpers to use the account popup as a player does.
#include <cstdlib>
#include <string>

#include "online/VexaManager.h"
#include "platform/device/Device.h"
#include "platform/testing/TestDriver.h"
#include "server/ServerGame.h"

namespace cloudtest {

inline const std::string kCloud = "UI/Popups/PopupCloud";
inline const std::string kLogin = kCloud + "/Login";
inline const std::string kRegister = kCloud + "/Register";
inline const std::string kInfo = kCloud + "/Info";
inline const std::string kMessage = "UI/Popups/PopupDialog/Confirmation";
inline const std::string kQuestion = "UI/Popups/PopupDialog/Options";

class CloudGame : public servertest::ServerGame {
protected:
    void SetUp() override {
        setenv("KESTRIVON_SERVER_URL", server.Url().c_str(), 1);
        Device::SetOpenUrlEnabled(false);
        servertest::ServerGame::SetUp();
    }
    void TearDown() override {
        servertest::ServerGame::TearDown();
        unsetenv("KESTRIVON_SERVER_URL");
    }

    bool UntilText(const std::string& text) {
        return Until([&] { return TestDriver::FindByText(text) != nullptr; });
    }

    // The hub's cloud button, then frames until the login page's check is done (or the
    // page moved on by itself).
    void OpenCloud() {
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/UserInformation/Cloud")) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::IsShown(kCloud));
    }
    bool LoginPageReady() {
        return Until([] { return TestDriver::TextOf(kLogin + "/Status") == "Server is online"; });
    }
    bool InfoPageShown() {
        return Until([] { return TestDriver::IsShown(kInfo); });
    }

    void TypeLogin(const std::string& username, const std::string& password) {
        ASSERT_TRUE(TestDriver::Type(kLogin + "/Username", username)) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::Type(kLogin + "/Password", password)) << TestDriver::LastError();
    }
    void TypeRegistration(const std::string& username, const std::string& password, const std::string& confirm,
                          const std::string& email) {
        ASSERT_TRUE(TestDriver::Type(kRegister + "/Username", username)) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::Type(kRegister + "/Password", password)) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::Type(kRegister + "/Confirm", confirm)) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::Type(kRegister + "/Email", email)) << TestDriver::LastError();
    }

    // The one-button dialog on show, its title and content (empty when none).
    bool MessageShown() { return TestDriver::IsShown(kMessage); }
    std::string MessageTitle() { return MessageShown() ? TestDriver::TextOf(kMessage + "/Title") : ""; }
    std::string MessageContent() { return MessageShown() ? TestDriver::TextOf(kMessage + "/Content") : ""; }
    bool UntilMessage(const std::string& title) {
        return Until([&] { return MessageTitle() == title; });
    }
    void PressOk() { ASSERT_TRUE(TestDriver::Click(kMessage + "/Confirm")) << TestDriver::LastError(); }
    bool QuestionShown(const std::string& title) {
        return TestDriver::IsShown(kQuestion) && TestDriver::TextOf(kQuestion + "/Title") == title;
    }
    void PressYes() { ASSERT_TRUE(TestDriver::Click(kQuestion + "/Confirm")) << TestDriver::LastError(); }
    void PressNo() { ASSERT_TRUE(TestDriver::Click(kQuestion + "/Cancel")) << TestDriver::LastError(); }

    // Logs in through the popup (opened from the hub) and waits for the info page.
    void LoginThroughPopup(const std::string& username, const std::string& password) {
        OpenCloud();
        ASSERT_TRUE(LoginPageReady());
        TypeLogin(username, password);
        ASSERT_TRUE(TestDriver::Click(kLogin + "/Login")) << TestDriver::LastError();
        ASSERT_TRUE(InfoPageShown()) << MessageContent();
    }
};

}  // namespace cloudtest
