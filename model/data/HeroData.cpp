/*
 * Reads hero rows and checks that each one names an existing experience table. A hero stores only
 * that table's id, which GetLevelData resolves through the registry when asked.
 */
#include "model/data/HeroData.h"

#include "core/data/DataChecks.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "core/data/DataRules.h"
#include "core/data/Datas.h"
#include "model/data/LevelData.h"

// The base class reads the fields shared by units first, then the hero's own follow.
void HeroData::Read(DataReader& r) {
    UnitData::Read(r);
    r.Field("introImage", introImage);
    r.Field("levelDataId", levelDataId);
    r.Field("strengthPerLevel", strengthPerLevel, DataRanges::ATTRIBUTE_GROWTH);
    r.Field("agilityPerLevel", agilityPerLevel, DataRanges::ATTRIBUTE_GROWTH);
    r.Field("vitalityPerLevel", vitalityPerLevel, DataRanges::ATTRIBUTE_GROWTH);
    r.Field("dexterityPerLevel", dexterityPerLevel, DataRanges::ATTRIBUTE_GROWTH);
    r.Field("intelligentPerLevel", intelligentPerLevel, DataRanges::ATTRIBUTE_GROWTH);
    r.Field("skillTables", skillTables);
    r.Field("sound", sound);
}

LevelData* HeroData::GetLevelData() const {
    auto* levels = Datas::GetDict<LevelDataDictionary>();
    return levels ? levels->Get(levelDataId) : nullptr;
}

void HeroDataDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("hero keys", [this] { return DataRules::CheckRowKeys(File(), Datas()); });
    // The check captures this dictionary, so it must still exist when the checks run. It reports
    // the first bad hero only, and a missing level dictionary counts as a failure as soon as there
    // is one hero.
    checks.Add("hero experience tables", [this]() -> DataError {
        auto* levels = Datas::TryGetDict<LevelDataDictionary>();
        for (std::size_t i = 0; i < Datas().size(); ++i) {
            const HeroData& hero = *Datas()[i];
            if (!levels || !levels->Get(hero.levelDataId))
                return DataError::Make(File(), DataRules::Label(Datas(), i), "levelDataId",
                                       "names no experience table \"" + hero.levelDataId + "\"");
        }
        return {};
    });
}
