#pragma once
// The banner-and-interstitial wrapper: the bottom banner the adventure fights show and
// hide, and an interstitial it keeps loaded (a failed load is retried after the reload
// delay of scaled time; a shown one is replaced when it closes). No screen shows that
// interstitial: the fights' interstitial is the video wrapper's placement.
#include <string>

#include "core/systems/BaseThirdParty.h"

class DisplayAds : public BaseThirdParty {
public:
    std::string AndroidBannerId = "kestrivon-banner";
    std::string AndroidIadsId = "kestrivon-interstitial";
    std::string IOSBannerId, IOSIadsId;  // not read

    static constexpr float kReloadDelay = 60.0f;
    float timer = kReloadDelay;
    bool iad_loaded = false;

    // The wrapper the third-party system holds, else one kept for the process.
    static DisplayAds* Current();
    ~DisplayAds() override;

    void Init() override;
    void Tick(float deltaTime) override;
    void ReloadIads();
    void ShowIads();
    void ShowBanner();
    void HideBanner();

private:
    void LoadInterstitial();
    // Answers for an interstitial that was replaced (or a wrapper that is gone) are dropped.
    int generation_ = 0;
};
