/*
 * Plays rewarded videos and the interstitial through the local ad service. A rewarded video starts
 * in one of two ways: without a callback, where only a completed one notifies the onAdComplete
 * listeners, or with a callback, which gets the result whatever it is.
 */
#include "screens/adventure/services/VideoAds.h"

#include <memory>

#include "core/systems/ThirdPartySystem.h"
#include "platform/EngineHooks.h"
#include "platform/services/LocalAds.h"

namespace {
std::unique_ptr<VideoAds> g_fallback;
}

VideoAds* VideoAds::Current() {
    if (VideoAds* held = ThirdPartySystem::Get<VideoAds>()) return held;
    if (!g_fallback) {
        g_fallback = std::make_unique<VideoAds>();
        EngineHooks::AddResetHook([] { g_fallback.reset(); });
    }
    return g_fallback.get();
}

bool VideoAds::isAvailable() const { return LocalAds::IsSupported() && LocalAds::IsReady(zoneId); }

void VideoAds::WatchVideo() {
    if (!isAvailable()) return;
    LocalAds::Show(zoneId, [this](int result) { HandleResultCallback(result); });
}

void VideoAds::WatchVideo(OnAction<int> callback) {
    // Stored before the check, so it replaces the previous callback even when no video starts, and
    // is not called in that case.
    onAdCallback = std::move(callback);
    if (!isAvailable()) return;
    LocalAds::Show(zoneId, [this](int result) { HandleAdCallback(result); });
}

void VideoAds::HandleResultCallback(int result) {
    if (result != COMPLETED) return;
    // Copied so that a listener can add or remove listeners without breaking the loop.
    auto listeners = onAdComplete;
    for (auto& l : listeners)
        if (l.second) l.second();
}

void VideoAds::HandleAdCallback(int result) {
    // Skipped (1) and failed (0) results are passed on too, so the receiver must test for
    // COMPLETED before it pays.
    if (onAdCallback) onAdCallback(result);
}

void VideoAds::ShowIads() {
    if (!LocalAds::IsSupported() || !LocalAds::IsReady(kInterstitialPlacement)) return;
    LocalAds::Show(kInterstitialPlacement, nullptr);
}

int VideoAds::AddAdComplete(std::function<void()> handler) {
    // One counter serves all wrappers, so an id from one never matches a listener of another.
    static int lastId = 0;
    onAdComplete.emplace_back(++lastId, std::move(handler));
    return lastId;
}

void VideoAds::RemoveAdComplete(int id) {
    std::erase_if(onAdComplete, [id](const auto& h) { return h.first == id; });
}
