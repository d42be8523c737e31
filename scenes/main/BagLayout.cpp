/*
 * Builds two panels and six popups through their own builders; the call order decides which is
 * drawn over which.
 */
#include "scenes/main/BagScreens.h"

void BuildBagPanels(GameObject* panelRoot) {
    BuildPanelInventory(panelRoot);
    BuildPanelAlchemy(panelRoot);
}

void BuildBagPopups(GameObject* popupRoot) {
    BuildPopupQuest(popupRoot);
    BuildPopupAchievement(popupRoot);
    BuildPopupAchievementInfo(popupRoot);
    BuildPopupInventoryFilter(popupRoot);
    BuildPopupItemInspector(popupRoot);
    BuildPopupForgeItemProgress(popupRoot);
}
