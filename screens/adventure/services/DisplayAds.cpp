#include "screens/adventure/services/DisplayAds.h"

#include <memory>

#include "core/systems/ThirdPartySystem.h"
#include "platform/EngineHooks.h"
#include "platform/services/LocalAds.h"

namespace {
std::unique_ptr<DisplayAds> g_fallback;
}

DisplayAds* DisplayAds::Current() {
    if (DisplayAds* held = ThirdPartySystem::Get<DisplayAds>()) return held;
    if (!g_fallback) {
        g_fallback = std::make_unique<DisplayAds>();
        EngineHooks::AddResetHook([] { g_fallback.reset(); });
    }
    return g_fallback.get();
}

void DisplayAds::ShowBanner() { LocalAds::ShowBanner(); }
void DisplayAds::HideBanner() { LocalAds::HideBanner(); }
