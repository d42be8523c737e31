#pragma once
// A store offer of the first-generation gem tab and its button.
#include <string>

#include "platform/scene/Component.h"

class Button;
class Image;
class PanelShopTabItemInfo;
class Text;

struct IAPUIUnit {
    std::string name;
    std::string desc;
    std::string price;
    std::string productname;
    int gem = 0;
    std::string icon;
    bool isEnable = true;
};

class ItemIAPUI : public Component {
public:
    Image* icon = nullptr;
    Button* button = nullptr;
    Text* nameText = nullptr;   // optional
    Text* priceText = nullptr;  // optional
    IAPUIUnit iap;
    PanelShopTabItemInfo* itemInfo = nullptr;

    const IAPUIUnit& IAP() const { return iap; }
    // Shows the offer in the detail panel while it is enabled.
    void OnClick();
    void EnableIAP(bool enable);
    void RefreshLabels();
};
