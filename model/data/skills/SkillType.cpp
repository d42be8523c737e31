/*
 * Copies one row out of the reader, matching the data by these field names.
 */
#include "model/data/skills/SkillType.h"

#include "core/data/DataReader.h"

void SkillType::Read(DataReader& r) {
    r.Field("id", id);
    r.Field("codeId", codeId);
    r.Field("typeName", typeName);
    r.Field("borderIconUI", borderIconUI);
    r.Field("borderIconCombat", borderIconCombat);
}
