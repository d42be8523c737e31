/*
 * Runs the gem store page: the gem packs sold through the purchase service and a free-gem video
 * with a waiting time. Purchase only starts an order; the outcome comes back through the two
 * events subscribed in InitStore, and TakeResult decides whether this page reports it. The video
 * path goes from GetFreeGems through the question to OnUserAcceptWatchVideo and pays in
 * PayFreeGems. Update polls the store and the clock to keep the offers and the video button
 * current.
 */
#include "screens/adventure/gemstore/PopupIAPShop_TabNormal.h"

#include <algorithm>

#include "core/config/GlobalConfiguration.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/ExtensionClass.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "core/utils/UtilsTimer.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/adventure/EconomyDialogs.h"
#include "screens/adventure/gemstore/PopupIAPShop_TabNormal_IAPUI.h"
#include "screens/adventure/services/InappPurchase.h"
#include "screens/adventure/services/VideoAds.h"

namespace {
// A button that cannot be pressed is drawn grey.
void SetPressable(Button* button, bool pressable) {
    button->SetInteractable(pressable);
    if (Image* image = button->gameObject()->GetComponent<Image>()) image->grey = !pressable;
}
}  // namespace

void PopupIAPShop_TabNormal::Init() {
    Tab::Init();
    InitStore();
}

void PopupIAPShop_TabNormal::InitStore() {
    timer = UtilsCenter::Get<UtilsTimer>(UtilsId::TIMER);
    for (auto* offer : iapUIs)
        if (offer) offer->SetEnable(true);
    UserManager* user = UserManager::Current();
    ExtensionClass::SetActiveSelf(obj_buttonRemoveAds, user && user->Global() && user->Global()->ShowAds());
    // Dropping old subscriptions first keeps a repeated call from handling each purchase twice.
    Unsubscribe();
    InappPurchase* iap = InappPurchase::Current();
    completeId_ =
        iap->onPurchaseComplete.Add([this](const std::string& id) { PopupIAPShop_TabNormal_onPurchaseComplete(id); });
    failedId_ =
        iap->onPurchaseFailed.Add(PurchaseEvent::Handler([this](const std::string& id, const std::string& reason) {
            PopupIAPShop_TabNormal_onPurchaseFailed(id, reason);
        }));
}

// An id of 0 stands for no subscription, so this may be called at any time and more than once. The
// handlers capture this page and must be gone before it is destroyed.
void PopupIAPShop_TabNormal::Unsubscribe() {
    InappPurchase* iap = InappPurchase::Current();
    if (completeId_) iap->onPurchaseComplete.Remove(completeId_);
    if (failedId_) iap->onPurchaseFailed.Remove(failedId_);
    completeId_ = failedId_ = 0;
}

void PopupIAPShop_TabNormal::OnDestroy() {
    Unsubscribe();
    Tab::OnDestroy();
}

void PopupIAPShop_TabNormal::Open() {
    Tab::Open();
    UserManager* user = UserManager::Current();
    ExtensionClass::SetActiveSelf(obj_buttonRemoveAds, user && user->Global() && user->Global()->ShowAds());
    RefreshOffers();
}

void PopupIAPShop_TabNormal::RefreshOffers() {
    InappPurchase* iap = InappPurchase::Current();
    // Remembers the state the offers were drawn with. Update compares it with the live one and
    // redraws when they differ, and Purchase refuses while it is false.
    offersReady_ = iap->IsInitialized();
    for (auto* offer : iapUIs) {
        if (!offer) continue;
        // Before the store is ready there is no price to show and nothing can be bought.
        offer->Init(offersReady_ ? iap->GetProductPrice(offer->productId) : "...");
        offer->SetValue(GlobalConfiguration::IAP().GetGemFromIAPPackGem(offer->productId));
        offer->SetPurchasable(offersReady_);
    }
}

void PopupIAPShop_TabNormal::Purchase(PopupIAPShop_TabNormal_IAPUI* offer) {
    if (!offer || !offersReady_) return;
    // Noted before the order is placed, so that a result arriving during BuyProduct is already
    // recognised as this page's own.
    started_.push_back(offer->productId);
    InappPurchase::Current()->BuyProduct(offer->productId);
}

// True when the purchase was started here or the page is visible now. One entry is removed per
// result, so two orders of the same pack are matched by two results. A result for neither case
// gets no dialog.
bool PopupIAPShop_TabNormal::TakeResult(const std::string& productId) {
    const auto it = std::find(started_.begin(), started_.end(), productId);
    const bool mine = it != started_.end();
    if (mine) started_.erase(it);
    return mine || gameObject()->activeInHierarchy();
}

void PopupIAPShop_TabNormal::PopupIAPShop_TabNormal_onPurchaseComplete(const std::string& productId) {
    // Credited already (wallet, purchase count, ads off, saved) by the purchase handler.
    ExtensionClass::SetActiveSelf(obj_buttonRemoveAds, false);
    if (!TakeResult(productId)) return;
    const int gems = GlobalConfiguration::IAP().GetGemFromIAPPackGem(productId);
    // A product without a gem amount has nothing to announce.
    if (gems <= 0) return;
    EconomyDialogs::Message("Purchase completed!",
                            Str::Format("Thanks for your purchase. You've got <#00FFFF>{0} gems</color>", gems));
}

void PopupIAPShop_TabNormal::PopupIAPShop_TabNormal_onPurchaseFailed(const std::string& productId,
                                                                     const std::string& reason) {
    if (!TakeResult(productId)) return;
    // The player's own cancel is no error.
    if (InappPurchase::IsCancel(reason)) {
        EconomyDialogs::Message(InappPurchase::CANCELLED_TITLE, InappPurchase::CANCELLED_TEXT);
        return;
    }
    EconomyDialogs::Message("Error", "An error occurred! Please try again later.");
}

void PopupIAPShop_TabNormal::RemoveAds() {
    EconomyDialogs::Message("Remove Ads", "Purchase any items then you can remove ads!");
}

void PopupIAPShop_TabNormal::GetFreeGems() {
    // Checked before asking, so the player is not offered a video that cannot be played.
    if (!VideoAds::Current()->isAvailable()) {
        EconomyDialogs::Message("Free gems", "Video not available at the moment, please try again later!");
        return;
    }
    const auto& iap = GlobalConfiguration::IAP();
    EconomyDialogs::Ask("Free gems",
                        Str::Format("Do you want to watch a video and get <#00FFFF>{0} - {1} Gems</color> as a reward?",
                                    iap.MIN_FREE_GEMS(), iap.MAX_FREE_GEMS()),
                        "Get Free", "Cancel", [this] { OnUserAcceptWatchVideo(); });
}

void PopupIAPShop_TabNormal::OnUserAcceptWatchVideo() {
    // The page may be gone (a restart) when the answer comes; the reward still counts.
    Ref<PopupIAPShop_TabNormal> self(this);
    // The callback holds the Ref and not this. If the page lives, OnAdCompleted pays and shows the
    // result; if not, a completed video is paid without a dialog.
    VideoAds::Current()->WatchVideo([self](int result) {
        if (self)
            self->OnAdCompleted(result);
        else if (result == VideoAds::COMPLETED)
            PayFreeGems();
    });
    UserManager* user = UserManager::Current();
    if (HeroTracking* tracking = user ? user->Tracking() : nullptr) {
        const int64_t now = timer ? timer->GetCurrentTime() : 0;
        // Stores the time at which the next video is allowed. The wait begins with the request, so
        // it does not depend on how the video ends.
        tracking->SetValue(key_ads, now + GlobalConfiguration::IAP().FREE_GEM_REFRESH_TIME(), true);
    }
}

// Touches no member of the page, which is why it can still pay after the page is gone. It returns
// the drawn amount so the caller can name it, and saves at once.
int PopupIAPShop_TabNormal::PayFreeGems() {
    const int gems = GlobalConfiguration::IAP().GetRandomGem();
    UserManager* user = UserManager::Current();
    if (user && user->Wallet()) user->Wallet()->AddGem(gems);
    if (Managers* managers = GameSystem::Manager()) managers->SaveIndividual<UserManager>();
    return gems;
}

void PopupIAPShop_TabNormal::OnAdCompleted(int result) {
    if (result == VideoAds::FAILED) {
        EconomyDialogs::Message("Free gems", "An error occurred! Please try again later!");
        return;
    }
    if (result != VideoAds::COMPLETED) {
        // Only a video watched to the end pays.
        EconomyDialogs::Message("Free gems", "You need to watch all the video to get reward!");
        return;
    }
    const int gems = PayFreeGems();
    EconomyDialogs::Message("Free gems", Str::Format("You've got <#00FFFF>{0} Gems</color> as a reward!", gems));
}

void PopupIAPShop_TabNormal::Update() {
    // The store may become ready while the page is open; this redraws the offers once at each
    // change.
    if (offersReady_ != InappPurchase::Current()->IsInitialized()) RefreshOffers();
    if (!timer || !button_watchVideo) return;
    UserManager* user = UserManager::Current();
    const HeroTracking* tracking = user ? user->Tracking() : nullptr;
    const int64_t now = timer->GetCurrentTime();
    const int64_t next = tracking ? tracking->GetValue(key_ads) : 0;
    // With no tracking record next is 0, so the waiting time counts as over.
    if (next < now) {
        const bool available = VideoAds::Current()->isAvailable();
        // The button is touched only when its state has to change, not in every frame.
        if (available && !button_watchVideo->interactable) {
            SetPressable(button_watchVideo, true);
            if (text_watchVideo) text_watchVideo->SetText("Free Gems");
        } else if (!available && button_watchVideo->interactable) {
            SetPressable(button_watchVideo, false);
            if (text_watchVideo) text_watchVideo->SetText("Not available");
        }
        return;
    }
    // Still waiting: the button stays grey and shows the rest, so 125 seconds read 2:05. At next
    // equal to now it shows 0:00, and the branch above takes over one tick later.
    const int64_t d = next - now;
    SetPressable(button_watchVideo, false);
    if (text_watchVideo) text_watchVideo->SetText(Str::Format("{0}:{1:D2}", d / 60, d % 60));
}
