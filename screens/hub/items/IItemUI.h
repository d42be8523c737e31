#pragma once
#include "screens/hub/items/IItemIconUI.h"

// The views of a full item card: the icon cell and four labels.
class IItemUI : public IItemIconUI {
public:
    virtual Text* Text_Name() const = 0;
    virtual Text* Text_BasicInfo() const = 0;
    virtual Text* Text_ItemProperties() const = 0;
    virtual Text* Text_GoldPrice() const = 0;
};
