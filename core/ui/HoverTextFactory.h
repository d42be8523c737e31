#pragma once
// The pool of floating texts, found by screens through UISystem::GetHelper.
#include <string>

#include "core/ui/Factory.h"
#include "core/ui/HoverTextUI.h"
#include "core/ui/UIHelper.h"
#include "platform/ui/Color.h"

class HoverTextFactory : public Factory<HoverTextUI>, public UIHelper {
public:
    static constexpr Color COLOR_GREEN{0.003921569f, 1.0f, 0.05263158f, 1.0f};
    static constexpr Color COLOR_RED{0.9647059f, 0.2509804f, 0.0f, 1.0f};

    GameObject* spawnPos = nullptr;  // its local position is the spawn point

    HoverTextUI* SpawnText(const std::string& text, Color color);

protected:
    // Registers with the screen manager and fills the pool.
    void Awake() override;
};
