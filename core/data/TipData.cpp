/*
 * Reads the tip rows, draws one at random and registers a check of their keys.
 */
#include "core/data/TipData.h"

#include "core/data/DataChecks.h"
#include "core/data/DataReader.h"
#include "core/data/DataRules.h"
#include "platform/random/Random.h"

void TipData::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("content", content);
}

TipData* TipDataDictionary::GetRandomTip() const {
    if (datas.empty()) return nullptr;
    return datas[static_cast<std::size_t>(Random::Range(0, static_cast<int>(datas.size())))].get();
}

bool TipDataDictionary::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    // datas is replaced only when every row has read; on failure the earlier rows stay.
    return ReadDataRows(doc, file, datas, error);
}

void TipDataDictionary::AddChecks(DataChecks& checks) const {
    // The lambda captures this and looks at datas when it runs, so the dictionary must still exist
    // then.
    checks.Add("tip keys", [this] { return DataRules::CheckRowKeys(kFile, datas); });
}
