#pragma once
// Converts a first-generation save (the profile under "__LOCAL__", version 1.4) into
// the current records held by the user and inventory managers, then marks the store
// as version 2.0.0. The profile text itself stays in the store.
#include <string>
#include <vector>

#include "legacy/migration/DataConversionUnit.h"
#include "legacy/profile/ItemData_Old.h"

class Equipment;

class DataConversion1v4_2v0 : public DataConversionUnit {
public:
    const std::string previous_key = "__LOCAL__";
    const std::string version_key = "__VERSION__";
    const std::string version_value = "__VERSION_VAL__";
    const int version_value_match = 2;
    // Where the conversion keeps, as a JSON list of their texts, the old items it could
    // not read and the old equipment whose template has no current definition.
    const std::string unreadable_key = "__LOCAL__.unreadable";
    const std::string undefined_key = "__LOCAL__.undefined";

    // A profile is stored and the version number (0 when absent) is below 2.
    bool IsNeededConversion() override;
    // A profile text that is not a JSON object is logged and nothing is converted; the
    // version keys are still written, so it is not tried again. Otherwise the profile
    // is read field by field and item by item, and what cannot be carried over is
    // kept aside under the two keys above.
    void DoConvert() override;

    // False when the first-generation template id names no equipment definition.
    bool ConvertEquipment(const ItemEquipmentData& oldE, Equipment& newE);
    // One of the three stone ids of a rarity (1 to 3) in the band of the hero level
    // (below 30, 30 to 59, 60 and above); 0 for any other rarity.
    static int GetStoneId(int heroLevel, int rarity);

private:
    // Appends the texts to the JSON list under the key (a list of its own).
    static void KeepAside(const std::string& key, const std::vector<std::string>& texts);
    // Writes "2.0.0" and 2 under the version keys and flushes the store.
    void MarkConverted();
};
