#pragma once
// Clips drawing and pointer input of the children to this object's rect
// (a ScrollRect clips the same way on its own).
#include "platform/scene/Component.h"

class RectMask : public Component {};
