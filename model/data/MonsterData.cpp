/*
 * Reads a monster row, with its nested skill slots and chest lists, and can derive its rewards
 * from its base health.
 */
#include "model/data/MonsterData.h"

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"

void MonsterData::SkillInfo::Read(DataReader& r) {
    r.Field("codeId", codeId);
    r.Field("level", level, DataRanges::SKILL_LEVEL);
}

void MonsterData::Skills::Read(DataReader& r) {
    r.Field("autoCast", autoCast);
    r.Field("activeLeft", activeLeft);
    r.Field("activeRight", activeRight);
    r.Field("trigger", trigger);
}

void MonsterData::Read(DataReader& r) {
    UnitData::Read(r);
    r.Field("level", level, DataRanges::LEVEL);
    r.Field("exp", exp, DataRanges::MONEY);
    r.Field("gold", gold, DataRanges::MONEY);
    r.Field("gem", gem, DataRanges::MONEY);
    r.Field("skillInfos", skillInfos);
    r.Field("sound", sound);
    r.Field("normalTreasures", normalTreasures);
    r.Field("mutationTreasures", mutationTreasures);
    r.Field("eliteTreasures", eliteTreasures);
}

// Overwrites exp and gold but leaves gem alone. A baseHp of 95 gives exp 9 and gold 2; below 40
// the gold is 0.
void MonsterData::SetExpSelf() {
    exp = baseHp / 10;
    gold = baseHp / 40;
}
