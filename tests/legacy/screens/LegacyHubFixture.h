#pragma once
// The real game with a classed hero and the developer option on, helpers to reach the
// first-generation hub and its panels through the driver, and to pass their tutorials.
#include <string>

#include "core/config/DeveloperOptions.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroWallet.h"
#include "platform/random/Random.h"
#include "platform/testing/TestDriver.h"
#include "screens/hub/HubFixture.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/tutorial/PopupTutorial.h"

namespace legacytest {

inline const std::string kMainOld = "UI/Panels/PanelMain_Old";
inline const std::string kTutorial = "UI/Popups/PopupTutorial";

class LegacyHubGame : public hubtest::HubGame {
protected:
    void SetUp() override {
        DeveloperOptions::SetEnabled(true);
        hubtest::HubGame::SetUp();
        Random::Seed(77);
    }
    void TearDown() override {
        hubtest::HubGame::TearDown();
        DeveloperOptions::SetEnabled(false);
    }

    static std::string Bar(const std::string& panel, const std::string& part) {
        return "UI/Panels/" + panel + "/ShareContent_Old/" + part;
    }
    // The tutorial page shown over a panel, else 0.
    static int ShownTutorial() {
        for (int id = 1; id <= 8; ++id)
            if (TestDriver::IsShown(kTutorial + "/Tutorial" + std::to_string(id))) return id;
        return 0;
    }
    // Completes the shown tutorial page, as a player tapping through it would end it.
    static void PassTutorial() {
        const int id = ShownTutorial();
        if (id == 0) return;
        if (auto* popup = UISystem::GetPopup<PopupTutorial>()) popup->CompleteTutorial(id);
        TestDriver::Frame();
    }
    void ReachClassicHub() {
        ReachHubWithClass();
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Classic")) << TestDriver::LastError();
        TestDriver::Frame();
        PassTutorial();
        ASSERT_TRUE(TestDriver::IsShown(kMainOld));
    }
    // A first-generation panel through a button, past its tutorial page.
    void Open(const std::string& button) {
        ASSERT_TRUE(TestDriver::Click(button)) << TestDriver::LastError();
        TestDriver::Frame();
        PassTutorial();
    }
    static HeroWallet* Wallet() { return HubRecords::Wallet(); }
};

}  // namespace legacytest
