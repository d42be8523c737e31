#pragma once
// A stone, prop or shard: its card with quantity, description and stack price, with
// sell and lock.
#include "screens/hub/inspector/PopupItemInspector_BaseTab.h"

class PopupItemInspector_ItemUI;

class PopupItemInspector_MiscInspect : public PopupItemInspector_BaseTab {
public:
    PopupItemInspector_ItemUI* itemUI = nullptr;
    Item* item = nullptr;

    void Load(Item* value);
    Item* ShownItem() const override { return item; }
    void Refresh() override;
};
