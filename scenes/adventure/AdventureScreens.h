#pragma once
// Scene data of the adventure screens, as builder functions: the adventure and
// instance panels, the monster selection, the fight popup, the combat view, the ads
// popup, and the fight world (fight manager, both fighters, floating texts).
class GameObject;
class PanelAdventure;
class PanelInstance;
class PopupAds;
class PopupCombat;
class PopupFighting;
class PopupFighting_Arena;
class PopupSelectEnemy;
struct ScreenRoots;

void BuildAdventurePanels(GameObject* panelRoot);
// The popups in draw order (selection, fight popup, combat view, ads), then the fight
// world above the popups, linked to the combat view.
void BuildAdventurePopups(const ScreenRoots& roots);

PanelAdventure* BuildPanelAdventure(GameObject* panelRoot);
PanelInstance* BuildPanelInstance(GameObject* panelRoot);
PopupSelectEnemy* BuildPopupSelectEnemy(GameObject* popupRoot);
PopupFighting* BuildPopupFighting(GameObject* popupRoot);
// The fight popup's arena part (rating changes, damage bars), inactive.
PopupFighting_Arena* BuildArenaFightPart(GameObject* popupObject, PopupFighting* popup);
PopupCombat* BuildPopupCombat(GameObject* popupRoot);
PopupAds* BuildPopupAds(GameObject* popupRoot);
// The fight manager with its two fighters and the floating-text spawner.
GameObject* BuildCombatWorld(GameObject* canvas, PopupCombat* view);
