#pragma once
// Scene data of the first-generation screens: the hub with its panels and popups, the
// adventure and instance panels with their selection tabs, the duel popup with its
// fight view, and the result popup. Object names make the driver paths, for example
// "UI/Panels/PanelMain_Old/Buttons/Shop".
class GameObject;
struct ScreenRoots;

void BuildLegacyHubPanels(GameObject* panelRoot);
void BuildLegacyHubPopups(GameObject* popupRoot);
void BuildLegacyPanels(const ScreenRoots& roots);
// Draw order: the duel, then its result above it.
void BuildLegacyPopups(const ScreenRoots& roots);
