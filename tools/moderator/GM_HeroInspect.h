#pragma once
// A moderator scene's placeholder component for a hero inspector; it does nothing.
#include "platform/scene/Component.h"

class GM_HeroInspect : public Component {
public:
    void Start() override {}
    void Update() override {}
};
