#include "model/data/UnitData.h"

#include "core/data/DataReader.h"

void UnitData::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("name", name);
    r.Field("description", description);
    r.Field("icon", icon);
    r.Field("image", image);
    r.Field("baseMinPhysicalDamage", baseMinPhysicalDamage);
    r.Field("baseMaxPhysicalDamage", baseMaxPhysicalDamage);
    r.Field("baseMinMagicalDamage", baseMinMagicalDamage);
    r.Field("baseMaxMagicalDamage", baseMaxMagicalDamage);
    r.Field("baseAttackSpeed", baseAttackSpeed);
    r.Field("baseAttackRating", baseAttackRating);
    r.Field("baseHp", baseHp);
    r.Field("baseEvasion", baseEvasion);
    r.Field("basePhysicalDefense", basePhysicalDefense);
    r.Field("baseMagicalDefense", baseMagicalDefense);
    r.Field("baseCriticalChance", baseCriticalChance);
    r.Field("baseCriticalDamage", baseCriticalDamage);
    r.Field("basePhysicalDamageReducePoint", basePhysicalDamageReducePoint);
    r.Field("baseMagicalDamageReducePoint", baseMagicalDamageReducePoint);
    r.Field("baseDamageMeleeReflectPoint", baseDamageMeleeReflectPoint);
    r.Field("baseDamageRangeReflectPoint", baseDamageRangeReflectPoint);
    r.Field("basePhysicalBlockChance", basePhysicalBlockChance);
    r.Field("baseMagicalBlockChance", baseMagicalBlockChance);
    r.Field("baseHpRecoveryPoint", baseHpRecoveryPoint);
    r.Field("baseStrength", baseStrength);
    r.Field("baseAgility", baseAgility);
    r.Field("baseVitality", baseVitality);
    r.Field("baseDexterity", baseDexterity);
    r.Field("baseIntelligent", baseIntelligent);
}
