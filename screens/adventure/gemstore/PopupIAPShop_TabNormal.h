#pragma once
// The gem store's page: the gem packs with the store's prices and their gems, the
// "remove ads" hint while ads are on, and the free-gem video with its wait (kept in the
// user record's tracking counter "next_show_ads", game-clock seconds).
//
// Purchases are credited by the purchase wrapper's one handler whatever screen is
// open; this page only tells the player ("Purchase completed!" or "Error"), and only of
// a purchase it started or one ending while it is shown: the classic shop's gem page
// buys through the same wrapper and tells the player itself. While the
// store service is not ready the offers are shown disabled, and they turn on as soon
// as it is.
#include <string>
#include <vector>

#include "core/ui/Tab.h"

class Button;
class PopupIAPShop_TabNormal_IAPUI;
class Text;
class UtilsTimer;

class PopupIAPShop_TabNormal : public Tab {
public:
    std::vector<PopupIAPShop_TabNormal_IAPUI*> iapUIs;
    GameObject* obj_buttonRemoveAds = nullptr;
    Button* button_watchVideo = nullptr;
    Text* text_watchVideo = nullptr;
    std::string key_ads = "next_show_ads";
    UtilsTimer* timer = nullptr;

    void Init() override;
    void InitStore();
    void Open() override;

    void Purchase(PopupIAPShop_TabNormal_IAPUI* offer);
    void PopupIAPShop_TabNormal_onPurchaseComplete(const std::string& productId);
    // A cancel by the player says so; any other failure is an error.
    void PopupIAPShop_TabNormal_onPurchaseFailed(const std::string& productId, const std::string& reason = {});
    void RemoveAds();

    // The free-gem video.
    void GetFreeGems();
    void OnUserAcceptWatchVideo();
    void OnAdCompleted(int result);
    // Adds a rewarded video's gems to the wallet and saves; returns them.
    static int PayFreeGems();

    void Update() override;

protected:
    void OnDestroy() override;

private:
    void RefreshOffers();
    void Unsubscribe();
    // True when the result of productId is this page's to tell: it started that
    // purchase (forgotten once answered) or it is shown.
    bool TakeResult(const std::string& productId);
    std::vector<std::string> started_;
    int completeId_ = 0;
    int failedId_ = 0;
    bool offersReady_ = false;
};
