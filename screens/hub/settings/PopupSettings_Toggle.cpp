/*
 * Keeps a switch's stored value and its picture in step; Toggle stores and draws the new value
 * before the callback receives it.
 */
#include "screens/hub/settings/PopupSettings_Toggle.h"

#include "platform/ui/Image.h"

std::string PopupSettings_Toggle::sprite_on;
std::string PopupSettings_Toggle::sprite_off;

void PopupSettings_Toggle::SetIsOn(bool value) {
    isOn = value;
    if (image_toggle) image_toggle->SetSprite(isOn ? sprite_on : sprite_off);
}

void PopupSettings_Toggle::Toggle() {
    SetIsOn(!isOn);
    if (callback) callback(isOn);
}
