#pragma once
#include "model/data/items/ItemData.h"
#include "model/items/StackableItem.h"

// A stackable forge material.
class Stone : public StackableItem<StoneData> {};
