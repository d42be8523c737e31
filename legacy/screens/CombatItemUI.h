#pragma once
// One possible-drop cell of the duel's information panel.
#include <string>

#include "platform/scene/Component.h"

class Image;

class CombatItemUI : public Component {
public:
    Image* icon = nullptr;
    Image* fg = nullptr;
    Image* bg = nullptr;

    void SetActive(bool active);
    void Load(const std::string& iconImg, const std::string& fgImg, const std::string& bgImg);
    void LoadIcon(const std::string& iconImg);
};
