/*
 * Shows one offer's texts and its pressable state, and hands a press back to the page that owns
 * it, which does the buying.
 */
#include "screens/adventure/gemstore/PopupIAPShop_TabNormal_IAPUI.h"

#include "core/ui/ExtensionClass.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/adventure/gemstore/PopupIAPShop_TabNormal.h"

void PopupIAPShop_TabNormal_IAPUI::Init(const std::string& currencyText) {
    // The text is kept even when there is no label, because Currency() returns it.
    currency = currencyText;
    if (text_currency) text_currency->SetText(currency);
}

void PopupIAPShop_TabNormal_IAPUI::SetValue(int value) {
    if (text_gemValue) text_gemValue->SetText(Str::Format("{0:#,###}", value));
}

void PopupIAPShop_TabNormal_IAPUI::SetEnable(bool enable) { ExtensionClass::SetActiveSelf(gameObject(), enable); }

void PopupIAPShop_TabNormal_IAPUI::SetPurchasable(bool purchasable) {
    if (!button) return;
    // The button and its grey tint follow the same flag, so an offer never looks buyable while
    // presses are refused.
    button->SetInteractable(purchasable);
    // Drawn grey while it cannot be bought.
    if (Image* image = button->gameObject()->GetComponent<Image>()) image->grey = !purchasable;
}

void PopupIAPShop_TabNormal_IAPUI::OnClick() {
    if (root) root->Purchase(this);
}
