/*
 * Detaches the callback before running it, so a nested confirm finds none.
 */
#include "legacy/screens/items/PopupSellAll.h"

void PopupSellAll::Sell() {
    OnAction<> action = std::move(callback);
    callback = nullptr;
    if (action) action();
    Close();
}
