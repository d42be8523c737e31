/*
 * Loads a skill's cooldown after the base skill's members and refuses a negative one, naming the
 * field at fault.
 */
#include "model/data/skills/CooldownSkillData.h"

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"

int CooldownSkillData::GetCooldown(int /*level*/) const { return cooldown; }

void CooldownSkillData::Read(DataReader& r) {
    SkillData::Read(r);
    r.Field("cooldown", cooldown, DataRanges::DURATION);
    if (cooldown < 0) r.Fail("cooldown", "must not be negative");
}
