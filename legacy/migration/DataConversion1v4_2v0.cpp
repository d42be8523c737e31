#include "legacy/migration/DataConversion1v4_2v0.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "core/data/Datas.h"
#include "core/managers/ManagerId.h"
#include "core/managers/Managers.h"
#include "core/records/GlobalSettings.h"
#include "model/records/UserManager.h"
#include "core/systems/GameSystem.h"
#include "legacy/migration/StatEquivalents.h"
#include "legacy/profile/LocalUserProfile.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemRarity.h"
#include "model/hero/HeroProgress.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemCreator.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/store/KeyValueStore.h"

namespace {

UserManager* UserRecords() {
    if (Managers* m = GameSystem::Manager())
        if (auto* user = m->Get<UserManager>(ManagerId::USER_MANAGER)) return user;
    return UserManager::Current();
}

InventoryManager* InventoryRecords() {
    if (Managers* m = GameSystem::Manager())
        if (auto* inventory = m->Get<InventoryManager>(ManagerId::INVENTORY_MANAGER)) return inventory;
    return InventoryManager::Current();
}

// First-generation stat ids go through the table of equivalents; a stat without an
// equivalent, or whose equivalent has no definition, is left out: every rolled
// property of the current game names one.
std::vector<ItemPropertyValue> ConvertProperties(const std::vector<ItemPropertyValue_Old>& old, int templateId) {
    std::vector<ItemPropertyValue> out;
    auto* dict = Datas::TryGetDict<ItemPropertyDictionary>();
    for (const auto& p : old) {
        const int id = StatEquivalents::CurrentPropertyId(p.propertyId);
        const ItemProperty* property = dict && id >= 0 ? dict->Get(id) : nullptr;
        if (!property) {
            Log::Warning("Save conversion: item " + std::to_string(templateId) + " has stat " +
                         std::to_string(p.propertyId) + " without a current equivalent; it is dropped");
            continue;
        }
        out.emplace_back(property, p.value);
    }
    return out;
}

// Gives the item to the inventory; an item refused goes back to the pool.
template <class T>
bool AddToInventory(InventoryManager& inventory, ItemCreator* creator, std::unique_ptr<T>& item) {
    if (inventory.AddItem(item)) return true;
    Log::Warning("Save conversion: the inventory refused a converted item");
    if (creator && item) creator->AddItemToPool(std::unique_ptr<Item>(item.release()));
    return false;
}

// The current stone definition a first-generation material of one rarity becomes.
StoneData* StoneFor(int level, int rarity) {
    auto* items = Datas::TryGetDict<ItemDataDictionary>();
    const int id = DataConversion1v4_2v0::GetStoneId(level, rarity);
    return items ? dynamic_cast<StoneData*>(items->GetItemData(id)) : nullptr;
}

// A first-generation material row: the stone rarity it becomes (0 for the prop) and
// how its quantity is carried (set as it was, or added with the cap, times a factor).
struct MaterialRow {
    int first, last, rarity, factor;
    bool add;
};
constexpr MaterialRow kMaterials[] = {
    {1001, 1005, 1, 1, false}, {1006, 1010, 2, 1, false}, {1011, 1014, 3, 3, true},
    {1015, 1018, 2, 1, false}, {1019, 1024, 3, 1, true},  {1025, 1028, 3, 2, true},
    {1029, 1029, 0, 1, false},
};
constexpr int kOldMaterialProp = 2001;

const MaterialRow* MaterialRowFor(int templateId) {
    for (const MaterialRow& row : kMaterials)
        if (templateId >= row.first && templateId <= row.last) return &row;
    return nullptr;
}

// The old quantity a row carries: negatives count as 0, and the product is taken in
// 64 bits so that a huge old count saturates instead of wrapping.
int CarriedQuantity(const MaterialRow& row, int oldQuantity) {
    const long long q = static_cast<long long>(std::max(oldQuantity, 0)) * row.factor;
    return static_cast<int>(std::min<long long>(q, std::numeric_limits<int>::max()));
}

// An added row beyond a stack's maximum goes into further stacks, like any other gain.
// A count no old stack could have held would make millions of stacks: past this many
// the last stack keeps the rest above the maximum, as a set row does.
constexpr int kMaxStacksPerRow = 100;

void AddStones(InventoryManager& inventory, ItemCreator* creator, StoneData* data, int quantity) {
    const int cap = std::max(data->MaxQuantity(), 1);
    int rest = quantity;
    for (int stacks = 1; rest > 0; ++stacks) {
        const int part = stacks >= kMaxStacksPerRow ? rest : std::min(rest, cap);
        auto stone = creator->GetItem<Stone>();
        stone->SetData(data);
        stone->SetQuantity(part);  // a pooled item never brings an old count
        rest -= part;
        if (!AddToInventory(inventory, creator, stone)) return;
    }
}

}  // namespace

bool DataConversion1v4_2v0::IsNeededConversion() {
    if (KeyValueStore::GetString(previous_key, "").empty()) return false;
    const int version = KeyValueStore::GetInt(version_value, 0);
    Log::Error(std::to_string(version));
    return version < version_value_match;
}

int DataConversion1v4_2v0::GetStoneId(int heroLevel, int rarity) {
    if (rarity < 1 || rarity > 3) return 0;
    const int band = heroLevel < 30 ? 0 : (heroLevel < 60 ? 1 : 2);
    return 1001 + 3 * (rarity - 1) + 9 * band + Random::Range(0, 3);
}

bool DataConversion1v4_2v0::ConvertEquipment(const ItemEquipmentData& oldE, Equipment& newE) {
    // A converted item starts from fresh property lists and cleared flags, whatever
    // object it is written into.
    newE.BaseProperties().clear();
    newE.EnchantProperties().clear();
    newE.ExtraProperties().clear();
    newE.SetIsLocked(false);
    newE.SetSellable(false);
    newE.SetRepairState(0);
    newE.SetCurrentDurability(0);
    auto* items = Datas::TryGetDict<ItemDataDictionary>();
    EquipmentData* data = items ? dynamic_cast<EquipmentData*>(items->GetItemData(oldE.templateId)) : nullptr;
    newE.SetData(data);
    Log::Error(std::string(data ? "True" : "False") + " " + std::to_string(oldE.templateId));
    newE.SetLevel(std::max(oldE.ilevel, 0));
    if (auto* grades = Datas::TryGetDict<ItemGradeDictionary>()) newE.SetGrade(grades->GetGradeWithValue(oldE.iGrade));
    if (auto* rarities = Datas::TryGetDict<ItemRarityDictionary>())
        newE.SetRarity(rarities->GetRarityWithOptionCount(oldE.extraOptionCount()));
    if (oldE.basePs && !oldE.basePs->empty()) newE.BaseProperties() = ConvertProperties(*oldE.basePs, oldE.templateId);
    if (oldE.hasExtraProperty()) newE.ExtraProperties() = ConvertProperties(*oldE.extraPs, oldE.templateId);
    return data != nullptr;
}

void DataConversion1v4_2v0::DoConvert() {
    if (!IsNeededConversion()) return;

    LocalUserProfile profile;
    std::string error;
    LocalProfile::ReadNotes notes;
    if (!LocalProfile::ProfileFromJSON(KeyValueStore::GetString(previous_key, ""), profile, &error, &notes)) {
        // Nothing is converted and the current records stay as loaded; the store is
        // still marked, so the same text is not tried at every start.
        Log::Error("Save conversion: the first-generation profile could not be read (" + error +
                   "); nothing was converted");
        MarkConverted();
        return;
    }
    // One odd field or item never costs the rest of the save.
    for (const std::string& line : notes.lines) Log::Warning("Save conversion: " + line);
    const std::vector<std::string>& unreadable = notes.unreadItems;
    // Old counts that cannot be right are brought into range.
    profile.level = std::max(profile.level, 1);
    profile.exp = std::max(profile.exp, 0);
    profile.gold = std::max(profile.gold, 0);
    profile.gem = std::max(profile.gem, 0);
    UserManager* user = UserRecords();
    InventoryManager* inventory = InventoryRecords();
    HeroStats* stats = user ? user->Stats() : nullptr;
    if (!user || !inventory || !stats || !user->Wallet() || !user->Progress()) {
        Log::Error("Save conversion: the player's records are not loaded; nothing was converted");
        return;
    }

    user->Progress()->SetMonsterUnlockedLevel(profile.unlock);
    stats->SetHeroLevel(profile.level);
    stats->SetExpAbsolutely(static_cast<int64_t>(profile.exp));
    user->Wallet()->SetGold(profile.gold);
    user->Wallet()->SetGem(profile.gem);
    stats->SetIsSelectClass(false);
    if (HeroTracking* tracking = user->Tracking()) tracking->SetValue(HeroTracking::TK_LEVEL, stats->HeroLevel(), true);

    ItemCreator* creator = ItemCreator::Get();
    if (creator) {
        const GameInventory& inv = profile.heroInventory;
        // An item without a definition cannot go into the bag (nothing in the current
        // game can show or use it); its old text is kept aside instead.
        std::vector<std::string> undefined;
        auto convert = [&](const ItemEquipmentData& old, bool locked) {
            auto equipment = creator->GetItem<Equipment>();
            if (!ConvertEquipment(old, *equipment)) {
                creator->AddItemToPool(std::unique_ptr<Item>(equipment.release()));
                Log::Warning("Save conversion: item template " + std::to_string(old.templateId) +
                             " has no current definition; the item is kept aside under " + undefined_key);
                undefined.push_back(old.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
                return;
            }
            Equipment* raw = equipment.get();
            if (AddToInventory(*inventory, creator, equipment) && locked) raw->SetIsLocked(true);
        };
        for (const auto* slot : {&inv.amulet, &inv.leftRing, &inv.rightRing, &inv.head, &inv.armor, &inv.shield,
                                 &inv.weapon, &inv.charm}) {
            if (!ItemEquipmentData::isNull(*slot)) convert(**slot, true);
        }
        for (const auto& old : inv.equipItems) convert(old, false);
        KeepAside(undefined_key, undefined);

        // The stones follow the profile's own level, even where the hero's stayed.
        const int level = profile.level;
        auto* items = Datas::TryGetDict<ItemDataDictionary>();
        for (const auto& misc : inv.miscItems) {
            const MaterialRow* row = MaterialRowFor(misc.templateId);
            if (!row) continue;  // not a first-generation material
            if (row->rarity == 0) {
                PropData* data = items ? dynamic_cast<PropData*>(items->GetItemData(kOldMaterialProp)) : nullptr;
                if (!data) {
                    // Only data that lacks the definitions the conversion names (the
                    // shipped data holds them all) gets here.
                    Log::Error("Save conversion: the data holds no prop " + std::to_string(kOldMaterialProp) +
                               "; material " + std::to_string(misc.templateId) + " is not converted");
                    continue;
                }
                auto prop = creator->GetItem<Prop>();
                prop->SetData(data);
                prop->SetQuantity(CarriedQuantity(*row, misc.quantity));
                AddToInventory(*inventory, creator, prop);
                continue;
            }
            StoneData* data = StoneFor(level, row->rarity);
            if (!data) {
                Log::Error("Save conversion: the data holds no stone for level " + std::to_string(level) +
                           " and rarity " + std::to_string(row->rarity) + "; material " +
                           std::to_string(misc.templateId) + " is not converted");
                continue;
            }
            const int quantity = CarriedQuantity(*row, misc.quantity);
            if (row->add) {
                AddStones(*inventory, creator, data, quantity);
                continue;
            }
            auto stone = creator->GetItem<Stone>();
            stone->SetData(data);
            stone->SetQuantity(quantity);
            AddToInventory(*inventory, creator, stone);
        }
    } else {
        Log::Error("Save conversion: no item creator; the items were not converted");
    }

    if (!unreadable.empty())
        Log::Warning("Save conversion: " + std::to_string(unreadable.size()) +
                     " unreadable part(s) of the profile are kept aside under " + unreadable_key);
    KeepAside(unreadable_key, unreadable);

    GlobalSettings settings;
    settings.Init();
    if (GlobalInfo* global = user->MutableGlobal()) {
        global->SetEnableMusic(settings.IsMusicOn());
        global->SetEnableSound(settings.IsSfxOn());
        global->SetShowAds(settings.IsShowAds());
    }

    // The converted records reach storage before the marker does, so a stop between
    // the two never leaves a "converted" store without the converted data.
    if (Managers* managers = GameSystem::Manager()) {
        managers->SaveData();
    } else {
        user->Save();
        inventory->Save();
    }
    MarkConverted();
}

void DataConversion1v4_2v0::KeepAside(const std::string& key, const std::vector<std::string>& texts) {
    if (texts.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    const std::string held = KeyValueStore::GetString(key, "");
    if (!held.empty()) {
        auto parsed = Json::Parse(held);
        if (parsed && parsed->is_array()) list = std::move(*parsed);
        else list.push_back(held);  // whatever was there stays, as the first element
    }
    for (const std::string& text : texts) list.push_back(text);
    KeyValueStore::SetString(key, Json::Dump(list));
}

void DataConversion1v4_2v0::MarkConverted() {
    KeyValueStore::SetString(version_key, "2.0.0");
    KeyValueStore::SetInt(version_value, version_value_match);
    if (!KeyValueStore::Save()) Log::Error("Save conversion: the version keys could not be written");
}
