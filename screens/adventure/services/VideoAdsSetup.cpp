/*
 * Skips initialisation when the service reports itself unsupported or already initialised, so a
 * further call to Init then only logs the two states.
 */
#include "screens/adventure/services/VideoAdsSetup.h"

#include "platform/log/Log.h"
#include "platform/services/LocalAds.h"
#include "platform/text/TextFormat.h"

void VideoAdsSetup::Init() {
    Log::Info("Video ads initialised: " + Str::ToString(LocalAds::IsInitialized()));
    if (LocalAds::IsSupported() && !LocalAds::IsInitialized()) {
        Log::Info("Video ads id " + androidId + ", test mode " + Str::ToString(testMode));
        LocalAds::Initialize(androidId, testMode);
    }
    Log::Info("Video ads supported: " + Str::ToString(LocalAds::IsSupported()));
}
