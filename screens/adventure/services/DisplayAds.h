#pragma once
// The banner wrapper: the bottom banner the adventure fights show and hide.
#include "core/systems/BaseThirdParty.h"

class DisplayAds : public BaseThirdParty {
public:
    // The wrapper the third-party system holds, else one kept for the process.
    static DisplayAds* Current();

    void Init() override { HideBanner(); }
    void ShowBanner();
    void HideBanner();
};
