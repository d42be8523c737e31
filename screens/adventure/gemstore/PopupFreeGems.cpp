/*
 * Offers a video and pays gems when the ad service reports it complete. The popup listens from
 * Init until OnDestroy, not just while it is shown, and Show picks the layout from the
 * availability at that moment.
 */
#include "screens/adventure/gemstore/PopupFreeGems.h"

#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/ExtensionClass.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/random/Random.h"
#include "screens/adventure/services/VideoAds.h"

void PopupFreeGems::Init() {
    Popup::Init();
    subscription_ = VideoAds::Current()->AddAdComplete([this] { PopupFreeGems_onAdComplete(); });
}

void PopupFreeGems::OnDestroy() {
    // The handler captures this popup, so it has to be removed before the popup is gone. An id of
    // 0 means not subscribed.
    if (subscription_) VideoAds::Current()->RemoveAdComplete(subscription_);
    subscription_ = 0;
    Popup::OnDestroy();
}

void PopupFreeGems::Show() {
    Popup::Show();
    const bool available = VideoAds::Current()->isAvailable();
    ExtensionClass::SetActiveSelf(availableObj, available);
    ExtensionClass::SetActiveSelf(notAvailableObj, !available);
}

void PopupFreeGems::OpenAds() { VideoAds::Current()->WatchVideo(); }

void PopupFreeGems::PopupFreeGems_onAdComplete() {
    UserManager* user = UserManager::Current();
    if (user && user->Wallet()) {
        // The upper bound is exclusive, so 24 is the highest reward.
        user->Wallet()->AddGem(Random::Range(15, 25));
        // A rewarded credit is saved at once.
        if (Managers* managers = GameSystem::Manager()) managers->SaveIndividual<UserManager>();
    }
    Close();
}
