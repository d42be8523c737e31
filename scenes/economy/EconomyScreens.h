#pragma once
// Scene data of the economy screens, as builder functions: the shop, the prize wheel,
// the gem store and the first-generation free-gems popup.
class GameObject;
class PanelShop;
class PopupChest;
class PopupFreeGems;
class PopupIAPShop;

void BuildEconomyPanels(GameObject* panelRoot);
// The popups; the not-enough-gems dialog's confirm opens the gem store built here.
void BuildEconomyPopups(GameObject* popupRoot);

PanelShop* BuildPanelShop(GameObject* panelRoot);
PopupChest* BuildPopupChest(GameObject* popupRoot);
PopupIAPShop* BuildPopupIAPShop(GameObject* popupRoot);
PopupFreeGems* BuildPopupFreeGems(GameObject* popupRoot);
