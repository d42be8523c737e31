#pragma once
// Scene data of the first-generation screens: the hub with its panels and popups, the
// adventure and instance panels with their selection tabs, the duel popup with its
// fight view, and the result popup. Object names make the driver paths, for example
// "UI/Panels/PanelMain_Old/Buttons/Shop".
#include "legacy/combat/DuelPace.h"

class GameObject;
struct ScreenRoots;

void BuildLegacyHubPanels(GameObject* panelRoot);
void BuildLegacyHubPopups(GameObject* popupRoot);
void BuildLegacyPanels(const ScreenRoots& roots);
// Draw order: the duel, then its result above it.
void BuildLegacyPopups(const ScreenRoots& roots);
// How long the duel's figures animate and how long a frame lasts in the game (30 a
// second): what a duel takes on screen, for tools that simulate duels.
DuelPace LegacyDuelPace();
