#pragma once
// Scene data of the first-generation online screens: the Forgotten Tower arena panel,
// its match popup and the news popup. Paths: "UI/Panels/PanelForgottenTower/...".
struct ScreenRoots;
class PanelForgottenTower;
class PopupCombatLeaderboard;
class PopupNews;
class PopupVexaGames;
class GameObject;

void BuildLegacyOnlineScreens(const ScreenRoots& roots);
PanelForgottenTower* BuildPanelForgottenTower(GameObject* panelRoot);
PopupCombatLeaderboard* BuildPopupCombatLeaderboard(GameObject* popupRoot);
PopupNews* BuildPopupNews(GameObject* popupRoot);
// The classic account popup (login, registration, cloud save on the current server).
PopupVexaGames* BuildPopupVexaGames(GameObject* popupRoot);
