#pragma once
// One stone an enhance needs: its icon and the owned amount against the needed one.
#include <string>

#include "platform/scene/Component.h"

class Image;
class Text;

class PanelAlchemy_Forge_MaterialUI : public Component {
public:
    Text* text_quantity = nullptr;
    Image* image_itemIcon = nullptr;

    void SetEnable(bool enable);
    void SetIcon(const std::string& sprite);
    // Red when fewer are owned than needed.
    void SetAmount(int owned, int needed);
};
