/*
 * Loads the reward tables from JSON, finds chests by id and checks the loaded values. ReadData
 * picks the table by file name and fills treasures_, generator_ or special_; the checks registered
 * by AddChecks look at those same members when they run, so the files have to be read before that.
 * SpecialChest copies special_ into a component on this table's game object, and a later read of
 * the special chest file is copied into that component again. CheckChest serves both the monster
 * chests and the three special chests.
 */
#include "legacy/model/RewardDatabase.h"

#include <algorithm>

#include "core/data/DataChecks.h"
#include "core/data/Datas.h"
#include "legacy/model/ItemDatabase.h"
#include "legacy/model/LegacyDataRead.h"
#include "platform/scene/GameObject.h"

using LegacyData::RowLabel;

// Linear search, first match wins. The pointer goes into the treasures vector, so it is not valid
// after the treasure file is read again.
const TreasureChestData_Old* MonsterChestDatabase::GetTreasureChest(int id) const {
    for (const auto& t : treasures)
        if (t.treasureId == id) return &t;
    return nullptr;
}

SpecialChestDatabase* RewardDatabase::SpecialChest() {
    // The cached component is returned as it is, without Apply, so changes made during play are
    // kept.
    if (SpecialChestDatabase* chest = specialChest_.get()) return chest;
    GameObject* object = gameObject();
    if (!object) return nullptr;
    SpecialChestDatabase* chest = object->GetComponent<SpecialChestDatabase>();
    if (!chest) {
        chest = object->AddComponent<SpecialChestDatabase>();
        // Counting down starts when a gem chest is opened.
        chest->SetEnabled(false);
    }
    // Runs for a component that was already on the object as well as for a new one, so both start
    // from the values in the file.
    chest->Apply(special_);
    specialChest_ = chest;
    return chest;
}

namespace {

// The drop list of one chest: weights not negative, ranges in order, every item a
// template.
DataError CheckChest(const std::string& file, const std::string& row, const std::string& where,
                     const TreasureChestData_Old& chest, const ItemDatabase* items) {
    // GetRandomItem counts a negative weight as 0, so at run time such an entry would just never
    // drop; here it is reported instead.
    if (chest.noDropPoint < 0) return DataError::Make(file, row, where + "noDropPoint", "must not be negative");
    if (chest.minGold > chest.maxGold) return DataError::Make(file, row, where + "minGold", "is above maxGold");
    for (std::size_t i = 0; i < chest.itemchances.size(); ++i) {
        const TreasureItemChance& e = chest.itemchances[i];
        const std::string field = where + "itemchances[" + std::to_string(i) + "]";
        // With no item database every entry is rejected, while a chest with an empty drop list
        // still passes.
        if (!items || !items->templateDatabase().GetTemplate(e.itemId))
            return DataError::Make(file, row, field + ".itemId", "names no item template");
        if (e.chance < 0) return DataError::Make(file, row, field + ".chance", "must not be negative");
        if (e.minLevel > e.maxLevel) return DataError::Make(file, row, field + ".minLevel", "is above maxLevel");
        // A minimum of at least 1 that is not above the maximum also keeps the maximum at 1 or
        // more, so a drop never has quantity 0.
        if (e.minQuantity > e.maxQuantity || e.minQuantity < 1)
            return DataError::Make(file, row, field + ".minQuantity", "must be at least 1 and not above maxQuantity");
    }
    return {};
}

}  // namespace

bool RewardDatabase::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    if (file == kTreasureFile) {
        // Rows are read into a local list first, so a failed read leaves the current treasures in
        // place. Only a complete read clears and replaces them.
        std::vector<std::unique_ptr<TreasureChestData_Old>> rows;
        if (!ReadDataRows(doc, file, rows, error, "treasureId")) return false;
        treasures_.treasures.clear();
        for (auto& row : rows) treasures_.treasures.push_back(std::move(*row));
        return true;
    }
    if (file == kGeneratorFile) return LegacyData::ReadObject(doc, file, generator_, error);
    if (file == kSpecialChestFile) {
        if (!LegacyData::ReadObject(doc, file, special_, error)) return false;
        // Only a component that is already cached is refreshed; none is made here. Apply also sets
        // currentSoul and currentTime back to the file's values.
        if (SpecialChestDatabase* chest = specialChest_.get()) chest->Apply(special_);
        return true;
    }
    error = DataError::Make(file, {}, {}, "is not a file of the first-generation reward database");
    return false;
}

void RewardDatabase::AddChecks(DataChecks& checks) const {
    // The lambdas capture this, so the database must outlive the registered checks. An empty
    // DataError means passed, and each check stops at its first error.
    checks.Add("first-generation treasure chests", [this] {
        const auto& chests = treasures_.treasures;
        if (auto e = LegacyData::CheckUniqueIds(
                kTreasureFile, chests, [](const auto& c) { return c.treasureId; }, "treasureId"))
            return e;
        // Looked up when the check runs, not when it is added, so the item tables may be loaded in
        // between.
        const ItemDatabase* items = Datas::TryGetDict<ItemDatabase>();
        for (std::size_t i = 0; i < chests.size(); ++i)
            if (auto e = CheckChest(kTreasureFile, RowLabel(i, chests[i].treasureId), {}, chests[i], items)) return e;
        return DataError{};
    });
    checks.Add("first-generation item generator", [this] {
        const ItemDatabase* items = Datas::TryGetDict<ItemDatabase>();
        for (std::size_t i = 0; i < generator_.statForceValues.size(); ++i)
            if (!items || !items->statDatabase().GetStat(generator_.statForceValues[i].itemStatId))
                return DataError::Make(kGeneratorFile, {}, "statForceValues[" + std::to_string(i) + "].itemStatId",
                                       "names no stat of " + std::string(ItemDatabase::kStatFile));
        const auto& brackets = generator_.optionCountChances;
        // The last rarity sets the upper limit: if its optionCount is 4, counts 0 to 4 pass.
        // Without an item database or rarities the limit is 0.
        const int maxOptions = items && !items->itemUIDatabase().rarities.empty()
                                   ? items->itemUIDatabase().rarities.back().optionCount
                                   : 0;
        for (std::size_t i = 0; i < brackets.size(); ++i) {
            const std::string field = "optionCountChances[" + std::to_string(i) + "]";
            // Strictly ascending, so duplicates fail too: minILevel values 1, 10, 10 are reported
            // at index 2.
            if (i > 0 && brackets[i].minILevel <= brackets[i - 1].minILevel)
                return DataError::Make(kGeneratorFile, {}, field + ".minILevel", "brackets must ascend");
            for (std::size_t k = 0; k < brackets[i].optionCounts.size(); ++k) {
                const ItemOptionCount& o = brackets[i].optionCounts[k];
                const std::string at = field + ".optionCounts[" + std::to_string(k) + "]";
                if (o.chance < 0) return DataError::Make(kGeneratorFile, {}, at + ".chance", "must not be negative");
                if (o.optionCount < 0 || o.optionCount > maxOptions)
                    return DataError::Make(kGeneratorFile, {}, at + ".optionCount",
                                           "must be within the rarities (0 to " + std::to_string(maxOptions) + ")");
                if (k > 0 && o.optionCount <= brackets[i].optionCounts[k - 1].optionCount)
                    return DataError::Make(kGeneratorFile, {}, at + ".optionCount", "option counts must ascend");
            }
        }
        return DataError{};
    });
    checks.Add("first-generation special chests", [this] {
        const ItemDatabase* items = Datas::TryGetDict<ItemDatabase>();
        const auto& s = special_;
        // The soul counters divide by maxSoulPerChest, and its product with maxSoulChest is the
        // cap on stored souls, so both must be at least 1.
        if (s.maxSoulPerChest < 1) return DataError::Make(kSpecialChestFile, {}, "maxSoulPerChest", "must be positive");
        if (s.maxSoulChest < 1) return DataError::Make(kSpecialChestFile, {}, "maxSoulChest", "must be positive");
        if (s.normalChestPrice < 0 || s.gemChestPrice < 0 || s.gemChestCooldownTime < 0)
            return DataError::Make(kSpecialChestFile, {}, {}, "prices and the cool-down must not be negative");
        // The prefixes end in a dot because CheckChest puts them straight before the field name,
        // giving for example "gemChestData.itemchances[2].chance".
        const std::pair<const char*, const TreasureChestData_Old*> chests[] = {{"normalChestData.", &s.normalChestData},
                                                                               {"soulChestData.", &s.soulChestData},
                                                                               {"gemChestData.", &s.gemChestData}};
        for (const auto& [where, chest] : chests)
            if (auto e = CheckChest(kSpecialChestFile, {}, where, *chest, items)) return e;
        return DataError{};
    });
}
