/*
 * Fills an adventure map from its data row, the shared DataUnit part first, and tests whether the
 * map lists a monster by a linear search for the exact code id.
 */
#include "model/data/maps/AdventureMapData.h"

#include <algorithm>

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"

void AdventureMapData::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("name", name);
    r.Field("miniImg", miniImg);
    r.Field("background", background);
    r.Field("minLevelRequire", minLevelRequire, DataRanges::LEVEL);
    r.Field("maxLevelRequire", maxLevelRequire, DataRanges::LEVEL);
    r.Field("monsters", monsters);
}

bool AdventureMapData::ContainsMonster(const std::string& codeId) const {
    return std::find(monsters.begin(), monsters.end(), codeId) != monsters.end();
}
