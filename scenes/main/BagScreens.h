#pragma once
// Scene data of the bag and board screens: the quest board, the achievement list and
// detail, the inventory with its filter, the item inspector and the alchemy screen
// with its progress popup. Same conventions as MainScreens.h (720 x 1280 canvas).
#include "platform/ui/Geometry.h"

class GameObject;
class PanelAlchemy;
class PanelInventory;
class PopupAchievement;
class PopupAchievementInfo;
class PopupForgeItemProgress;
class PopupInventoryFilter;
class PopupItemInspector;
class PopupQuest;
class ScreenNotice;

// Every panel and every popup of this group, in the order they draw.
void BuildBagPanels(GameObject* panelRoot);
void BuildBagPopups(GameObject* popupRoot);

PopupQuest* BuildPopupQuest(GameObject* popupRoot);
PopupAchievement* BuildPopupAchievement(GameObject* popupRoot);
PopupAchievementInfo* BuildPopupAchievementInfo(GameObject* popupRoot);
PanelInventory* BuildPanelInventory(GameObject* panelRoot);
PopupInventoryFilter* BuildPopupInventoryFilter(GameObject* popupRoot);
PopupItemInspector* BuildPopupItemInspector(GameObject* popupRoot);
PanelAlchemy* BuildPanelAlchemy(GameObject* panelRoot);
PopupForgeItemProgress* BuildPopupForgeItemProgress(GameObject* popupRoot);

// The short message line of a screen, hidden until a command reports.
ScreenNotice* BuildScreenNotice(GameObject* parent, Rect rect);
