#pragma once
// The balancing editor's names for what its widgets stand for, and the three small
// interfaces through which the widgets hand their presses to a test-hero editor.
#include <string>

enum class GE_Attribute_Add { Strength = 0, Agility = 1, Vitality = 2, Dexterity = 3, Intelligent = 4 };
enum class GE_Skill { Autocast = 0, ActiveLeft = 1, ActiveRight = 2, Trigger = 3 };
enum class GE_Item {
    HELM = 0,
    ARMOR = 1,
    GLOVES = 2,
    BOOTS = 3,
    AMULET = 4,
    ACCESSORY = 5,
    CHARM = 6,
    SECONDARY_WEAPON = 7,
    PRIMARY_WEAPON = 8,
};

inline constexpr int GE_ITEM_COUNT = 9;
inline constexpr int GE_SKILL_COUNT = 4;
inline constexpr int GE_ATTRIBUTE_COUNT = 5;

// The equipment type id a slot holds (helm 3, armor 4, gloves 8, boots 9, amulet 5,
// accessory 6, charm 7, secondary weapon 2, primary weapon 1).
int GE_ItemTypeId(GE_Item item);
// The enumeration names, as the log writes them ("Strength", "Autocast", "HELM").
std::string GE_Name(GE_Attribute_Add a);
std::string GE_Name(GE_Skill s);
std::string GE_Name(GE_Item i);

class IAttributeAdd {
public:
    virtual ~IAttributeAdd() = default;
    virtual void AddAttribute(GE_Attribute_Add state, int value) = 0;
};

class ISkillChange {
public:
    virtual ~ISkillChange() = default;
    virtual void ChangeSkill(GE_Skill sk, int side) = 0;
};

class IItemChange {
public:
    virtual ~IItemChange() = default;
    virtual void RemoveItem(GE_Item item) = 0;
    virtual void ChangeItemLevel(GE_Item item, int move) = 0;
    virtual void RefreshCurrentRarity(GE_Item item) = 0;
    virtual void CreateItem(GE_Item item) = 0;
};
