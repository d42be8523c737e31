/*
 * Switches one wheel cell between its cover and its prize icon. LoadItem stores the prize and
 * draws the icon without changing what is visible; ShowCover and ShowItem then decide which of the
 * two layers is seen. The cell only borrows its item, so the wheel has to load it again or clear
 * it whenever the prize changes hands.
 */
#include "screens/adventure/chest/PopupChest_ItemUI.h"

#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "screens/hub/inspector/PopupItemInspector.h"
#include "screens/hub/items/ItemDrawer.h"

std::string PopupChest_ItemUI::sprite_cover_border_on;
std::string PopupChest_ItemUI::sprite_cover_border_off;
std::string PopupChest_ItemUI::sprite_cover_bg_on;
std::string PopupChest_ItemUI::sprite_cover_bg_off;

bool PopupChest_ItemUI::IsCovered() const { return object_cover && object_cover->activeSelf(); }

void PopupChest_ItemUI::ShowCover(bool coverOn) {
    ExtensionClass::SetActiveSelf(object_itemIcon, false);
    ExtensionClass::SetActiveSelf(object_cover, true);
    if (image_coverBorder) image_coverBorder->SetSprite(coverOn ? sprite_cover_border_on : sprite_cover_border_off);
    if (image_coverBG) image_coverBG->SetSprite(coverOn ? sprite_cover_bg_on : sprite_cover_bg_off);
}

void PopupChest_ItemUI::ShowItem() {
    // A position without a prize (no definition for it) stays covered.
    if (!item) return;
    ExtensionClass::SetActiveSelf(object_cover, false);
    ExtensionClass::SetActiveSelf(object_itemIcon, true);
}

// Null empties the cell but leaves the old icon drawn; ShowItem refuses to reveal it.
void PopupChest_ItemUI::LoadItem(Item* prize) {
    item = prize;
    if (!prize) return;
    if (ItemDrawer* drawer = ItemDrawer::Current()) drawer->DrawItemIconElement(prize, *this);
}

void PopupChest_ItemUI::OnClick() {
    if (!item) {
        Log::Info("Item is null??????");
        return;
    }
    // A covered cell does not answer, so a click cannot tell the prize before it is revealed.
    if (IsCovered()) return;
    if (auto* inspector = UISystem::ShowPopup<PopupItemInspector>()) inspector->ShowItemInfoOnly(item);
}
