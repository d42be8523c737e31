#include "model/data/maps/InstanceNormalMapData.h"

#include "core/data/DataReader.h"

void InstanceNormalMapData::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("name", name);
    r.Field("levelRequire", levelRequire);
    r.Field("levelMaximum", levelMaximum);
    r.Field("miniImg", miniImg);
    r.Field("background", background);
    r.Field("monsters", monsters);
    r.Field("itemRequireId", itemRequireId);
    r.Field("itemRequireAmount", itemRequireAmount);
    r.Field("gemReward", gemReward);
}
