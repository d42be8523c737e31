#include "legacy/migration/DataConversion1v4_2v0.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/managers/ManagerId.h"
#include "core/managers/Managers.h"
#include "core/records/GlobalSettings.h"
#include "core/systems/GameSystem.h"
#include "legacy/migration/OldItemsConversion.h"
#include "legacy/migration/StatEquivalents.h"
#include "legacy/profile/LocalUserProfile.h"
#include "model/data/LevelData.h"
#include "model/data/MonsterDataDictionary.h"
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
#include "model/records/UserManager.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/store/KeyValueStore.h"

namespace {

constexpr const char* kVersionText = "2.0.0";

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

// One line for each field the conversion changes, with both values.
void Changed(const std::string& field, long long from, long long to, const char* why) {
    Log::Warning("Save conversion: " + field + " " + std::to_string(from) + " becomes " + std::to_string(to) + " (" +
                 why + ")");
}

// `value` raised to `low` or lowered to `high`, the change told.
template <class T>
T AtLeast(const std::string& field, T value, T low, const char* why) {
    if (value >= low) return value;
    Changed(field, value, low, why);
    return low;
}
template <class T>
T AtMost(const std::string& field, T value, T high, const char* why) {
    if (value <= high) return value;
    Changed(field, value, high, why);
    return high;
}
template <class T>
T Bounded(const std::string& field, T value, T low, T high, const char* belowWhy, const char* aboveWhy) {
    return AtMost(field, AtLeast(field, value, low, belowWhy), high, aboveWhy);
}

// The most experience a hero at `level` holds: the smallest of the level tables'
// thresholds there (the class is chosen after the conversion).
int64_t MostExperienceAt(int level) {
    auto* tables = Datas::TryGetDict<LevelDataDictionary>();
    if (!tables || tables->Datas().empty()) return 0;
    int64_t most = -1;
    for (const auto& table : tables->Datas()) {
        const int64_t threshold = table->GetNextLevelExp(level);
        most = most < 0 ? threshold : std::min(most, threshold);
    }
    return std::max<int64_t>(most, 0);
}

// The highest monster level of the data (the most the unlock level can reach); none
// without monsters.
int HighestMonsterLevel() {
    auto* monsters = Datas::TryGetDict<MonsterDataDictionary>();
    int highest = 0;
    if (monsters)
        for (const auto& monster : monsters->Datas()) highest = std::max(highest, monster->Level());
    return highest;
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

// The grade of an old grade value: the value brought into the table's range first.
ItemGrade* GradeFor(int oldGrade, int templateId) {
    auto* grades = Datas::TryGetDict<ItemGradeDictionary>();
    if (!grades || grades->Datas().empty()) return nullptr;
    int lowest = grades->Datas().front()->GradeValue(), highest = lowest;
    for (const auto& g : grades->Datas()) {
        lowest = std::min(lowest, g->GradeValue());
        highest = std::max(highest, g->GradeValue());
    }
    const std::string field = "item " + std::to_string(templateId) + ": grade";
    const int value = Bounded(field, oldGrade, lowest, highest, "the lowest grade", "the highest grade");
    ItemGrade* grade = grades->GetGradeWithValue(value);
    if (grade && grade->GradeValue() != value) Changed(field, value, grade->GradeValue(), "no grade of that value");
    return grade;
}

// The rarity of the extra properties kept: more than any rarity stands for gives the
// highest one.
ItemRarity* RarityFor(int extras, int templateId) {
    auto* rarities = Datas::TryGetDict<ItemRarityDictionary>();
    if (!rarities || rarities->Datas().empty()) return nullptr;
    ItemRarity* highest = nullptr;
    for (const auto& r : rarities->Datas()) {
        if (r->OptionCount() == extras) return r.get();
        if (!highest || r->OptionCount() > highest->OptionCount()) highest = r.get();
    }
    if (extras > highest->OptionCount()) {
        Log::Warning("Save conversion: item " + std::to_string(templateId) + ": " + std::to_string(extras) +
                     " extra properties are more than a rarity stands for; the rarity is " + highest->Name() +
                     ", the highest");
        return highest;
    }
    return rarities->GetRarityWithOptionCount(extras);
}

}  // namespace

void DataConversion1v4_2v0::Fault(const std::string& point) {
    if (faultHook) faultHook(point);
}

bool DataConversion1v4_2v0::WasConverted() {
    if (KeyValueStore::HasKey(converted_key)) return true;
    // Stores converted before converted_key was written still hold their version text.
    const std::string version = KeyValueStore::KindOf(version_key) == KeyValueStore::Kind::Text
                                    ? KeyValueStore::GetString(version_key, "")
                                    : std::string();
    return version == kVersionText || version == "2.0.1";
}

bool DataConversion1v4_2v0::IsNeededConversion() {
    if (KeyValueStore::GetString(previous_key, "").empty()) return false;
    const KeyValueStore::Kind kind = KeyValueStore::KindOf(version_value);
    const int version = KeyValueStore::GetInt(version_value, 0);
    if (version >= version_value_match) {
        Log::Info("Save conversion: the store is at version " + std::to_string(version) + "; nothing to convert");
        return false;
    }
    if (WasConverted()) {
        const std::string marker = kind == KeyValueStore::Kind::Missing ? "is missing"
                                   : kind == KeyValueStore::Kind::Int   ? "reads " + std::to_string(version)
                                                                        : "holds no number";
        Log::Warning("Save conversion: " + version_value + " " + marker + ", but this store was converted already (" +
                     converted_key + "); the marker is written again and nothing is converted");
        WriteMarker();
        if (!KeyValueStore::Save()) Log::Error("Save conversion: the marker could not be written again");
        return false;
    }
    Log::Info("Save conversion: a first-generation save waits to be converted (stored version " +
              std::to_string(version) + ")");
    return true;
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
    const std::string id = std::to_string(oldE.templateId);
    if (data)
        Log::Info("Save conversion: item template " + id + " has a current definition");
    else
        Log::Warning("Save conversion: item template " + id + " has no current definition");
    newE.SetLevel(Bounded("item " + id + ": level", oldE.ilevel, 0, GlobalConfiguration::Alchemy().MAX_ENHANCE_LEVEL(),
                          "levels are never negative", "the highest enhance level"));
    newE.SetGrade(GradeFor(oldE.iGrade, oldE.templateId));
    if (oldE.basePs && !oldE.basePs->empty()) newE.BaseProperties() = ConvertProperties(*oldE.basePs, oldE.templateId);
    if (oldE.hasExtraProperty()) newE.ExtraProperties() = ConvertProperties(*oldE.extraPs, oldE.templateId);
    // The rarity of the extras kept, not of those dropped for want of an equivalent.
    newE.SetRarity(RarityFor(static_cast<int>(newE.ExtraProperties().size()), oldE.templateId));
    return data != nullptr;
}

void DataConversion1v4_2v0::DoConvert() {
    if (!IsNeededConversion()) return;
    Log::Info("Save conversion: converting the first-generation save");

    LocalUserProfile profile;
    std::string error;
    LocalProfile::ReadNotes notes;
    if (!LocalProfile::ProfileFromJSON(KeyValueStore::GetString(previous_key, ""), profile, &error, &notes)) {
        // Nothing is converted and the current records stay as loaded; the store is
        // still marked, so the same text is not tried at every start.
        Log::Error("Save conversion: the first-generation profile could not be read (" + error +
                   "); nothing was converted");
        Commit(nullptr, nullptr);
        return;
    }
    UserManager* user = UserRecords();
    InventoryManager* inventory = InventoryRecords();
    HeroStats* stats = user ? user->Stats() : nullptr;
    if (!user || !inventory || !stats || !user->Wallet() || !user->Progress()) {
        Log::Error("Save conversion: the player's records are not loaded; nothing was converted");
        return;
    }
    // One odd field or item never costs the rest of the save.
    for (const std::string& line : notes.lines) Log::Warning("Save conversion: " + line);

    // Old counts that cannot be right are brought into the current game's ranges.
    const int maxLevel = std::max(1, GlobalConfiguration::Hero().MAX_LEVEL());
    const int level = Bounded("level", profile.level, 1, maxLevel, "the lowest level", "the highest level");
    int64_t exp = AtLeast<int64_t>("experience", profile.exp, 0, "experience is never negative");
    if (profile.level > maxLevel)
        exp = AtMost("experience", exp, MostExperienceAt(maxLevel), "the most the highest level holds");
    const int gold = AtLeast("gold", profile.gold, 0, "gold is never negative");
    const int gem = AtLeast("gems", profile.gem, 0, "gems are never negative");
    const int highestMonster = HighestMonsterLevel();
    const int unlock = highestMonster > 0
                           ? AtMost("unlock", profile.unlock, highestMonster, "the highest monster level")
                           : profile.unlock;

    user->Progress()->SetMonsterUnlockedLevel(unlock);
    stats->SetHeroLevel(level);
    stats->SetExpAbsolutely(exp);
    user->Wallet()->SetGold(gold);
    user->Wallet()->SetGem(gem);
    stats->SetIsSelectClass(false);
    if (HeroTracking* tracking = user->Tracking()) tracking->SetValue(HeroTracking::TK_LEVEL, stats->HeroLevel(), true);

    // Before anything is kept aside: reading the older settings may flush the store,
    // and nothing of the conversion may reach the file ahead of its marker.
    GlobalSettings settings;
    settings.Init();
    if (GlobalInfo* global = user->MutableGlobal()) {
        global->SetEnableMusic(settings.IsMusicOn());
        global->SetEnableSound(settings.IsSfxOn());
        global->SetShowAds(settings.IsShowAds());
    }

    if (ItemCreator* creator = ItemCreator::Get()) {
        // The stones follow the profile's own level (brought to 1 at least).
        OldItemsConversion items(*this, *inventory, *creator, std::max(profile.level, 1));
        GameInventory& inv = profile.heroInventory;
        const std::pair<const char*, std::optional<ItemEquipmentData>*> slots[] = {
            {"amulet", &inv.amulet}, {"leftRing", &inv.leftRing}, {"rightRing", &inv.rightRing}, {"head", &inv.head},
            {"armor", &inv.armor},   {"shield", &inv.shield},     {"weapon", &inv.weapon},       {"charm", &inv.charm}};
        for (const auto& [name, slot] : slots) {
            if (!ItemEquipmentData::isNull(*slot)) {
                items.AddEquipment(**slot, true);
            } else if (*slot && (*slot)->templateId != 0) {
                // As the first generation showed it: a slot item without base properties
                // is an empty slot. Its record stays in the profile text.
                Log::Info("Save conversion: the " + std::string(name) + " slot holds item " +
                          std::to_string((*slot)->templateId) + " without base properties; it counts as empty");
            }
        }
        for (const auto& old : inv.equipItems) items.AddEquipment(old, false);
        for (const auto& old : inv.miscItems) items.AddMisc(old);
        KeepAside(undefined_key, items.Undefined());
        Log::Info("Save conversion: " + std::to_string(items.Added()) + " item(s) added to the inventory");
    } else {
        Log::Error("Save conversion: no item creator; the items were not converted");
    }

    if (!notes.unreadItems.empty())
        Log::Warning("Save conversion: " + std::to_string(notes.unreadItems.size()) +
                     " unreadable part(s) of the profile are kept aside under " + unreadable_key);
    KeepAside(unreadable_key, notes.unreadItems);

    Commit(user, inventory);
}

void DataConversion1v4_2v0::KeepAside(const std::string& key, const std::vector<std::string>& texts) {
    if (texts.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    const std::string held = KeyValueStore::GetString(key, "");
    if (!held.empty()) {
        auto parsed = Json::Parse(held);
        if (parsed && parsed->is_array())
            list = std::move(*parsed);
        else
            list.push_back(held);  // whatever was there stays, as the first element
    }
    for (const std::string& text : texts) list.push_back(text);
    KeyValueStore::SetString(key, Json::Dump(list));
}

void DataConversion1v4_2v0::WriteMarker() {
    KeyValueStore::SetString(version_key, kVersionText);
    KeyValueStore::SetInt(version_value, version_value_match);
    KeyValueStore::SetString(converted_key, kVersionText);
}

void DataConversion1v4_2v0::Commit(UserManager* user, InventoryManager* inventory) {
    // The records, the kept-aside lists and the marker reach the file in one
    // transaction: a stop before it leaves the store as it was, to be converted at the
    // next start; after it, the store is converted whole.
    auto marker = [this] {
        Fault("records written");
        WriteMarker();
        Fault("marker written");
    };
    bool saved = false;
    if (Managers* managers = user && inventory ? GameSystem::Manager() : nullptr) {
        saved = managers->SaveData(marker);
    } else {
        if (user) user->Save();
        if (inventory) inventory->Save();
        marker();
        saved = KeyValueStore::Save();
    }
    if (saved)
        Log::Info("Save conversion: the converted save is written");
    else
        Log::Error("Save conversion: the converted save could not be written; the next save retries it");
    Fault("committed");
}
