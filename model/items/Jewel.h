#pragma once
#include "model/data/items/EquipmentData.h"
#include "model/items/Item.h"

// A jewel; the inventory does not keep jewels.
class Jewel : public UnstackableItem<JewelData> {};
