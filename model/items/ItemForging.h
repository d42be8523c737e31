#pragma once
// The enhance and upgrade rules with their success chances. A shared utility
// (UtilsId::ITEM_FORGING). Forging changes the item in place; paying the cost before
// an attempt and saving after it are the caller's.
#include <vector>

#include "core/utils/IUtils.h"
#include "model/data/items/ItemProperty.h"

class Equipment;

class ItemForging : public IUtils {
public:
    static ItemForging* Get();
    static void Register();

    // One enhance attempt: true when the item changed (Level + 1, base values up, and
    // from level 11 on maybe the extras), false when refused (unchanged).
    bool EnhanceEquipment(Equipment& equipment);
    // One upgrade attempt: next grade, Level 1, values up, maybe a new extra.
    bool UpgradeEquipment(Equipment& equipment);
    // The older enhance; nothing calls it.
    bool EnhanceEquipment1(Equipment& equipment);

    // Success chances in percent.
    static float GetItemEnhanceChance(const Equipment& item);
    static float getItemUpgradeChance(const Equipment& item);
    static float getChanceToGetNewProperty(const Equipment& item);
    // The chance in percent that an enhance to nextLevel also raises the extras.
    static float GetEquipmentExtraChance(int nextLevel);
    static int GetEquipmentMaximumEnhanceLevel(int rarityId);
    // True when the alchemy screen must stop offering enhances.
    static bool IsEquipmentMaxLevel(const Equipment& equip);

    // Scratch list used to append an extra property.
    std::vector<ItemPropertyValue> caching;
};
