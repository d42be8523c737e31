#include "scenes/main/BagScreens.h"

void BuildBagPanels(GameObject* panelRoot) {
    (void)panelRoot;
}

void BuildBagPopups(GameObject* popupRoot) {
    BuildPopupQuest(popupRoot);
    BuildPopupAchievement(popupRoot);
    BuildPopupAchievementInfo(popupRoot);
}
