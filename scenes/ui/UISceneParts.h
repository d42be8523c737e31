#pragma once
// Scene data of the screen framework: the systems' templates, the shared dialogs and
// busy popups, the page control and the floating-text pool, as builder functions.
// Object names make the paths the test driver uses, for example
// "UI/Popups/PopupDialog/Options/Confirm".
#include <string>

#include "platform/scene/Template.h"
#include "platform/ui/Geometry.h"

class GameObject;
class HoverTextFactory;
class NavigationPage;
class PopupDialog;
class PopupDialog_Old;
class PopupLoading;
class PopupLoading_Old;
class UIInvoker;

Template UISystemTemplate();
Template VisualSystemTemplate();

// The screen roots of the main scene: a canvas with "Panels" and "Popups" under it.
struct ScreenRoots {
    GameObject* canvas = nullptr;
    GameObject* panels = nullptr;
    GameObject* popups = nullptr;
};
ScreenRoots BuildScreenRoots(const std::string& canvasName = "UI");
// Adds the invoker once the screens are in place: it initialises them at once when
// the roots are live, or when the scene being built goes live.
UIInvoker* AddUIInvoker(const ScreenRoots& roots);

// The shared dialogs and busy popups, built inactive under the popup root.
PopupDialog* BuildPopupDialog(GameObject* popupRoot);
PopupDialog_Old* BuildPopupDialogOld(GameObject* popupRoot);
PopupLoading* BuildPopupLoading(GameObject* popupRoot);
PopupLoading_Old* BuildPopupLoadingOld(GameObject* popupRoot);

// "<" "01/01" ">" in a row at rect, with both buttons bound.
NavigationPage* BuildNavigationPage(GameObject* parent, Rect rect, const std::string& name = "NavigationPage");
// The floating-text pool with its spawn point at the rect's centre.
HoverTextFactory* BuildHoverTextFactory(GameObject* parent, Rect spawnArea, int preload = 4);
