#pragma once
// The local ad service: a bottom banner, an interstitial placement and rewarded videos,
// with the results an ad network gives. Nothing is shown for real; tests (and the app's
// simulated dialog) decide the outcome of each video. Results are delivered on the
// main thread at the start of the next frame, as a network's callbacks would be.
#include <functional>
#include <string>
#include <vector>

class LocalAds {
public:
    // Result codes of a video, in the networks' numbering.
    static constexpr int FAILED = 0;
    static constexpr int SKIPPED = 1;
    static constexpr int FINISHED = 2;

    // Whether the device supports the video service (default true).
    static bool IsSupported();
    static void SetSupported(bool supported);
    static bool IsInitialized();
    static void Initialize(const std::string& gameId, bool testMode);

    // Whether a placement has a video ready (default true for every placement).
    static bool IsReady(const std::string& placement);
    static void SetReady(const std::string& placement, bool ready);

    // Plays a video of the placement; the result comes next frame. The outcome is the
    // next scripted result, FINISHED when none is scripted.
    static void Show(const std::string& placement, std::function<void(int)> onResult);
    static void ScriptResults(std::vector<int> results);
    // Placements shown so far, in order.
    static const std::vector<std::string>& Shown();

    // Ad units of the banner-and-interstitial network: a load answers next frame with
    // success, or failure and a message (scripted with SetUnitFails).
    static void LoadUnit(const std::string& unit, std::function<void(bool loaded, const std::string& message)> onLoad);
    static void SetUnitFails(const std::string& unit, bool fails);
    static int LoadCount(const std::string& unit);
    // Shows a loaded interstitial unit: opening now, closed next frame.
    static void ShowUnit(const std::string& unit, std::function<void()> onOpening, std::function<void()> onClosed);

    // The banner.
    static void ShowBanner();
    static void HideBanner();
    static bool BannerVisible();
    static int BannerShowCount();
};
