#pragma once
// The analytics wrapper the screens reach through the third-party system.
#include <cstdint>
#include <string>

#include "core/systems/BaseThirdParty.h"

class Analytics : public BaseThirdParty {
public:
    void Init() override {}
    // Sets the analytics service's current screen.
    void LogScreen(const std::string& screenName);
    // The four-argument event form sends nothing: the game calls it, the service
    // never receives it.
    void LogEvent(const std::string& /*category*/, const std::string& /*action*/,
                  const std::string& /*label*/, std::int64_t /*value*/) {}
};
