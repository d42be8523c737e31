#pragma once
// Asks a player who has played long enough to rate the game. "Rate" and "Never" are
// remembered in the store ("__Rate__" 0); "Later" only lengthens the wait until the
// main scene starts again. The very first main-scene start never asks.
#include <string>

#include "core/ui/Popup.h"

class PopupRate : public Popup {
public:
    static constexpr const char* key_rate = "__Rate__";
    static constexpr const char* key_login_once = "__LOGIN_ONCE__";

    int minSessionTime = 0;  // seconds of UI session time before asking
    int addedTime = 0;       // seconds added by "Later"
    std::string androidRate;
    std::string iosRate;  // kept for the scene data; the store link above serves all
    bool allowRatePopup = true;
    bool isLoginOnce = false;

    void Init() override;
    void OnPhysicBackButtonDown() override {}

    // Run by the opener right after showing: closes at once unless it is time to ask.
    void CheckClose();
    void Rate();
    void Later();
    void Never();
    // Never ask again, leaving the popup as it is.
    void DisableRate();
};
