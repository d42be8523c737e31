/*
 * Groups the economy builders into one call for panels and one for popups, and gives the local
 * store its price texts.
 */
#include "scenes/economy/EconomyScreens.h"

#include "platform/services/LocalStore.h"
#include "screens/adventure/services/InappPurchase.h"

namespace {
// The local store's listing: the price texts a store would show in the player's currency.
void ListProducts() {
    LocalStore::SetPrice(InappPurchase::iap_noAds, "$1.99");
    LocalStore::SetPrice(InappPurchase::iap_tinygempack, "$0.99");
    LocalStore::SetPrice(InappPurchase::iap_smallgempack, "$2.99");
    LocalStore::SetPrice(InappPurchase::iap_mediumgempack, "$6.99");
    LocalStore::SetPrice(InappPurchase::iap_biggempack, "$14.99");
    LocalStore::SetPrice(InappPurchase::iap_specialgempack, "$34.99");
}
}  // namespace

void BuildEconomyPanels(GameObject* panelRoot) { BuildPanelShop(panelRoot); }

void BuildEconomyPopups(GameObject* popupRoot) {
    // Runs first so that the prices are listed before the gem store exists; its packs use the same
    // product ids.
    ListProducts();
    BuildPopupChest(popupRoot);
    BuildPopupIAPShop(popupRoot);
    BuildPopupFreeGems(popupRoot);
}
