/*
 * Builds two popups: the gem store, with its five packs, the ad removal and the free gems button,
 * and a smaller one that offers a video for gems. The pack table drives the store: BuildPack turns
 * one row into an offer, and the offers are collected in a tab component that also handles the two
 * lower buttons. Texts that depend on the store or the balance start as placeholders, and their
 * labels are handed to the components to be filled.
 */
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/economy/EconomyScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "screens/adventure/gemstore/PopupFreeGems.h"
#include "screens/adventure/gemstore/PopupIAPShop.h"
#include "screens/adventure/gemstore/PopupIAPShop_TabNormal.h"
#include "screens/adventure/gemstore/PopupIAPShop_TabNormal_IAPUI.h"
#include "screens/adventure/services/InappPurchase.h"

namespace {

// One row of the store: the product id used for buying, the name shown to the player and the
// picture.
struct Pack {
    const char* product;
    const char* name;
    const char* sprite;
};
// The order here is the order on screen, from top to bottom.
const Pack kPacks[] = {
    {InappPurchase::iap_tinygempack, "Pouch of gems", "gem_pack_tiny"},
    {InappPurchase::iap_smallgempack, "Bag of gems", "gem_pack_small"},
    {InappPurchase::iap_mediumgempack, "Box of gems", "gem_pack_medium"},
    {InappPurchase::iap_biggempack, "Chest of gems", "gem_pack_big"},
    {InappPurchase::iap_specialgempack, "Hoard of gems", "gem_pack_special"},
};

// Builds the offer for row i of the table. The index is not checked, so it must be below the
// table's length.
PopupIAPShop_TabNormal_IAPUI* BuildPack(GameObject* page, PopupIAPShop_TabNormal* tab, int i) {
    const Pack& pack = kPacks[i];
    GameObject* object =
        UIFactory::CreateObject("Pack" + std::to_string(i + 1), page, {50, 130.0f + 140.0f * i, 620, 128});
    UIFactory::CreateImage("Back", object, {0, 0, 620, 128}, "", Color::Rgb8(46, 54, 80));
    auto* offer = object->AddComponent<PopupIAPShop_TabNormal_IAPUI>();
    // The offer keeps a pointer back to its tab, so the tab has to exist before its packs are
    // built.
    offer->root = tab;
    offer->productId = pack.product;
    offer->productName = pack.name;
    UIFactory::CreateImage("Icon", object, {12, 6, 116, 116}, pack.sprite);
    UIFactory::CreateLabel("Name", object, {140, 10, 250, 44}, pack.name, 26, TextAlign::MiddleLeft, MainStyle::kMuted);
    offer->text_gemValue = UIFactory::CreateLabel("Gems", object, {140, 54, 250, 64}, "", 44, TextAlign::MiddleLeft);
    offer->text_gemValue->bold = true;
    Button* buy = UIFactory::CreateButton("Buy", object, {400, 19, 205, 90}, "...", "", MainStyle::kAccent);
    buy->onClick.AddListener([offer] { offer->OnClick(); });
    offer->button = buy;
    // The price is shown on the buy button itself: its label, "..." until then, is stored as the
    // offer's currency text.
    offer->text_currency = MainStyle::LabelOf(buy);
    return offer;
}

}  // namespace

PopupIAPShop* BuildPopupIAPShop(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupIAPShop", popupRoot);
    UIFactory::CreateImage("Window", object, {20, 100, 680, 1080}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupIAPShop>();
    Text* title = UIFactory::CreateLabel("Title", object, {40, 120, 640, 70}, "Gem Store", 44);
    title->bold = true;

    // The page starts 100 units down in the popup, so a button at 860 on it appears at 960, clear
    // of Close at 1075.
    GameObject* page = UIFactory::CreateObject("Normal", object, {0, 100, 720, 960});
    auto* tab = page->AddComponent<PopupIAPShop_TabNormal>();
    // The bound is the length of kPacks and must change with it.
    for (int i = 0; i < 5; ++i) tab->iapUIs.push_back(BuildPack(page, tab, i));
    Button* removeAds = UIFactory::CreateButton("RemoveAds", page, {50, 860, 300, 90}, "Remove Ads");
    removeAds->onClick.AddListener([tab] { tab->RemoveAds(); });
    tab->obj_buttonRemoveAds = removeAds->gameObject();
    Button* video = UIFactory::CreateButton("FreeGems", page, {370, 860, 300, 90}, "Free Gems", "", MainStyle::kAccent);
    // The icon lies on the button, so it must not take the press. With 21 units above and below,
    // its 48 are centred in the height of 90.
    UIFactory::CreateImage("VideoIcon", video->gameObject(), {10, 21, 48, 48}, "icon_free_video")->raycastTarget =
        false;
    video->onClick.AddListener([tab] { tab->GetFreeGems(); });
    tab->button_watchVideo = video;
    tab->text_watchVideo = MainStyle::LabelOf(video);
    popup->tabs.push_back(tab);

    Button* close = UIFactory::CreateButton("Close", object, {235, 1075, 250, 85}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });
    return popup;
}

PopupFreeGems* BuildPopupFreeGems(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupFreeGems", popupRoot);
    UIFactory::CreateImage("Window", object, {90, 420, 540, 440}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupFreeGems>();
    Text* title = UIFactory::CreateLabel("Title", object, {110, 440, 500, 70}, "Free Gems", 40);
    title->bold = true;
    // Available and NotAvailable cover the same box and are alternatives. Neither is hidden here;
    // both go to the popup, which gets them as separate objects to switch.
    GameObject* available = UIFactory::CreateObject("Available", object, {90, 520, 540, 340});
    // The gem range is plain text and does not follow a change in the amounts paid out.
    UIFactory::CreateLabel("Message", available, {20, 0, 500, 110}, "Watch a video and get 15 - 24 gems!", 28);
    Button* watch = UIFactory::CreateButton("Watch", available, {40, 200, 220, 90}, "Watch", "", MainStyle::kAccent);
    watch->onClick.AddListener([popup] { popup->OpenAds(); });
    popup->yesButton = watch->gameObject();
    Button* later = UIFactory::CreateButton("Later", available, {280, 200, 220, 90}, "Later");
    later->onClick.AddListener([popup] { popup->Close(); });
    GameObject* missing = UIFactory::CreateObject("NotAvailable", object, {90, 520, 540, 340});
    UIFactory::CreateLabel("Message", missing, {20, 0, 500, 110}, "No video at the moment. Please try again later!",
                           28);
    Button* ok = UIFactory::CreateButton("Ok", missing, {160, 200, 220, 90}, "Ok");
    ok->onClick.AddListener([popup] { popup->Close(); });
    popup->availableObj = available;
    popup->notAvailableObj = missing;
    return popup;
}
