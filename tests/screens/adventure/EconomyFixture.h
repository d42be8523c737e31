/*
 * Starts a test in the real game with a fixed random seed and gives it short ways to read the
 * player's records and drive the shared dialog. The accessors look up the current user on each
 * call and keep no copy, so they follow the live records. The save checks compare the live
 * record's text with the stored one, and the dialog helpers work on either its one-button or its
 * two-button layout.
 */
#pragma once
// The real game with a classed hero in the hub, and helpers for the economy screens:
// the game clock, the player's records, the shared dialog and what the store holds.
#include <string>

#include "../hub/HubFixture.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "core/utils/UtilsTimer.h"
#include "model/hero/HeroExtraObject.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/random/Random.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"

namespace econtest {

inline const char* const kDialog = "UI/Popups/PopupDialog";
inline const char* const kOneButton = "UI/Popups/PopupDialog/Confirmation";
inline const char* const kTwoButton = "UI/Popups/PopupDialog/Options";

class EconomyGame : public hubtest::HubGame {
protected:
    void SetUp() override {
        hubtest::HubGame::SetUp();
        // Seeded after the base set-up, so random numbers drawn during start-up do not shift the
        // sequence the test sees.
        Random::Seed(2024);
    }

    // Wallet, Extra and the save checks dereference this result, so they need a current user to
    // exist.
    static UserManager* User() { return UserManager::Current(); }
    static HeroWallet* Wallet() { return User()->Wallet(); }
    static HeroExtraObject* Extra() { return User()->ExtraObject(); }
    static int64_t Now() { return UtilsCenter::Get<UtilsTimer>(UtilsId::TIMER)->GetCurrentTime(); }

    // The user record as stored and as it would be saved now are the same text.
    static bool UserSaved() {
        // Covers the user record alone; a change held under another key, such as the settings,
        // does not show here.
        return KeyValueStore::GetString(UserManager::KEY_USER) == User()->Text(UserManager::KEY_USER);
    }
    static bool SettingsSaved() {
        return KeyValueStore::GetString(UserManager::KEY_GLOBAL) == User()->Text(UserManager::KEY_GLOBAL);
    }
    // The raw stored text, which a test can keep and compare later to tell whether an action wrote
    // the record.
    static std::string StoredUser() { return KeyValueStore::GetString(UserManager::KEY_USER); }

    static std::string OneButtonTitle() { return TestDriver::TextOf(std::string(kOneButton) + "/Title"); }
    static std::string OneButtonContent() { return TestDriver::TextOf(std::string(kOneButton) + "/Content"); }
    static std::string TwoButtonTitle() { return TestDriver::TextOf(std::string(kTwoButton) + "/Title"); }
    static std::string TwoButtonContent() { return TestDriver::TextOf(std::string(kTwoButton) + "/Content"); }
    static bool OneButtonShown() { return TestDriver::IsShown(kOneButton); }
    static bool TwoButtonShown() { return TestDriver::IsShown(kTwoButton); }
    // A failed ASSERT_TRUE leaves only this helper; the failure is recorded, but the calling test
    // runs on.
    static void ConfirmOne() {
        ASSERT_TRUE(TestDriver::Click(std::string(kOneButton) + "/Confirm")) << TestDriver::LastError();
    }
    static void ConfirmTwo() {
        ASSERT_TRUE(TestDriver::Click(std::string(kTwoButton) + "/Confirm")) << TestDriver::LastError();
    }
    static void CancelTwo() {
        ASSERT_TRUE(TestDriver::Click(std::string(kTwoButton) + "/Cancel")) << TestDriver::LastError();
    }
};

}  // namespace econtest
