/*
 * Loads treasure chests, rolls their contents and checks that their data fit the other tables. A
 * roll lays the no-drop weight and the four entry lists end to end and picks the entry where a
 * random number lands; landing on a nested chest starts a new roll in that chest. The total and
 * the walk must therefore cover the same lists. The checks confirm that entries name existing
 * chests and fitting items, that nesting never loops, that option counts and equipment levels suit
 * their tables, and that monsters name existing chests.
 */
#include "model/data/chests/TreasureChestData.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <type_traits>

#include "core/data/DataChecks.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "core/data/DataRules.h"
#include "core/data/Datas.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

void TreasureChestTreasureChance::Read(DataReader& r) {
    r.Field("treasureId", treasureId);
    r.Field("chance", chance, DataRanges::CHANCE);
}

void TreasureChestItemChance::Read(DataReader& r) {
    r.Field("itemCodeId", itemCodeId);
    r.Field("chance", chance, DataRanges::CHANCE);
}

void TreasureChestStackableItemChance::Read(DataReader& r) {
    // The base call reads the item id and weight; this override adds only what the kind needs on
    // top, as the shard version below does.
    TreasureChestItemChance::Read(r);
    r.Field("quantity", quantity, DataRanges::COUNT);
}

void TreasureChestShardItemChance::Read(DataReader& r) {
    TreasureChestItemChance::Read(r);
    r.Field("minLevel", minLevel, DataRanges::LEVEL);
    r.Field("maxLevel", maxLevel, DataRanges::LEVEL);
}

void TreasureChestData::Read(DataReader& reader) {
    DataUnit::Read(reader);
    reader.Field("imagePlaceHolder", imagePlaceHolder);
    reader.Field("treasureLevel", treasureLevel, DataRanges::LEVEL);
    reader.Field("useHeroLevel", useHeroLevel);
    reader.Field("noDrop", noDrop, DataRanges::CHANCE);
    reader.Field("baseRandomizeItem", baseRandomizeItem, DataRanges::COUNT);
    reader.Field("minTreasureEquiplevel", minTreasureEquiplevel, DataRanges::LEVEL);
    reader.Field("maxTreasureEquipLevel", maxTreasureEquipLevel, DataRanges::LEVEL);
    reader.Field("minOptions", minOptions, DataRanges::OPTIONS);
    reader.Field("maxOptions", maxOptions, DataRanges::OPTIONS);
    // Each of the four lists is kept apart because its entries have a type of their own, and the
    // roll walks them in this same order.
    reader.Field("treasureChances", treasureChances);
    reader.Field("equipmentChances", equipmentChances);
    reader.Field("stackableChances", stackableChances);
    reader.Field("shardChances", shardChances);
}

// Sums the weights that RollAt walks. A new entry list has to be added in both places: missing
// here, rolls could fall short of its entries; missing there, a roll could run past the last one.
int TreasureChestData::GetTotalChance() const {
    // Summed in 64 bits and saturated, so absurd weights cannot wrap.
    long long total = noDrop;
    for (const auto& e : treasureChances) total += e.chance;
    for (const auto& e : equipmentChances) total += e.chance;
    for (const auto& e : stackableChances) total += e.chance;
    for (const auto& e : shardChances) total += e.chance;
    // Two weights of 2000000000 make 4000000000, which comes back as 2147483647.
    return static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
}

const TreasureChestItemChance* TreasureChestData::Roll() const {
    return RollAt(Datas::TryGetDict<TreasureChestDataDictionary>(), 0);
}

const TreasureChestItemChance* TreasureChestData::Roll(const TreasureChestDataDictionary* chests) const {
    return RollAt(chests, 0);
}

// Returns a pointer to an entry owned by the chest that finally gave it, or null for no drop or a
// broken nesting. Nested chest entries themselves are never returned, only followed. The result
// must not be deleted, and it is good only while that chest's lists stay unchanged.
const TreasureChestItemChance* TreasureChestData::RollAt(const TreasureChestDataDictionary* chests, int depth) const {
    const int a = Random::Range(0, GetTotalChance());
    // The running sum is 64 bits wide, so large weights cannot overflow it even where the total
    // was clamped.
    long long sum = 0;
    // With noDrop 500 and nested weights 300 and 200, a roll up to 500 gives nothing, 501 to 800
    // opens the first and 801 to 1000 the second. The outer test keeps a roll of 0 from counting
    // as no drop when noDrop is 0.
    if (noDrop > 0) {
        if (a <= noDrop) return nullptr;
        sum = noDrop;
    }
    for (const auto& e : treasureChances) {
        sum += e.chance;
        if (sum < a) continue;
        // The first chest rolls at depth 0, so at most MAX_NESTING_DEPTH nested chests are opened
        // in a row. This ends the recursion even on data whose chests contain each other.
        if (depth + 1 > MAX_NESTING_DEPTH) {
            Log::Error("Chest " + CodeId() + ": nested chests deeper than " + std::to_string(MAX_NESTING_DEPTH) +
                       " give nothing");
            return nullptr;
        }
        const TreasureChestData* next = chests ? chests->Get(e.treasureId) : nullptr;
        if (!next) {
            Log::Error("Chest " + CodeId() + ": nested chest \"" + e.treasureId + "\" does not exist");
            return nullptr;
        }
        // The nested chest rolls afresh against its own total and its own noDrop, so it can still
        // give nothing.
        return next->RollAt(chests, depth + 1);
    }
    for (const auto& e : equipmentChances) {
        sum += e.chance;
        if (sum >= a) return &e;
    }
    for (const auto& e : stackableChances) {
        sum += e.chance;
        if (sum >= a) return &e;
    }
    for (const auto& e : shardChances) {
        sum += e.chance;
        if (sum >= a) return &e;
    }
    // A chest with noDrop 0 and four empty lists ends up here, as no loop has an entry to return.
    Log::Warning("quite strange here?");
    return nullptr;
}

void TreasureChestDataDictionary::TestLa() {
    // Picks the last 48 rows, or the whole table if it is shorter: with 60 rows it starts at index
    // 12. The size is compared first because the subtraction is unsigned and would wrap for a
    // short table.
    const std::size_t from = datas_.size() > 48 ? datas_.size() - 48 : 0;
    for (std::size_t i = from; i < datas_.size(); ++i) datas_[i]->noDrop = 1000;
}

void TreasureChestDataDictionary::TestLa2() {
    const std::size_t from = datas_.size() > 48 ? datas_.size() - 48 : 0;
    for (std::size_t i = from; i < datas_.size(); ++i) {
        datas_[i]->noDrop = 500;
        // The fourth nested entry is changed only where one exists; shorter lists get just the new
        // noDrop.
        if (datas_[i]->treasureChances.size() >= 4) datas_[i]->treasureChances[3].chance = 300;
    }
}

// Returns the chest that closes a cycle reachable from start, or null. On a hit, path runs from
// start to the repeated chest: A holding B, B holding C and C holding B gives A, B, C, B and
// returns B. Without a cycle, path ends up empty.
const TreasureChestData* TreasureChestDataDictionary::FindCycle(const TreasureChestData& start,
                                                                std::vector<std::string>& path) const {
    // Depth-first walk from start; a chest met again on the current path closes a cycle.
    struct Walk {
        const TreasureChestDataDictionary& dict;
        std::vector<std::string>& path;
        std::set<const TreasureChestData*> done;
        const TreasureChestData* Visit(const TreasureChestData& chest) {
            if (std::find(path.begin(), path.end(), chest.CodeId()) != path.end()) {
                path.push_back(chest.CodeId());
                return &chest;
            }
            // A chest that was fully explored without a hit need not be walked again. This also
            // lets two chests hold the same third one, which is sharing and not a cycle.
            if (done.count(&chest)) return nullptr;
            path.push_back(chest.CodeId());
            for (const auto& e : chest.treasureChances) {
                const TreasureChestData* next = dict.Get(e.treasureId);
                // Ids that name no chest are passed over here; the "chest entries resolve" check
                // reports them.
                if (!next) continue;
                if (const TreasureChestData* hit = Visit(*next)) return hit;
            }
            // Removed once its entries are done, so that path holds only the chests between start
            // and the current one.
            path.pop_back();
            done.insert(&chest);
            return nullptr;
        }
    };
    path.clear();
    Walk walk{*this, path, {}};
    return walk.Visit(start);
}

namespace {

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : " > ") + p;
    return out;
}

// Checks one list of item entries and returns the first fault, or an empty error when there is
// none. The entry type decides at compile time which item definitions fit. Any type other than the
// equipment and stackable ones is held to ShardData, so a new kind of entry needs its own branch.
template <class Entry>
DataError CheckItemEntries(const std::string& file, const std::string& label, const char* list,
                           const std::vector<Entry>& entries, const ItemDataDictionary* items) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const std::string field = std::string(list) + "[" + std::to_string(i) + "]";
        if (e.chance < 0) return DataError::Make(file, label, field + ".chance", "weight must not be negative");
        // Without an item table def stays null, the casts below give null too, and the first entry
        // is reported as not fitting.
        const ItemData* def = items ? items->GetItemData(e.itemCodeId) : nullptr;
        bool fits = false;
        if constexpr (std::is_same_v<Entry, TreasureChestEquipmentItemChance>) {
            fits = dynamic_cast<const EquipmentData*>(def) != nullptr;
        } else if constexpr (std::is_same_v<Entry, TreasureChestStackableItemChance>) {
            fits = dynamic_cast<const StoneData*>(def) || dynamic_cast<const PropData*>(def);
            // Being in an if constexpr branch, this test is compiled only for stackable entries,
            // so the other types need no quantity member.
            if (e.quantity < 1) return DataError::Make(file, label, field + ".quantity", "must be at least 1");
        } else {
            fits = dynamic_cast<const ShardData*>(def) != nullptr;
        }
        if (!fits)
            return DataError::Make(file, label, field + ".itemCodeId",
                                   "names no item definition of this entry's kind \"" + e.itemCodeId + "\"");
    }
    return {};
}

}  // namespace

void TreasureChestDataDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("chest keys", [this] { return DataRules::CheckRowKeys(File(), Datas()); });
    checks.Add("chest entries resolve", [this]() -> DataError {
        const auto* items = ::Datas::TryGetDict<ItemDataDictionary>();
        for (std::size_t i = 0; i < datas_.size(); ++i) {
            const TreasureChestData& c = *datas_[i];
            const std::string label = DataRules::Label(datas_, i);
            for (std::size_t t = 0; t < c.treasureChances.size(); ++t) {
                const std::string field = "treasureChances[" + std::to_string(t) + "]";
                if (c.treasureChances[t].chance < 0)
                    return DataError::Make(File(), label, field + ".chance", "weight must not be negative");
                // RollAt gives nothing for a nested id that does not resolve, so such an id is
                // rejected here.
                if (!Get(c.treasureChances[t].treasureId))
                    return DataError::Make(File(), label, field + ".treasureId",
                                           "names no chest \"" + c.treasureChances[t].treasureId + "\"");
            }
            if (DataError e = CheckItemEntries(File(), label, "equipmentChances", c.equipmentChances, items)) return e;
            if (DataError e = CheckItemEntries(File(), label, "stackableChances", c.stackableChances, items)) return e;
            if (DataError e = CheckItemEntries(File(), label, "shardChances", c.shardChances, items)) return e;
        }
        return {};
    });
    checks.Add("chests form no cycle", [this]() -> DataError {
        std::vector<std::string> path;
        // Each chest serves as a start, since a cycle may be out of reach from the others. The
        // label names the starting row, which may merely lead into the cycle; the joined path
        // shows the loop itself.
        for (std::size_t i = 0; i < datas_.size(); ++i)
            if (FindCycle(*datas_[i], path))
                return DataError::Make(File(), DataRules::Label(datas_, i), "treasureChances",
                                       "nested chests form a cycle: " + Joined(path));
        return {};
    });
    checks.Add("chest option counts and equipment levels", [this]() -> DataError {
        const auto* rarities = ::Datas::TryGetDict<ItemRarityDictionary>();
        const auto* grades = ::Datas::TryGetDict<ItemGradeDictionary>();
        // Starting at -1 means that without any rarities no option count can pass, not even 0.
        int maxOptions = -1;
        if (rarities)
            for (const auto& r : rarities->Datas()) maxOptions = std::max(maxOptions, r->OptionCount());
        // Seven is the most the option-count roll has weights for.
        maxOptions = std::min(maxOptions, 7);
        int maxGrade = 0;
        if (grades)
            for (const auto& g : grades->Datas()) maxGrade = std::max(maxGrade, g->GradeValue());
        for (std::size_t i = 0; i < datas_.size(); ++i) {
            const TreasureChestData& c = *datas_[i];
            const std::string label = DataRules::Label(datas_, i);
            if (c.minOptions < 0 || c.minOptions > maxOptions)
                return DataError::Make(
                    File(), label, "minOptions",
                    "must lie in 0.." + std::to_string(maxOptions) + ", the rarities' option counts");
            if (c.maxOptions < 0 || c.maxOptions > maxOptions)
                return DataError::Make(
                    File(), label, "maxOptions",
                    "must lie in 0.." + std::to_string(maxOptions) + ", the rarities' option counts");
            // The option limits above hold for all chests, but the level limits matter only where
            // the chest's own levels are used and it can give equipment.
            if (c.useHeroLevel || c.equipmentChances.empty()) continue;
            // Item level lv has grade lv div 10 + 1, which must be a grade of the table.
            const int top = maxGrade * 10 - 1;
            if (c.minTreasureEquiplevel < 0 || c.minTreasureEquiplevel > c.maxTreasureEquipLevel)
                return DataError::Make(File(), label, "minTreasureEquiplevel", "must lie in 0..maxTreasureEquipLevel");
            if (c.maxTreasureEquipLevel > top)
                return DataError::Make(File(), label, "maxTreasureEquipLevel",
                                       "must be at most " + std::to_string(top) + " for the grades of the table");
        }
        return {};
    });
    checks.Add("monsters' chests resolve", [this]() -> DataError {
        const auto* monsters = ::Datas::TryGetDict<MonsterDataDictionary>();
        // With no monster table there is nothing to resolve, so the check passes.
        if (!monsters) return {};
        for (std::size_t i = 0; i < monsters->Datas().size(); ++i) {
            const MonsterData& m = *monsters->Datas()[i];
            const std::string label = DataRules::Label(monsters->Datas(), i);
            // Only the normal list must have a chest; the mutation and elite lists may be empty.
            // Faults are reported against the monster file, where the ids are written.
            if (m.NormalTreasures().empty())
                return DataError::Make(monsters->File(), label, "normalTreasures", "needs at least one chest");
            const std::vector<std::string>* lists[] = {&m.normalTreasures, &m.mutationTreasures, &m.eliteTreasures};
            // The names run parallel to lists, so both arrays and the loop's bound of 3 have to
            // change together, or an error would name the wrong field.
            const char* names[] = {"normalTreasures", "mutationTreasures", "eliteTreasures"};
            for (int l = 0; l < 3; ++l)
                for (std::size_t k = 0; k < lists[l]->size(); ++k)
                    if (!Get((*lists[l])[k]))
                        return DataError::Make(monsters->File(), label,
                                               std::string(names[l]) + "[" + std::to_string(k) + "]",
                                               "names no chest \"" + (*lists[l])[k] + "\"");
        }
        return {};
    });
}
