#pragma once
// Base of what draws: a colour and whether it catches pointer input.
// A disabled graphic (SetEnabled(false)) neither draws nor catches input, while its
// object and children stay as they are.
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

class Graphic : public Component {
public:
    Color color = Color::White();
    // Catches pointer input at its rect: a click there goes to the nearest handler
    // (button, toggle, input field, pointer area) on this object or above it, or is
    // swallowed when there is none, as a panel's background swallows clicks.
    bool raycastTarget = true;
};
