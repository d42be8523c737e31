#pragma once
// The inventory's filter: pages by equipment type, rarity and grade. The state lives
// in the pages, in memory only; the inventory runs the filter on every rebuild of its
// list. Apply runs the opener's action and closes; Close and the back key go back to
// the state the popup was shown with.
#include <string>
#include <vector>

#include "core/ui/OnAction.h"
#include "core/ui/PopupTab.h"

class Item;

class PopupInventoryFilter : public PopupTab {
public:
    std::string sprite_on;
    std::string sprite_off;
    OnAction<> callback;

    void Init() override;
    void OnPostInit() override;
    void OnPostShow() override;
    void OnPhysicBackButtonDown() override { OnCloseWithoutSave(); }

    void SetApplyCallback(OnAction<> action) { callback = std::move(action); }
    void ApplyFilterWithItemList(std::vector<Item*>& items);
    // True when some page keeps items out: the list the inventory shows is filtered.
    bool IsFilterOn() const;
    void OnApplyFilter();
    void OnCloseWithoutSave();
    void ResetFilter();
};
