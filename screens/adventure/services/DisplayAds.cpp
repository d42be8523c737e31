/*
 * Keeps one interstitial ready and forwards the banner calls to the local ad service. Init starts
 * the first load, Tick counts down to another try while none is loaded, and ShowIads uses up the
 * loaded one and starts the next load when it closes. The interstitial's answers arrive through
 * callbacks, which check that the wrapper still lives before touching it.
 */
#include "screens/adventure/services/DisplayAds.h"

#include <memory>
#include <set>

#include "core/systems/ThirdPartySystem.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/services/LocalAds.h"
#include "platform/time/Time.h"

namespace {
std::unique_ptr<DisplayAds> g_fallback;
// Live wrappers, so a late answer of the service never reaches a destroyed one.
std::set<const DisplayAds*>& Live() {
    static std::set<const DisplayAds*> live;
    return live;
}
}  // namespace

DisplayAds* DisplayAds::Current() {
    if (DisplayAds* held = ThirdPartySystem::Get<DisplayAds>()) return held;
    if (!g_fallback) {
        g_fallback = std::make_unique<DisplayAds>();
        EngineHooks::AddResetHook([] { g_fallback.reset(); });
    }
    return g_fallback.get();
}

DisplayAds::~DisplayAds() { Live().erase(this); }

void DisplayAds::Init() {
    Live().insert(this);
    // This callback only logs and captures no wrapper, so it needs no check that one is still
    // alive.
    LocalAds::LoadUnit(AndroidBannerId, [](bool loaded, const std::string& message) {
        if (loaded)
            Log::Info("Banner loaded");
        else
            Log::Error("Banner failed to load: " + message);
    });
    HideBanner();
    LoadInterstitial();
    timer = kReloadDelay;
}

void DisplayAds::LoadInterstitial() {
    // Each load takes a new number. If load 1 is unanswered when load 2 starts, answer 1 finds
    // generation_ at 2 and is dropped.
    const int generation = ++generation_;
    LocalAds::LoadUnit(AndroidIadsId, [this, generation](bool loaded, const std::string& message) {
        // The Live() test must come first, because generation_ cannot be read from a destroyed
        // wrapper.
        if (!Live().count(this) || generation != generation_) return;
        if (loaded) {
            timer = kReloadDelay;
            iad_loaded = true;
            Log::Info("Interstitial loaded");
        } else {
            Log::Error("Interstitial failed to load: " + message);
            iad_loaded = false;
        }
    });
}

void DisplayAds::Tick(float deltaTime) {
    if (iad_loaded) return;
    timer -= deltaTime;
    // A load with no answer after 60 seconds is replaced here too, just like a failed one.
    if (timer < 0) ReloadIads();
}

void DisplayAds::ReloadIads() {
    LoadInterstitial();
    timer = kReloadDelay;
}

void DisplayAds::ShowIads() {
    if (!iad_loaded) return;
    Log::Info("Show interstitial");
    // Cleared before showing, so a second call cannot show the same interstitial again.
    iad_loaded = false;
    LocalAds::ShowUnit(
        AndroidIadsId, [] { Time::SetTimeScale(0.0f); },
        [this] {
            if (Live().count(this)) LoadInterstitial();
            // Runs even when the wrapper is gone, otherwise the game would stay frozen at time
            // scale 0.
            Time::SetTimeScale(1.0f);
        });
}

void DisplayAds::ShowBanner() { LocalAds::ShowBanner(); }
void DisplayAds::HideBanner() { LocalAds::HideBanner(); }
