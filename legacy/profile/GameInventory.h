#pragma once
// The first-generation hero inventory: eight worn slots, a bag of equipment and a
// list of stackable materials. Missing or null parts read as empty; null elements of
// the lists are skipped. The operations that need the item templates are defined
// with the inventory operations (legacy/model/GameInventory.cpp).
#include <optional>
#include <vector>

#include "legacy/profile/ItemData_Old.h"
#include "platform/json/JsonFwd.h"

struct GameInventory {
    std::optional<ItemEquipmentData> head, armor, shield, amulet, leftRing, rightRing, weapon, charm;
    std::vector<ItemEquipmentData> equipItems;
    std::vector<ItemMiscData> miscItems;
    // Working list refilled by GetEquippedItems; never written.
    std::vector<const ItemEquipmentData*> heroEquipped;

    // The non-empty slots in the order head, armor, shield, amulet, left ring, right
    // ring, weapon, charm; the same list object on every call.
    const std::vector<const ItemEquipmentData*>& GetEquippedItems();
    void AddEquipItem(const ItemEquipmentData& item) { equipItems.push_back(item); }
    // Stacks onto the materials of the same template; the rest becomes a new record.
    void AddMiscItem(ItemMiscData item);
    // Wears this bag record in the slot of its template's type; the slot's former
    // item goes to the bag. False (nothing changes) for a type without a slot or a
    // record that is not in the bag.
    bool ReplaceEquipItem(const ItemEquipmentData* item);
    // Takes every slot holding this very record off into the bag.
    void Unload(const ItemEquipmentData* item);
    // The worn item of the same template type; see the ring rule in the source.
    const ItemEquipmentData* GetItemWithSameTypeAs(const ItemEquipmentData& item, bool checkSeperateRing) const;
    // Sum of the item totals of a stat over the non-empty slots.
    int GetStat(int statId) const;
    // False for a locked record; removes the very record from its list.
    bool RemoveInventoryItem(const ItemEquipmentData* data);
    bool RemoveInventoryItem(const ItemMiscData* data);
    long long GetCountOfMiscItemWithId(int templateId) const;
    void RemoveMiscItem(int templateId, int count);

    // The slots in the order of the inventory texts.
    std::optional<ItemEquipmentData>* TextSlots(int index);

    void ReadJson(Json::Reader& r);
    nlohmann::ordered_json ToJson() const;
};

// A second record of the same slots with the bag as a fixed list; nothing reads or
// writes it.
struct HeroItemEquipment {
    std::optional<ItemEquipmentData> head, armor, shield, amulet, leftRing, rightRing, weapon, charm;
    std::vector<ItemEquipmentData> equipItems;
    std::vector<ItemMiscData> miscItems;
};
