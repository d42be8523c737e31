#pragma once
// The hero's nine worn-equipment slots. A slot only refers to an item of the
// inventory; the durable state is each item's position (2 worn) in the inventory
// texts, and the slots are rebuilt from the positions when the managers are set up.
#include <cstdint>

class Equipment;
class EquipmentType;

class HeroInventory {
public:
    static constexpr int SLOT_COUNT = 9;

    Equipment* Helm() const { return helm; }
    void SetHelm(Equipment* e) { helm = e; }
    Equipment* Armor() const { return armor; }
    void SetArmor(Equipment* e) { armor = e; }
    Equipment* Gloves() const { return gloves; }
    void SetGloves(Equipment* e) { gloves = e; }
    Equipment* Boots() const { return boots; }
    void SetBoots(Equipment* e) { boots = e; }
    Equipment* Amulet() const { return amulet; }
    void SetAmulet(Equipment* e) { amulet = e; }
    Equipment* Accessory() const { return accessory; }
    void SetAccessory(Equipment* e) { accessory = e; }
    Equipment* Charm() const { return charm; }
    void SetCharm(Equipment* e) { charm = e; }
    Equipment* PrimaryWeapon() const { return primaryWeapon; }
    void SetPrimaryWeapon(Equipment* e) { primaryWeapon = e; }
    Equipment* SecondaryWeapon() const { return secondaryWeapon; }
    void SetSecondaryWeapon(Equipment* e) { secondaryWeapon = e; }

    // The slot content for type ids 1 to 9; null for any other id.
    Equipment* GetEquippedEquipmentWithType(int typeId) const;
    Equipment* GetEquippedEquipmentWithType(const EquipmentType* type) const;

    // Wears equip (the slot's former item goes back to the bag) and saves the
    // inventory. False for a type outside 1 to 9.
    bool ReplaceEquippedItem(Equipment* equip);
    // Takes equip off and saves the inventory. False when its slot does not hold an
    // item with the same id.
    bool Unload(Equipment* equip);

    // Sum of a property over the worn items.
    int GetPropertyValue(uint16_t property) const;
    int CountEquipmentWithRarity(int rarityId) const;

    // Rebuilds the slots from the inventory's worn items. Of two worn items of one
    // type the later (in the inventory's order) is worn and the earlier goes back to
    // the bag; a worn item of an invalid type goes back to the bag too.
    void LoadInventory();

    // Empties any slot that refers to item (an item leaving the inventory).
    void Forget(const Equipment* item);
    void Clear();

    Equipment* helm = nullptr;
    Equipment* armor = nullptr;
    Equipment* gloves = nullptr;
    Equipment* boots = nullptr;
    Equipment* amulet = nullptr;
    Equipment* accessory = nullptr;
    Equipment* charm = nullptr;
    Equipment* primaryWeapon = nullptr;
    Equipment* secondaryWeapon = nullptr;

private:
    Equipment** Slot(int typeId);
    static void SaveInventory();
};
