#pragma once
// One tick box of a filter page; its value is the id of the row it lets pass. The
// ticked and unticked pictures are shared by every toggle and come from the popup.
#include <string>

#include "platform/scene/Component.h"

class Image;

class PopupInventoryFilter_Toggle : public Component {
public:
    static std::string toggle_on;
    static std::string toggle_off;

    bool isToggle = false;
    Image* image_toggle = nullptr;
    int value = 0;

    bool IsToggle() const { return isToggle; }
    void SetIsToggle(bool ticked);
    int Value() const { return value; }
    // The toggle's button.
    void OnClick() { SetIsToggle(!isToggle); }
};
