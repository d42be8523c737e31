#pragma once
// One gem-pack offer of the gem store: the product it sells, the store's price text
// and the configured gem amount ("#,###"). While the store is not ready the offer is
// shown disabled.
#include <string>

#include "platform/scene/Component.h"

class Button;
class PopupIAPShop_TabNormal;
class Text;

class PopupIAPShop_TabNormal_IAPUI : public Component {
public:
    PopupIAPShop_TabNormal* root = nullptr;
    std::string productId;
    std::string productName;
    std::string currency;
    Text* text_gemValue = nullptr;
    Text* text_currency = nullptr;  // optional
    Button* button = nullptr;       // optional: the offer's press

    const std::string& ProductId() const { return productId; }
    const std::string& ProductName() const { return productName; }
    const std::string& Currency() const { return currency; }

    void Init(const std::string& currencyText);
    void SetValue(int value);
    void SetEnable(bool enable);
    // Offers can be bought only while the store is ready.
    void SetPurchasable(bool purchasable);
    void OnClick();
};
