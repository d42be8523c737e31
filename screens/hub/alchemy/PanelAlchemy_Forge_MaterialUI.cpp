/*
 * Draws one material of the forge cost; the forge page hides the cells it does not need.
 */
#include "screens/hub/alchemy/PanelAlchemy_Forge_MaterialUI.h"

#include "core/ui/ExtensionClass.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void PanelAlchemy_Forge_MaterialUI::SetEnable(bool enable) { ExtensionClass::SetActiveSelf(gameObject(), enable); }

void PanelAlchemy_Forge_MaterialUI::SetIcon(const std::string& sprite) {
    if (image_itemIcon) image_itemIcon->SetSprite(sprite);
}

void PanelAlchemy_Forge_MaterialUI::SetAmount(int owned, int needed) {
    if (!text_quantity) return;
    // Owning 3 of 5 gives a green "3/" and a red "5"; owning 5 of 5 counts as enough and is all
    // green.
    text_quantity->SetText(owned < needed
                               ? Str::Format("<color=green>{0}/</color><color=red>{1}</color>", owned, needed)
                               : Str::Format("<color=green>{0}/{1}</color>", owned, needed));
}
