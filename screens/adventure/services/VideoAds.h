#pragma once
// The rewarded-video wrapper: availability, rewarded videos with a result, and the
// interstitial placement "iads", on the engine's local ad service.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/systems/BaseThirdParty.h"
#include "core/ui/OnAction.h"

class VideoAds : public BaseThirdParty {
public:
    static constexpr int FAILED = 0;
    static constexpr int SKIPPED = 1;
    static constexpr int COMPLETED = 2;
    static constexpr const char* kInterstitialPlacement = "iads";

    std::string zoneId = "rewardedVideo";
    // Raised when a video started by WatchVideo() was watched to the end. A skipped
    // video raises nothing: only a finished one may pay.
    std::vector<std::pair<int, std::function<void()>>> onAdComplete;
    int AddAdComplete(std::function<void()> handler);
    void RemoveAdComplete(int id);
    OnAction<int> onAdCallback;

    // The wrapper the third-party system holds, else one kept for the process (so
    // screens work in scenes without the system).
    static VideoAds* Current();

    void Init() override {}
    bool isAvailable() const;
    void WatchVideo();
    void WatchVideo(OnAction<int> callback);
    void HandleResultCallback(int result);
    void HandleAdCallback(int result);
    void ShowIads();
};
