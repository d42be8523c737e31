#pragma once
// The items of a first-generation inventory as the save conversion carries them into
// the current inventory. Each old record is read by what its template id is, whichever
// list it is in: a first-generation material (1001 to 1029) gives stones or the prop,
// an equipment definition gives equipment. A record whose template is neither is kept
// aside with a log line.
#include <string>
#include <vector>

#include "legacy/profile/ItemData_Old.h"

class DataConversion1v4_2v0;
class InventoryManager;
class ItemCreator;

class OldItemsConversion {
public:
    // `level` is the profile's own level, which picks the stones' band.
    OldItemsConversion(DataConversion1v4_2v0& conversion, InventoryManager& inventory, ItemCreator& creator, int level);

    // A record of the worn slots (locked, as worn items are) or of the equipment bag.
    void AddEquipment(const ItemEquipmentData& old, bool locked);
    // A record of the materials list.
    void AddMisc(const ItemMiscData& old);

    // The texts of the records whose template names nothing now.
    const std::vector<std::string>& Undefined() const { return undefined_; }
    int Added() const { return added_; }

private:
    void Material(int templateId, int quantity, const char* list);
    void Undefine(int templateId, std::string text, const char* list);

    DataConversion1v4_2v0& conversion_;
    InventoryManager& inventory_;
    ItemCreator& creator_;
    int level_;
    std::vector<std::string> undefined_;
    int added_ = 0;
};
