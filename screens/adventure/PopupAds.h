#pragma once
// The interstitial pacing popup the fight popups show after every won fight: it
// decides whether an interstitial may run now, optionally counts down first (with a
// cancel button near the end), and asks the video wrapper to show it.
#include "core/ui/Popup.h"
#include "platform/routine/Routine.h"

class GameObject;
class Text;

class PopupAds : public Popup {
public:
    Text* adsText = nullptr;
    GameObject* cancelButton = nullptr;
    // Earliest frame-clock time (scaled seconds since start) of the next interstitial.
    float nextTime = 0;

    void OnPostInit() override;
    void OnPostShow() override;
    void OnPhysicBackButtonDown() override {}

    // The cancel button: ends the countdown without an ad.
    void CancelAds();

private:
    Routine LoadAds();
    RoutineHandle countdown_;
};
