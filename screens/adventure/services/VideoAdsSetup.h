#pragma once
// Starts the rewarded-video service at start-up with the game's id and test flag.
#include <string>

#include "core/systems/BaseThirdParty.h"

class VideoAdsSetup : public BaseThirdParty {
public:
    std::string androidId = "kestrivon-local";
    std::string iOSId;  // not read: the local service has one id
    bool testMode = true;

    void Init() override;
};
