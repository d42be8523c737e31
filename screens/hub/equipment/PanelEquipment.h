#pragma once
// The hero as worn: class and level, attributes, damage and defence, the portrait and
// the nine equipment cells. Opening and resetting redraw both parts.
#include "core/ui/ComponentPanel.h"

class PanelEquipment : public ComponentPanel {};
