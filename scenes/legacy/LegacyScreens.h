#pragma once
// Scene data of the first-generation hub and its panels and popups. Object names make
// the driver paths, for example "UI/Panels/PanelMain_Old/Buttons/Shop".
class GameObject;

void BuildLegacyHubPanels(GameObject* panelRoot);
void BuildLegacyHubPopups(GameObject* popupRoot);
