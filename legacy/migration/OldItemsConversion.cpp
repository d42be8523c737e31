#include "legacy/migration/OldItemsConversion.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/data/Datas.h"
#include "legacy/migration/DataConversion1v4_2v0.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemCreator.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "platform/log/Log.h"

namespace {

// Gives the item to the inventory; an item refused goes back to the pool.
template <class T>
bool AddToInventory(InventoryManager& inventory, ItemCreator& creator, std::unique_ptr<T>& item) {
    if (inventory.AddItem(item)) return true;
    Log::Warning("Save conversion: the inventory refused a converted item");
    if (item) creator.AddItemToPool(std::unique_ptr<Item>(item.release()));
    return false;
}

// A first-generation material row: the stone rarity it becomes (0 for the prop) and
// how its quantity is carried (set as it was, or added with the cap, times a factor).
struct MaterialRow {
    int first, last, rarity, factor;
    bool add;
};
constexpr MaterialRow kMaterials[] = {
    {1001, 1005, 1, 1, false}, {1006, 1010, 2, 1, false}, {1011, 1014, 3, 3, true},  {1015, 1018, 2, 1, false},
    {1019, 1024, 3, 1, true},  {1025, 1028, 3, 2, true},  {1029, 1029, 0, 1, false},
};
constexpr int kOldMaterialProp = 2001;

const MaterialRow* MaterialRowFor(int templateId) {
    for (const MaterialRow& row : kMaterials)
        if (templateId >= row.first && templateId <= row.last) return &row;
    return nullptr;
}

ItemData* CurrentDefinition(int id) {
    auto* items = Datas::TryGetDict<ItemDataDictionary>();
    return items ? items->GetItemData(id) : nullptr;
}

// An added row beyond a stack's maximum goes into further stacks, like any other gain.
// A count no old stack could have held would make millions of stacks: past this many
// the last stack keeps the rest above the maximum, as a set row does. One old record
// never gives more items than this either.
constexpr int kMaxStacksPerRow = 100;

bool AddStones(InventoryManager& inventory, ItemCreator& creator, StoneData* data, int quantity) {
    const int cap = std::max(data->MaxQuantity(), 1);
    int rest = quantity;
    for (int stacks = 1; rest > 0; ++stacks) {
        const int part = stacks >= kMaxStacksPerRow ? rest : std::min(rest, cap);
        auto stone = creator.GetItem<Stone>();
        stone->SetData(data);
        stone->SetQuantity(part);  // a pooled item never brings an old count
        rest -= part;
        if (!AddToInventory(inventory, creator, stone)) return false;
    }
    return true;
}

template <class T, class Data>
bool AddStack(InventoryManager& inventory, ItemCreator& creator, Data* data, int quantity) {
    auto stack = creator.GetItem<T>();
    stack->SetData(data);
    stack->SetQuantity(quantity);
    return AddToInventory(inventory, creator, stack);
}

enum class Kind { Equipment, Stack, None };

// What an old template id names now: a first-generation material (through the
// material table, whichever list holds it) or a current equipment definition. A
// current stone or prop of the same id is not the old item: the ids of the two
// generations meet only for equipment. The materials list reads the material table
// first, the equipment lists the equipment definitions.
Kind KindOf(int templateId, bool materialsList) {
    if (materialsList && MaterialRowFor(templateId)) return Kind::Stack;
    if (dynamic_cast<EquipmentData*>(CurrentDefinition(templateId))) return Kind::Equipment;
    if (MaterialRowFor(templateId)) return Kind::Stack;
    return Kind::None;
}

std::string Text(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

OldItemsConversion::OldItemsConversion(DataConversion1v4_2v0& conversion, InventoryManager& inventory,
                                       ItemCreator& creator, int level)
    : conversion_(conversion), inventory_(inventory), creator_(creator), level_(level) {}

void OldItemsConversion::AddEquipment(const ItemEquipmentData& old, bool locked) {
    switch (KindOf(old.templateId, false)) {
        case Kind::Equipment: {
            auto equipment = creator_.GetItem<Equipment>();
            conversion_.ConvertEquipment(old, *equipment);
            Equipment* raw = equipment.get();
            if (!AddToInventory(inventory_, creator_, equipment)) return;
            if (locked) raw->SetIsLocked(true);
            ++added_;
            return;
        }
        case Kind::Stack:
            Log::Warning("Save conversion: item template " + std::to_string(old.templateId) +
                         " of the equipment is a material now; it is carried over as a material of quantity 1");
            Material(old.templateId, 1, "equipment");
            return;
        case Kind::None: Undefine(old.templateId, Text(old.ToJson()), "equipment"); return;
    }
}

void OldItemsConversion::AddMisc(const ItemMiscData& old) {
    switch (KindOf(old.templateId, true)) {
        case Kind::Stack: Material(old.templateId, old.quantity, "materials"); return;
        case Kind::None: Undefine(old.templateId, Text(old.ToJson()), "materials"); return;
        case Kind::Equipment: break;
    }
    // An equipment template among the materials: one item for each of its count.
    const std::string id = std::to_string(old.templateId);
    const int count = std::clamp(old.quantity, 0, kMaxStacksPerRow);
    if (count != old.quantity)
        Log::Warning("Save conversion: material " + id + ": quantity " + std::to_string(old.quantity) + " becomes " +
                     std::to_string(count) + " (the most items one old record gives)");
    Log::Warning("Save conversion: material " + id + " is equipment now; it becomes " + std::to_string(count) +
                 " item(s) without properties");
    ItemEquipmentData asEquipment;
    asEquipment.templateId = old.templateId;
    asEquipment.ilevel = old.ilevel;
    asEquipment.iGrade = old.iGrade;
    for (int i = 0; i < count; ++i) AddEquipment(asEquipment, false);
}

void OldItemsConversion::Material(int templateId, int quantity, const char* list) {
    const std::string id = std::to_string(templateId);
    const MaterialRow* row = MaterialRowFor(templateId);
    if (!row) return;  // KindOf answers Stack for the material table only
    // Negatives count as 0, and the product is taken in 64 bits so that a huge old
    // count saturates instead of wrapping.
    const long long product = static_cast<long long>(std::max(quantity, 0)) * row->factor;
    const int carried = static_cast<int>(std::min<long long>(product, std::numeric_limits<int>::max()));
    if (quantity <= 0)
        Log::Warning("Save conversion: material " + id + " (" + list + "): quantity " + std::to_string(quantity) +
                     " becomes 0; nothing is carried over");
    else if (carried != product)
        Log::Warning("Save conversion: material " + id + " (" + list + "): quantity " + std::to_string(product) +
                     " becomes " + std::to_string(carried) + " (the most a count holds)");
    if (carried == 0) return;

    if (row->rarity == 0) {
        auto* data = dynamic_cast<PropData*>(CurrentDefinition(kOldMaterialProp));
        if (!data) {
            // Only data that lacks the definitions the conversion names (the shipped
            // data holds them all) gets here.
            Log::Error("Save conversion: the data holds no prop " + std::to_string(kOldMaterialProp) + "; material " +
                       id + " is not converted");
            return;
        }
        added_ += AddStack<Prop>(inventory_, creator_, data, carried);
        return;
    }
    // The stones follow the profile's own level, even where the hero's stayed.
    auto* data = dynamic_cast<StoneData*>(CurrentDefinition(DataConversion1v4_2v0::GetStoneId(level_, row->rarity)));
    if (!data) {
        Log::Error("Save conversion: the data holds no stone for level " + std::to_string(level_) + " and rarity " +
                   std::to_string(row->rarity) + "; material " + id + " is not converted");
        return;
    }
    if (row->add)
        added_ += AddStones(inventory_, creator_, data, carried);
    else
        added_ += AddStack<Stone>(inventory_, creator_, data, carried);
}

void OldItemsConversion::Undefine(int templateId, std::string text, const char* list) {
    // Nothing in the current game can show or use it: its old text is kept aside.
    const char* why = CurrentDefinition(templateId) ? " is no first-generation material and names no equipment"
                                                    : " has no current definition";
    Log::Warning("Save conversion: item template " + std::to_string(templateId) + " (" + list + ")" + why +
                 "; the item is kept aside under " + conversion_.undefined_key);
    undefined_.push_back(std::move(text));
}
