/*
 * Fills an instance's fields from its data row, the shared DataUnit part first. Whether the
 * monsters and the key prop exist is left to the checks of MapDataDictionary.
 */
#include "model/data/maps/InstanceNormalMapData.h"

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"

void InstanceNormalMapData::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("name", name);
    r.Field("levelRequire", levelRequire, DataRanges::LEVEL);
    r.Field("levelMaximum", levelMaximum, DataRanges::LEVEL);
    r.Field("miniImg", miniImg);
    r.Field("background", background);
    r.Field("monsters", monsters);
    r.Field("itemRequireId", itemRequireId);
    r.Field("itemRequireAmount", itemRequireAmount, DataRanges::COUNT);
    r.Field("gemReward", gemReward, DataRanges::MONEY);
}
