#pragma once
// The bottom bar of the hub and the hero and item panels.
#include "platform/scene/Component.h"

class ShareContent : public Component {
public:
    void OnClick_MainMenu();
    void OnClick_Equipment();
    void OnClick_Inventory();
    void OnClick_Skills();
};
