/*
 * Loads one skill table, leaving its skills as code ids for SkillDataDictionary::Check to test.
 */
#include "model/data/skills/HeroSkillTable.h"

#include "core/data/DataReader.h"

void HeroSkillTable::Read(DataReader& r) {
    r.Field("id", id);
    r.Field("codeId", codeId);
    r.Field("tableName", tableName);
    r.Field("tableDesc", tableDesc);
    r.Field("skills", skills);
}
