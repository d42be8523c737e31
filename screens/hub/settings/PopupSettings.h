#pragma once
// The settings popup: music, sound effects, floating combat text and the prompt before
// ads, plus the feedback mail and the rating link. The stored sound settings take
// effect when the main scene starts; closing saves the settings only after a change.
#include <string>

#include "core/ui/Popup.h"

class PopupSettings_Toggle;

class PopupSettings : public Popup {
public:
    PopupSettings_Toggle* toggleMusic = nullptr;
    PopupSettings_Toggle* toggleSfx = nullptr;
    PopupSettings_Toggle* toggleCombatText = nullptr;
    PopupSettings_Toggle* toggleAskBeforeShowAds = nullptr;
    std::string toggle_sprite_on;
    std::string toggle_sprite_off;
    std::string mail_to;
    std::string subject;
    std::string body;
    std::string androidRate;
    std::string iOSRate;  // kept for the scene data; the store link above serves all
    bool isChanged = false;

    void OnPostInit() override;
    void Show() override;
    void ForceClose() override;

    void ToggleMusic(bool isOn);
    void ToggleSfx(bool isOn);
    void ToggleCombatText(bool isOn);
    void ToggleAskBeforeShowAds(bool isOn);
    void ReportBug();
    void RateGame();
};
