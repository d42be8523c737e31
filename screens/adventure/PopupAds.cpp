/*
 * Decides on each showing whether an interstitial is due, and closes itself at once when it is
 * not. A due ad runs either immediately or after the countdown in LoadAds, depending on the user's
 * setting. The time of the next permitted ad is kept in nextTime between showings, and the handle
 * of the running countdown lets CancelAds stop it.
 */
#include "screens/adventure/PopupAds.h"

#include <string>

#include "core/config/GlobalConfiguration.h"
#include "core/utils/GameplayTimer.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/records/UserManager.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "screens/adventure/services/VideoAds.h"

// Holds back the first ad as well: none runs until one refresh interval has passed on the frame
// clock.
void PopupAds::OnPostInit() { nextTime = static_cast<float>(GlobalConfiguration::Ads().ADS_REFRESH_RATE()); }

void PopupAds::OnPostShow() {
    const auto& ads = GlobalConfiguration::Ads();
    UserManager* user = UserManager::Current();
    const GlobalInfo* settings = user ? user->Global() : nullptr;
    GameplayTimer* playTimer = UtilsCenter::Get<GameplayTimer>(UtilsId::GAMEPLAY_TIMER);
    const int playTime = playTimer ? playTimer->GetCurrentPlayTime() : 0;
    // A missing user rules the ad out, and a missing timer counts as 0 play time.
    if (settings && settings->ShowAds() && playTime >= ads.ADS_NOT_SHOW_BEFORE() && Time::time() >= nextTime) {
        // Moved on before the countdown starts, so an ad the player cancels still uses up the
        // interval.
        nextTime = Time::time() + static_cast<float>(ads.ADS_REFRESH_RATE());
        if (settings->AskBeforeShowAds()) {
            StopRoutine(countdown_);
            countdown_ = StartRoutine(LoadAds());
            // Leaves the popup open; LoadAds or CancelAds closes it.
            return;
        }
        VideoAds::Current()->ShowIads();
    }
    ForceClose();
}

Routine PopupAds::LoadAds() {
    const auto& ads = GlobalConfiguration::Ads();
    int count = ads.ADS_TIMER_MAXIMUM();
    if (cancelButton) cancelButton->SetActive(false);
    while (count > 0) {
        if (adsText) adsText->SetText(std::to_string(count));
        co_await Wait{1.0f};
        count -= 1;
        // With a maximum of 5 and a cancel value of 2, the button appears after three seconds, as
        // the count reaches 2.
        if (count <= ads.ADS_TIMER_CANCEL() && cancelButton) cancelButton->SetActive(true);
    }
    VideoAds::Current()->ShowIads();
    ForceClose();
}

void PopupAds::CancelAds() {
    // Stopped before closing so that the countdown cannot go on to request the ad.
    StopRoutine(countdown_);
    ForceClose();
}
