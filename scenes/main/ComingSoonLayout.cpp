/*
 * Builds simple panels that show a title, a "coming soon" message and a Back button. The template
 * takes the component type, so one layout serves several screens, and the preprocessor checks in
 * BuildComingSoonPanels decide which of them are built.
 */
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/main/MainScreens.h"
#include "screens/hub/LaterScreens.h"

namespace {

// T must be a component type with an OnClick_Back method, or the template does not compile for it.
template <class T>
void SoonPanel(GameObject* root, const std::string& name, const std::string& title, bool withBar) {
    GameObject* object = MainStyle::ScreenFrame(name, root);
    auto* panel = object->AddComponent<T>();
    Text* heading = UIFactory::CreateLabel("Title", object, {40, 400, 640, 80}, title, 48);
    heading->bold = true;
    // The message is made from the title, so "Adventure" gives "Adventure: coming soon".
    UIFactory::CreateLabel("Message", object, {40, 490, 640, 60}, title + ": coming soon", 30, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    Button* back = UIFactory::CreateButton("Back", object, {210, 1000, 300, 100}, "Back");
    back->onClick.AddListener([panel] { panel->OnClick_Back(); });
    if (withBar) BuildShareContent(object);
}

template <class T>
void SoonPopup(GameObject* root, const std::string& name, const std::string& title) {
    GameObject* object = MainStyle::PopupFrame(name, root);
    UIFactory::CreateImage("Window", object, {90, 420, 540, 440}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<T>();
    Text* heading = UIFactory::CreateLabel("Title", object, {110, 450, 500, 70}, title, 40);
    heading->bold = true;
    UIFactory::CreateLabel("Message", object, {110, 530, 500, 60}, title + ": coming soon", 28, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    Button* close = UIFactory::CreateButton("Close", object, {235, 740, 250, 90}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });
}

}  // namespace

void BuildComingSoonPanels(GameObject* panelRoot) {
#ifndef HUB_HAS_PANEL_ADVENTURE
    // Defining HUB_HAS_PANEL_ADVENTURE drops this call, so that a build with its own adventure
    // panel does not get a second object of the same name.
    SoonPanel<PanelAdventure>(panelRoot, "PanelAdventure", "Adventure", false);
#endif
#ifndef HUB_HAS_PANEL_INSTANCE
    // The same switch for the instance panel; the two are independent, so either can be left out
    // alone.
    SoonPanel<PanelInstance>(panelRoot, "PanelInstance", "Instances", false);
#endif
}

void BuildComingSoonPopups(GameObject* popupRoot) {
}
