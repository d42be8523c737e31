/*
 * Builds the intro screen: logo, loading text, version text, a tap area that opens the main menu,
 * and a black cover. The intro component receives the parts it changes while it runs, and creation
 * order decides what covers what.
 */
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/main/MainScreens.h"
#include "screens/hub/intro/PanelIntro.h"

PanelIntro* BuildPanelIntro(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelIntro", panelRoot);
    auto* intro = object->AddComponent<PanelIntro>();
    intro->isDefault = true;
    intro->bg_music = "bg_intro";
    // The tint has zero alpha, so the logo is invisible until its colour is changed.
    intro->logo = UIFactory::CreateImage("Logo", object, {80, 380, 560, 160}, "logo", Color{1, 1, 1, 0});
    intro->logo->preserveAspect = true;
    intro->loadingText = UIFactory::CreateLabel("LoadingText", object, {60, 960, 600, 70}, "", 34);
    intro->text_version = UIFactory::CreateLabel("Version", object, {420, 1210, 280, 50}, "", 24,
                                                 TextAlign::MiddleRight, MainStyle::kMuted);
    // The whole screen is the tap area; input is off until the invitation shows.
    Button* tap = UIFactory::CreateButton("TapArea", object, {0, 0, 720, 1280}, "", "", Color::Clear());
    tap->onClick.AddListener([intro] { intro->OpenMainMenu(); });
    // Created last so that it draws over the logo, the texts and the tap area; a widget added
    // after it would show on top of the black.
    intro->blackScreen = UIFactory::CreateBackground("BlackScreen", object, Color::Black());
    return intro;
}
