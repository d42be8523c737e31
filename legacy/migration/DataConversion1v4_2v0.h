#pragma once
// Converts a first-generation save (the profile under "__LOCAL__", version 1.4) into
// the current records held by the user and inventory managers, then marks the store
// as version 2.0.0. The profile text itself stays in the store.
//
// A store converts once. The converted records, the version keys and converted_key go
// to the file in one transaction, so a stop at any moment leaves either nothing of the
// conversion or all of it. A converted store is known by converted_key (or a version
// text) even when "__VERSION_VAL__" is lost or damaged: the marker is then written
// again, and nothing is converted.
#include <functional>
#include <string>
#include <vector>

#include "legacy/migration/DataConversionUnit.h"
#include "legacy/profile/ItemData_Old.h"

class Equipment;
class InventoryManager;
class UserManager;

class DataConversion1v4_2v0 : public DataConversionUnit {
public:
    const std::string previous_key = "__LOCAL__";
    const std::string version_key = "__VERSION__";
    const std::string version_value = "__VERSION_VAL__";
    const int version_value_match = 2;
    // Where the conversion keeps, as a JSON list of their texts, the old items it could
    // not read and the old items whose template has no current definition.
    const std::string unreadable_key = "__LOCAL__.unreadable";
    const std::string undefined_key = "__LOCAL__.undefined";
    // "2.0.0", written with the marker: this store was converted.
    const std::string converted_key = "__LOCAL__.converted";

    // Test seam: called at each point of the final write, "records written" (the
    // records are in the store's pending changes), "marker written" (the version keys
    // too) and "committed" (the transaction is in the file), so that a test can stop
    // the process there. The game never sets it.
    static inline std::function<void(const std::string& point)> faultHook;

    // A profile is stored and the store was not converted (the version number, 0 when
    // absent, is below 2 and no converted_key or version text is held).
    bool IsNeededConversion() override;
    // A profile text that is not a JSON object is logged and nothing is converted; the
    // store is still marked, so it is not tried again. Otherwise the profile is read
    // field by field and item by item; each field the conversion changes gets a log
    // line with both values, and what cannot be carried over is kept aside under the
    // two keys above.
    void DoConvert() override;

    // False when the first-generation template id names no equipment definition.
    // Level and grade are brought into the data's ranges and the rarity follows the
    // extra properties kept, each change logged.
    bool ConvertEquipment(const ItemEquipmentData& oldE, Equipment& newE);
    // One of the three stone ids of a rarity (1 to 3) in the band of the hero level
    // (below 30, 30 to 59, 60 and above); 0 for any other rarity.
    static int GetStoneId(int heroLevel, int rarity);

private:
    // Appends the texts to the JSON list under the key (a list of its own).
    static void KeepAside(const std::string& key, const std::vector<std::string>& texts);
    bool WasConverted();
    // The version keys and converted_key, in the store's pending changes.
    void WriteMarker();
    // One transaction: the managers' records (when given) and the marker.
    void Commit(UserManager* user, InventoryManager* inventory);
    static void Fault(const std::string& point);
};
