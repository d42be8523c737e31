#pragma once
#include "model/data/items/ItemData.h"
#include "model/items/StackableItem.h"

// A stackable miscellaneous item (instance keys among them).
class Prop : public StackableItem<PropData> {};
