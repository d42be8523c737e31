/*
 * Rewrites the two version keys of a qualifying store and saves it.
 */
#include "legacy/migration/DataConversion2v0_2v1.h"

#include "platform/store/KeyValueStore.h"

bool DataConversion2v0_2v1::IsNeededConversion() {
    const int version = KeyValueStore::GetInt(version_value, 0);
    // An absent number reads as 0 and fails; 2 passes, 3 does not.
    return version > 0 && version < version_value_match;
}

void DataConversion2v0_2v1::DoConvert() {
    if (!IsNeededConversion()) return;
    KeyValueStore::SetString(version_key, "2.0.1");
    KeyValueStore::SetInt(version_value, version_value_match);
    KeyValueStore::Save();
}
