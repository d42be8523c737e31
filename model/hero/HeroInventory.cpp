/*
 * Keeps the hero's worn items as pointers into the inventory, and each item's position field in
 * step with them. Wearing and taking off find the slot through Slot, change position and pointer
 * together, then save. LoadInventory goes the other way and fills the slots from items already
 * marked as worn. The property sum and the rarity count only read the slots.
 */
#include "model/hero/HeroInventory.h"

#include <string>
#include <vector>

#include "model/data/items/EquipmentType.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

// Returns the slot's address rather than its item, so callers can both read and reassign it. Null
// means the type has no slot and must be checked before use.
Equipment** HeroInventory::Slot(int typeId) {
    switch (typeId) {
        case EquipmentTypeEnum::HELM: return &helm;
        case EquipmentTypeEnum::ARMOR: return &armor;
        case EquipmentTypeEnum::GLOVES: return &gloves;
        case EquipmentTypeEnum::BOOTS: return &boots;
        case EquipmentTypeEnum::AMULET: return &amulet;
        case EquipmentTypeEnum::ACCESSORY: return &accessory;
        case EquipmentTypeEnum::CHARM: return &charm;
        case EquipmentTypeEnum::PRIMARY_WEAPON: return &primaryWeapon;
        case EquipmentTypeEnum::SECONDARY_WEAPON: return &secondaryWeapon;
        default: return nullptr;
    }
}

Equipment* HeroInventory::GetEquippedEquipmentWithType(int typeId) const {
    Equipment** slot = const_cast<HeroInventory*>(this)->Slot(typeId);
    return slot ? *slot : nullptr;
}

Equipment* HeroInventory::GetEquippedEquipmentWithType(const EquipmentType* type) const {
    return type ? GetEquippedEquipmentWithType(type->Id()) : nullptr;
}

void HeroInventory::SaveInventory() {
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) {
        Log::Error("HeroInventory: no inventory to save the worn items into");
        return;
    }
    inventory->Save();
    KeyValueStore::Save();
}

bool HeroInventory::ReplaceEquippedItem(Equipment* equip) {
    if (!equip) return false;
    Equipment** slot = Slot(equip->TypeId());
    if (!slot) return false;
    // The old item is marked as in the bag before the new one is marked as worn. If equip is
    // already in the slot, both lines touch the same item and it ends up worn; in the reverse
    // order it would end up in the bag.
    if (*slot) (*slot)->position = ItemPositionEnum::INVENTORY;
    equip->position = ItemPositionEnum::HERO_EQUIP;
    *slot = equip;
    SaveInventory();
    return true;
}

bool HeroInventory::Unload(Equipment* equip) {
    if (!equip) return false;
    Equipment** slot = Slot(equip->TypeId());
    // Items are matched by id, not by pointer. The position is then changed on the slot's own
    // item, so equip may be another object with the same type and id.
    if (!slot || !*slot || (*slot)->id != equip->id) return false;
    (*slot)->position = ItemPositionEnum::INVENTORY;
    *slot = nullptr;
    SaveInventory();
    return true;
}

int HeroInventory::GetPropertyValue(uint16_t property) const {
    const Equipment* order[SLOT_COUNT] = {helm,      armor, gloves,        boots,          amulet,
                                          accessory, charm, primaryWeapon, secondaryWeapon};
    int sum = 0;
    for (const Equipment* item : order)
        if (item) sum += item->GetTotalPropertyValue(property);
    return sum;
}

int HeroInventory::CountEquipmentWithRarity(int rarityId) const {
    const Equipment* order[SLOT_COUNT] = {helm,      armor, gloves,        boots,          amulet,
                                          accessory, charm, primaryWeapon, secondaryWeapon};
    int count = 0;
    for (const Equipment* item : order)
        if (item && item->rarity && item->rarity->Id() == rarityId) ++count;
    return count;
}

void HeroInventory::LoadInventory() {
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) return;
    std::vector<Equipment*> worn;
    inventory->FetchHeroEquippedItem(worn);
    for (Equipment* item : worn) {
        const int type = item->TypeId();
        Log::Info(std::to_string(type));
        Equipment** slot = Slot(type);
        if (!slot) {
            Log::Error("HeroInventory: worn item " + std::to_string(item->id) + " has no slot (type " +
                       std::to_string(type) + "); back to the bag");
            item->position = ItemPositionEnum::INVENTORY;
            continue;
        }
        // Corrects the earlier item only when it is a different one still marked as worn, so
        // loading the same items again raises no error. Positions are changed in memory here; this
        // method does not save them.
        if (*slot && *slot != item && (*slot)->position == ItemPositionEnum::HERO_EQUIP) {
            Log::Error("HeroInventory: two worn items of type " + std::to_string(type) + "; item " +
                       std::to_string((*slot)->id) + " goes back to the bag");
            (*slot)->position = ItemPositionEnum::INVENTORY;
        }
        *slot = item;
    }
}

void HeroInventory::Forget(const Equipment* item) {
    Equipment** all[SLOT_COUNT] = {&helm,      &armor, &gloves,        &boots,          &amulet,
                                   &accessory, &charm, &primaryWeapon, &secondaryWeapon};
    // Compares addresses only, so item is not dereferenced and its position stays as it is.
    for (Equipment** slot : all)
        if (*slot == item) *slot = nullptr;
}

void HeroInventory::Clear() {
    helm = armor = gloves = boots = amulet = accessory = charm = primaryWeapon = secondaryWeapon = nullptr;
}
