#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

// Destroys its own object selfdestruct_in seconds after it first becomes active.
class SelfDestruct : public Component {
public:
    float selfdestruct_in = 4.0f;

protected:
    void Awake() override { Destroy(gameObject(), selfdestruct_in); }
};
