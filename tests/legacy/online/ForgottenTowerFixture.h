/*
 * Names the UI paths of the classic online screens and provides a fixture that works them through
 * TestDriver. SetUp publishes the local server's address in the environment before the base
 * fixture starts, and TearDown withdraws it after the base has finished. A typical test seeds its
 * accounts, opens the tower, logs in through the page and then reads texts and visibility by path.
 * Helpers that return void use ASSERT, which ends only the helper, so the calling test carries on
 * after a failure.
 */
#pragma once
// The real game with a fresh profile, the classic server client pointed at a local
// game server, and the Forgotten Tower opened directly: helpers to use it as a player.
#include <cstdlib>
#include <string>

#include "core/ui/UISystem.h"
#include "legacy/NetworkSystem.h"
#include "legacy/online/PanelForgottenTower.h"
#include "model/records/UserManager.h"
#include "platform/testing/TestDriver.h"
#include "server/ServerGame.h"

namespace towertest {

inline const std::string kPanel = "UI/Panels/PanelForgottenTower";
inline const std::string kAccount = kPanel + "/Account";
inline const std::string kLogin = kAccount + "/Login";
inline const std::string kUser = kAccount + "/User";
inline const std::string kBoard = kPanel + "/Leaderboard";
inline const std::string kBattle = kPanel + "/Battle";
inline const std::string kDialog = "UI/Popups/PopupDialog_Old";
inline const std::string kLoading = "UI/Popups/PopupLoading_Old";
inline const std::string kMatch = "UI/Popups/PopupCombatLeaderboard";
inline const std::string kDuel = "UI/Popups/PopupCombat_Old";
inline const std::string kResult = "UI/Popups/PopupCombatResult";

class TowerGame : public servertest::ServerGame {
protected:
    void SetUp() override {
        // Must come before the base SetUp, so that whatever starts there already finds the
        // address. The final 1 replaces a value inherited from the shell.
        setenv("KESTRIVON_LEGACY_SERVER_URL", server.Url().c_str(), 1);
        setenv("KESTRIVON_NEWS_URL", server.Url().c_str(), 1);
        servertest::ServerGame::SetUp();
    }
    void TearDown() override {
        // The base goes first, so anything it still runs while closing sees the same addresses.
        servertest::ServerGame::TearDown();
        unsetenv("KESTRIVON_LEGACY_SERVER_URL");
        unsetenv("KESTRIVON_NEWS_URL");
    }

    // The hub with a class, then the arena's account page with the server check done.
    void OpenTower() {
        ReachHubWithClass();
        ASSERT_NE(UISystem::OpenPanel<PanelForgottenTower>(), nullptr);
    }
    bool Status(const std::string& text) {
        // Polls for the exact text. On a timeout it records what the page showed instead, and the
        // returned bool lets the caller stop with ASSERT.
        const bool ok = Until([&] { return TestDriver::TextOf(kLogin + "/Status") == text; });
        if (!ok)
            ADD_FAILURE() << "status: '" << TestDriver::TextOf(kLogin + "/Status") << "' shown "
                          << TestDriver::IsShown(kAccount) << TestDriver::IsShown(kPanel) << " api "
                          << (NetworkSystem::API() != nullptr);
        return ok;
    }
    int SeedAccount(const std::string& username, const std::string& password, const HookFields& extra = {}) {
        HookFields fields = {{"username", username}, {"password", password}};
        // Extra fields follow the credentials. The hook answers with the new uid as text, and stoi
        // throws if the answer is not a number.
        fields.insert(fields.end(), extra.begin(), extra.end());
        return std::stoi(server.Hook("seed_fg_account", fields));
    }
    void Type(const std::string& username, const std::string& password) {
        ASSERT_TRUE(TestDriver::Type(kLogin + "/Username", username)) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::Type(kLogin + "/Password", password)) << TestDriver::LastError();
    }
    // Logs in through the page and waits for the account view.
    void LoginThroughPage(const std::string& username, const std::string& password) {
        // The button stays disabled until the server check has succeeded, so a click made earlier
        // would fail.
        ASSERT_TRUE(Until([] { return TestDriver::IsInteractable(kLogin + "/Login"); }));
        Type(username, password);
        ASSERT_TRUE(TestDriver::Click(kLogin + "/Login")) << TestDriver::LastError();
        ASSERT_TRUE(Until([] { return TestDriver::IsShown(kUser); })) << TestDriver::TextOf(kLogin + "/Status");
        Settle();
    }

    bool DialogShown(const std::string& header) {
        return TestDriver::IsShown(kDialog) && TestDriver::TextOf(kDialog + "/Header") == header;
    }
    std::string DialogText() { return TestDriver::IsShown(kDialog) ? TestDriver::TextOf(kDialog + "/Content") : ""; }
    void PressOk() {
        // The dialog has a one-button and a two-button layout, each with its own OK; the visible
        // one must be pressed.
        const std::string button = TestDriver::IsShown(kDialog + "/Message") ? "/Message/OK" : "/Options/OK";
        ASSERT_TRUE(TestDriver::Click(kDialog + button)) << TestDriver::LastError();
    }
    // Looks up the current user on each call, so it stays correct after the data has been
    // reloaded.
    static int Gems() { return UserManager::Current()->Wallet()->Gem(); }
};

}  // namespace towertest
