#pragma once
// The sell-all confirmation of the first-generation inventory panel.
#include "core/ui/OnAction.h"
#include "core/ui/Popup.h"

class PopupSellAll : public Popup {
public:
    OnAction<> callback;

    void LoadPopup(OnAction<> action) { callback = std::move(action); }
    // The confirm button: runs the stored action once, then closes.
    void Sell();
};
