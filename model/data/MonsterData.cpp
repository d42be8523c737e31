#include "model/data/MonsterData.h"

#include "core/data/DataReader.h"

void MonsterData::SkillInfo::Read(DataReader& r) {
    r.Field("codeId", codeId);
    r.Field("level", level);
}

void MonsterData::Skills::Read(DataReader& r) {
    r.Field("autoCast", autoCast);
    r.Field("activeLeft", activeLeft);
    r.Field("activeRight", activeRight);
    r.Field("trigger", trigger);
}

void MonsterData::Read(DataReader& r) {
    UnitData::Read(r);
    r.Field("level", level);
    r.Field("exp", exp);
    r.Field("gold", gold);
    r.Field("gem", gem);
    r.Field("skillInfos", skillInfos);
    r.Field("sound", sound);
    r.Field("normalTreasures", normalTreasures);
    r.Field("mutationTreasures", mutationTreasures);
    r.Field("eliteTreasures", eliteTreasures);
}

void MonsterData::SetExpSelf() {
    exp = baseHp / 10;
    gold = baseHp / 40;
}
