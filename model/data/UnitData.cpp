/*
 * Fills a unit's texts, pictures and base combat values from one data row. Read first lets
 * DataUnit take its own fields, then binds each JSON key to the member of the same name, handing
 * the reader the range that goes with the number. Faults go through the reader, as the method
 * itself returns nothing.
 */
#include "model/data/UnitData.h"

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"

void UnitData::Read(DataReader& r) {
    // The base part has to be read explicitly, because this override replaces DataUnit::Read;
    // without the call its fields would stay unread.
    DataUnit::Read(r);
    r.Field("name", name);
    r.Field("description", description);
    r.Field("icon", icon);
    r.Field("image", image);
    r.Field("baseMinPhysicalDamage", baseMinPhysicalDamage, DataRanges::STAT);
    r.Field("baseMaxPhysicalDamage", baseMaxPhysicalDamage, DataRanges::STAT);
    r.Field("baseMinMagicalDamage", baseMinMagicalDamage, DataRanges::STAT);
    r.Field("baseMaxMagicalDamage", baseMaxMagicalDamage, DataRanges::STAT);
    r.Field("baseAttackSpeed", baseAttackSpeed, DataRanges::STAT);
    r.Field("baseAttackRating", baseAttackRating, DataRanges::STAT);
    r.Field("baseHp", baseHp, DataRanges::STAT);
    r.Field("baseEvasion", baseEvasion, DataRanges::STAT);
    r.Field("basePhysicalDefense", basePhysicalDefense, DataRanges::STAT);
    r.Field("baseMagicalDefense", baseMagicalDefense, DataRanges::STAT);
    r.Field("baseCriticalChance", baseCriticalChance, DataRanges::STAT);
    r.Field("baseCriticalDamage", baseCriticalDamage, DataRanges::STAT);
    r.Field("basePhysicalDamageReducePoint", basePhysicalDamageReducePoint, DataRanges::STAT);
    r.Field("baseMagicalDamageReducePoint", baseMagicalDamageReducePoint, DataRanges::STAT);
    r.Field("baseDamageMeleeReflectPoint", baseDamageMeleeReflectPoint, DataRanges::STAT);
    r.Field("baseDamageRangeReflectPoint", baseDamageRangeReflectPoint, DataRanges::STAT);
    r.Field("basePhysicalBlockChance", basePhysicalBlockChance, DataRanges::STAT);
    r.Field("baseMagicalBlockChance", baseMagicalBlockChance, DataRanges::STAT);
    r.Field("baseHpRecoveryPoint", baseHpRecoveryPoint, DataRanges::STAT);
    // The five attributes are floats and take the ATTRIBUTE range, while the integer stats above
    // take STAT. A new value needs the range of its own group, as well as a member and a getter in
    // the header.
    r.Field("baseStrength", baseStrength, DataRanges::ATTRIBUTE);
    r.Field("baseAgility", baseAgility, DataRanges::ATTRIBUTE);
    r.Field("baseVitality", baseVitality, DataRanges::ATTRIBUTE);
    r.Field("baseDexterity", baseDexterity, DataRanges::ATTRIBUTE);
    r.Field("baseIntelligent", baseIntelligent, DataRanges::ATTRIBUTE);
}
