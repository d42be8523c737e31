/*
 * Stores the ticked state of a box and swaps its picture, if it has one, to match.
 */
#include "screens/hub/inventory/filter/PopupInventoryFilter_Toggle.h"

#include "platform/ui/Image.h"

std::string PopupInventoryFilter_Toggle::toggle_on;
std::string PopupInventoryFilter_Toggle::toggle_off;

void PopupInventoryFilter_Toggle::SetIsToggle(bool ticked) {
    isToggle = ticked;
    if (image_toggle) image_toggle->SetSprite(ticked ? toggle_on : toggle_off);
}
