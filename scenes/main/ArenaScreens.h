#pragma once
// Scene data of the arena: its panel with the info, leaderboard and battle pages, and
// the hero inspection popup.
class GameObject;
class PanelArena;
class PopupHeroInspect;

PanelArena* BuildPanelArena(GameObject* panelRoot);
PopupHeroInspect* BuildPopupHeroInspect(GameObject* popupRoot);
