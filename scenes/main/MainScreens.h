#pragma once
// Scene data of the main scene's screens, as builder functions. Object names make the
// paths the test driver uses, for example "UI/Panels/PanelMain/Buttons/Adventure".
// The canvas is portrait, 720 x 1280.
#include <string>

class GameObject;
class PanelEquipment;
class PanelIntro;
class PanelMain;
class PopupChooseClass;
class PopupCloud;
class PopupEquipmentChange;
struct ScreenRoots;

// The game's screens under the main scene's roots. The shared dialogs, the busy
// popups and the invoker are added after them, so they draw on top.
void BuildMainScreens(const ScreenRoots& roots);

PanelIntro* BuildPanelIntro(GameObject* panelRoot);
PanelMain* BuildPanelMain(GameObject* panelRoot);
PanelEquipment* BuildPanelEquipment(GameObject* panelRoot);
PopupChooseClass* BuildPopupChooseClass(GameObject* popupRoot);
PopupEquipmentChange* BuildPopupEquipmentChange(GameObject* popupRoot);
// The account popup: login, registration and the cloud save.
PopupCloud* BuildPopupCloud(GameObject* popupRoot);
// The named stand-ins of the screens not built yet.
// The bottom bar: hub, equipment, inventory, skills.
void BuildShareContent(GameObject* parent);
