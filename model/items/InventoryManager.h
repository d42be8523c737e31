#pragma once
#include "core/managers/RawTextManager.h"

// The manager of every item, equipped or not, stored as four item lists.
class InventoryManager : public RawTextManager {
public:
    static constexpr const char* KEY_EQUIP = "__INV_MNG_EQUIP__";
    static constexpr const char* KEY_STONE = "__INV_MNG_STONE__";
    static constexpr const char* KEY_PROP = "__INV_MNG_PROP__";
    static constexpr const char* KEY_SHARD = "__INV_MNG_SHARD__";

    InventoryManager() : RawTextManager({KEY_EQUIP, KEY_STONE, KEY_PROP, KEY_SHARD}) {}
};
