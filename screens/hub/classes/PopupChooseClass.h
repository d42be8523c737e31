#pragma once
// The class choice: the two classes side by side, the selected one's details, and an
// accept that gives the hero that class with fresh attributes and skills. The back key
// does nothing here: a class must be chosen.
#include <vector>

#include "core/ui/Popup.h"

class GameObject;
class HeroData;
class PopupChooseClass_ClassInfo;
class PopupChooseClass_ClassSelect;

class PopupChooseClass : public Popup {
public:
    std::vector<PopupChooseClass_ClassSelect*> heroSelects;
    PopupChooseClass_ClassInfo* classInfo = nullptr;
    GameObject* object_hero = nullptr;
    PopupChooseClass_ClassSelect* selected = nullptr;

    void OnPostInit() override;
    void OnPostShow() override;
    void OnPhysicBackButtonDown() override {}

    void Select(PopupChooseClass_ClassSelect* entry);
    void SelectRole(const HeroData* data);
    // Bound to the accept button: asks for a confirmation.
    void OnAccept();
    void OnUserAccept();
    void OnUserCancel();
};
