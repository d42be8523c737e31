#pragma once
// Splits the player's hero attributes and six derived combat values into a base part
// and a bonus part for a stat screen. Registered as utility 8.
#include "core/utils/IUtils.h"

class HeroData;

class UnitPropertyDrawer : public IUtils {
public:
    static void Register();
    static UnitPropertyDrawer* Get();

    // 1 strength, 2 agility, 3 vitality, 4 dexterity, 5 intelligent; other ids 0, 0.
    void FetchHeroAttributeStatus(int attributeId, int& baseValue, int& bonusValue) const;
    int GetTotalAttribute(int attributeId) const;
    // 1/2 min/max physical damage, 3/4 min/max magical damage, 5/6 physical/magical
    // defence; other ids 0, 0.
    void FetchHeroPropertyStatus(int propertyId, int& baseValue, int& bonusValue) const;
};

// A hero class and a level; nothing reads it.
class Hero {
public:
    void SetData(HeroData* hero) { data = hero; }
    void SetLevel(int value) { level = value; }

    HeroData* data = nullptr;
    int level = 0;
};
