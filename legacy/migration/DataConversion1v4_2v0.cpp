#include "legacy/migration/DataConversion1v4_2v0.h"

#include <memory>
#include <optional>
#include <vector>

#include "core/data/Datas.h"
#include "core/managers/ManagerId.h"
#include "core/managers/Managers.h"
#include "core/records/GlobalSettings.h"
#include "model/records/UserManager.h"
#include "core/systems/GameSystem.h"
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

// Properties whose definition is missing are left out: every rolled property of the
// current game names one.
std::vector<ItemPropertyValue> ConvertProperties(const std::vector<ItemPropertyValue_Old>& old, int templateId) {
    std::vector<ItemPropertyValue> out;
    auto* dict = Datas::TryGetDict<ItemPropertyDictionary>();
    for (const auto& p : old) {
        const ItemProperty* property = dict ? dict->Get(p.propertyId) : nullptr;
        if (!property) {
            Log::Warning("Save conversion: item " + std::to_string(templateId) + " has property " +
                         std::to_string(p.propertyId) + " without a definition; it is dropped");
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

// A stone of one rarity, its quantity set (add false) or added with the cap.
std::unique_ptr<Stone> MakeStone(ItemCreator& creator, int level, int rarity, int quantity, bool add) {
    const int id = DataConversion1v4_2v0::GetStoneId(level, rarity);
    auto* items = Datas::TryGetDict<ItemDataDictionary>();
    StoneData* data = items ? dynamic_cast<StoneData*>(items->GetItemData(id)) : nullptr;
    if (!data) {
        Log::Warning("Save conversion: no stone definition " + std::to_string(id) + "; the material is dropped");
        return nullptr;
    }
    auto stone = creator.GetItem<Stone>();
    stone->SetData(data);
    if (add) stone->AddQuantity(quantity);
    else stone->SetQuantity(quantity);
    return stone;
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
    auto* items = Datas::TryGetDict<ItemDataDictionary>();
    EquipmentData* data = items ? dynamic_cast<EquipmentData*>(items->GetItemData(oldE.templateId)) : nullptr;
    newE.SetData(data);
    Log::Error(std::string(data ? "True" : "False") + " " + std::to_string(oldE.templateId));
    newE.SetLevel(oldE.ilevel);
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
    if (!LocalProfile::ProfileFromJSON(KeyValueStore::GetString(previous_key, ""), profile, &error)) {
        // Left for a later start (or a fixed text); the current records stay as loaded.
        Log::Error("Save conversion: the first-generation profile could not be read (" + error +
                   "); nothing was converted");
        return;
    }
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
        // An item without a definition is not carried over: nothing in the current
        // game can show or use it.
        auto convert = [&](const ItemEquipmentData& old, bool locked) {
            auto equipment = creator->GetItem<Equipment>();
            if (!ConvertEquipment(old, *equipment)) {
                creator->AddItemToPool(std::unique_ptr<Item>(equipment.release()));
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

        const int level = profile.level;
        for (const auto& misc : inv.miscItems) {
            const int id = misc.templateId;
            const int q = misc.quantity;
            if (id == 1029) {
                auto* items = Datas::TryGetDict<ItemDataDictionary>();
                PropData* data = items ? dynamic_cast<PropData*>(items->GetItemData(2001)) : nullptr;
                if (!data) {
                    Log::Warning("Save conversion: no prop definition 2001; the material is dropped");
                    continue;
                }
                auto prop = creator->GetItem<Prop>();
                prop->SetData(data);
                prop->SetQuantity(q);
                AddToInventory(*inventory, creator, prop);
                continue;
            }
            std::unique_ptr<Stone> stone;
            if (id >= 1001 && id <= 1005) stone = MakeStone(*creator, level, 1, q, false);
            else if (id >= 1006 && id <= 1010) stone = MakeStone(*creator, level, 2, q, false);
            else if (id >= 1011 && id <= 1014) stone = MakeStone(*creator, level, 3, 3 * q, true);
            else if (id >= 1015 && id <= 1018) stone = MakeStone(*creator, level, 2, q, false);
            else if (id >= 1019 && id <= 1024) stone = MakeStone(*creator, level, 3, q, true);
            else if (id >= 1025 && id <= 1028) stone = MakeStone(*creator, level, 3, 2 * q, true);
            if (stone) AddToInventory(*inventory, creator, stone);
        }
    } else {
        Log::Error("Save conversion: no item creator; the items were not converted");
    }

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
    KeyValueStore::SetString(version_key, "2.0.0");
    KeyValueStore::SetInt(version_value, version_value_match);
    KeyValueStore::Save();
}
