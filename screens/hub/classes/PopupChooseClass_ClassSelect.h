#pragma once
// One class entry of the class choice: icon, name and the selected/unselected look.
#include "platform/scene/Component.h"

class GameObject;
class HeroData;
class Image;
class PopupChooseClass;
class Text;

class PopupChooseClass_ClassSelect : public Component {
public:
    PopupChooseClass* root = nullptr;
    HeroData* hData = nullptr;
    Image* image_classIcon = nullptr;
    Text* text_className = nullptr;
    GameObject* object_selected = nullptr;
    GameObject* object_notSelected = nullptr;

    HeroData* GetHeroData() const { return hData; }
    void SetHeroData(HeroData* data);
    void SetSelected(bool selected);
    void SetRoot(PopupChooseClass* popup);
    // Bound to the entry's button.
    void OnClick();
};
