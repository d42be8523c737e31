/*
 * Maps the editor's enumerations to type ids and log names through tables indexed by the
 * enumerator's value, so the tables must keep the enumerators' order.
 */
#include "tools/balancing/GE_Types.h"

int GE_ItemTypeId(GE_Item item) {
    // GLOVES is 2 and so yields the third entry, 8. A value outside the enumeration yields 0,
    // which no slot uses.
    static constexpr int kTypes[GE_ITEM_COUNT] = {3, 4, 8, 9, 5, 6, 7, 2, 1};
    const int i = static_cast<int>(item);
    return i >= 0 && i < GE_ITEM_COUNT ? kTypes[i] : 0;
}

std::string GE_Name(GE_Attribute_Add a) {
    static const char* kNames[] = {"Strength", "Agility", "Vitality", "Dexterity", "Intelligent"};
    const int i = static_cast<int>(a);
    // A value cast from outside the enumeration comes out as its number, so 7 gives "7" instead of
    // a read past the table.
    return i >= 0 && i < GE_ATTRIBUTE_COUNT ? kNames[i] : std::to_string(i);
}

std::string GE_Name(GE_Skill s) {
    static const char* kNames[] = {"Autocast", "ActiveLeft", "ActiveRight", "Trigger"};
    const int i = static_cast<int>(s);
    return i >= 0 && i < GE_SKILL_COUNT ? kNames[i] : std::to_string(i);
}

std::string GE_Name(GE_Item item) {
    static const char* kNames[] = {"HELM",      "ARMOR", "GLOVES",           "BOOTS",         "AMULET",
                                   "ACCESSORY", "CHARM", "SECONDARY_WEAPON", "PRIMARY_WEAPON"};
    const int i = static_cast<int>(item);
    return i >= 0 && i < GE_ITEM_COUNT ? kNames[i] : std::to_string(i);
}
