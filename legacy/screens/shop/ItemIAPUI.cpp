/*
 * Holds one store offer's state: a tap passes the offer to the detail panel only while it is
 * enabled, and null widgets are skipped.
 */
#include "legacy/screens/shop/ItemIAPUI.h"

#include "legacy/screens/shop/PanelShopTabItemInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void ItemIAPUI::OnClick() {
    if (iap.isEnable && itemInfo) itemInfo->Load(iap);
}

void ItemIAPUI::EnableIAP(bool enable) {
    iap.isEnable = enable;
    if (button) button->SetInteractable(enable);
}

void ItemIAPUI::RefreshLabels() {
    if (nameText) nameText->SetText(iap.name);
    if (priceText) priceText->SetText(iap.price);
}
