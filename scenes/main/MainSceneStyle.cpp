/*
 * Gives the main scene's builders their common frames and a way to reach a button's label.
 */
#include "scenes/main/MainSceneStyle.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace MainStyle {

// Relies on the button having a child named "Text" with a Text component; neither lookup is
// checked for null.
Text* LabelOf(Button* button) { return button->gameObject()->Find("Text")->GetComponent<Text>(); }

GameObject* ScreenFrame(const std::string& name, GameObject* parent) {
    GameObject* object = UIFactory::CreateObject(name, parent);
    // Switched off before the caller adds anything, so components can get their fields filled
    // before the screen is first activated.
    object->SetActive(false);
    UIFactory::CreateBackground("Background", object, kScreen);
    return object;
}

GameObject* PopupFrame(const std::string& name, GameObject* parent) {
    GameObject* object = UIFactory::CreateObject(name, parent);
    object->SetActive(false);
    UIFactory::CreateBackground("Backdrop", object, kDim);
    return object;
}

}  // namespace MainStyle
