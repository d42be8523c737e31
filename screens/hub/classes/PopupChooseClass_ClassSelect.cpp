/*
 * Fills a class entry from its hero data, switches between the entry's two looks and passes a
 * press on to the popup that holds the choice.
 */
#include "screens/hub/classes/PopupChooseClass_ClassSelect.h"

#include "core/ui/ExtensionClass.h"
#include "model/data/HeroData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/hub/classes/PopupChooseClass.h"

void PopupChooseClass_ClassSelect::SetHeroData(HeroData* data) {
    hData = data;
    if (image_classIcon) image_classIcon->SetSprite(data ? data->Icon() : std::string());
    if (text_className) text_className->SetText(data ? data->Name() : std::string());
}

void PopupChooseClass_ClassSelect::SetSelected(bool isSelected) {
    ExtensionClass::SetActiveSelf(object_selected, isSelected);
    ExtensionClass::SetActiveSelf(object_notSelected, !isSelected);
}

// Must run before presses count, since OnClick does nothing while root is null. The entry starts
// out unselected.
void PopupChooseClass_ClassSelect::SetRoot(PopupChooseClass* popup) {
    root = popup;
    SetSelected(false);
}

void PopupChooseClass_ClassSelect::OnClick() {
    if (root) root->Select(this);
}
