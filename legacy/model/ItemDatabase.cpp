/*
 * Fills six item tables from their JSON files, answers lookups in them and registers the checks
 * that tie them together. ReadData picks the table by file name and stores its rows without
 * looking at the other tables, so links between tables are tested only by the checks from
 * AddChecks. Lookups by id hand out pointers into the tables' own vectors, so such a pointer lasts
 * only until its list is read again or changed. The processing helper stands apart from the data:
 * Init or the first request builds it and hands it this database.
 */
#include "legacy/model/ItemDatabase.h"

#include <set>

#include "core/data/DataChecks.h"
#include "core/data/Datas.h"
#include "legacy/model/ItemProcessing.h"
#include "legacy/model/ItemStat.h"
#include "legacy/model/LegacyDataRead.h"
#include "legacy/profile/ItemData_Old.h"
#include "model/data/items/EquipmentData.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemDataDictionary.h"

using LegacyData::RowLabel;

// A repeated id would leave its later rows unreachable here, which the unique-id test in the
// template check rules out.
const ItemTemplate* ItemTemplateDatabase::GetTemplate(int templateId) const {
    for (const auto& t : templates)
        if (t.templateId == templateId) return &t;
    return nullptr;
}

const ItemType_Old* ItemTypeDatabase::GetType(int typeId) const {
    for (const auto& t : types)
        if (t.typeId == typeId) return &t;
    return nullptr;
}

const ItemStatInfo* ItemStatDatabase::GetStat(int id) const {
    for (const auto& s : stats)
        if (s.id == id) return &s;
    return nullptr;
}

void ItemStatDatabase::Reset() {
    using namespace ItemStat;
    // The assignment replaces the whole list, so edited rows are lost and earlier pointers from
    // GetStat become invalid. Each row sets only id, name and format; statPoint stays 0, which the
    // stat check rejects until a positive value is filled in.
    stats = {
        {MAX_DAMAGE_POINT, "Increase max damage", "Maximum Damage +{0}"},
        {MIN_DAMAGE_POINT, "Increase min damage", "Minimum Damage +{0}"},
        {ENHANCED_DAMAGE_PERCENT, "Increase base damage percent", "Increase damage by +{0}%"},
        {ATTACK_RATING_POINT, "Increase attack rating", "Attack Rating +{0}"},
        {ATTACK_RATING_PERCENT, "Increase attack rating percent", "Increase attack rating by +{0}%"},
        {HITPOINT_POINT, "Increase hitpoint", "HP +{0}"},
        {HITPOINT_PERCENT, "Increase hitpoint percent", "Increase hp by +{0}%"},
        {DEFENSE_POINT, "Increase defense", "Defense +{0}"},
        {DEFENSE_PERCENT, "Increase defense percent", "Increase defense by +{0}%"},
        {EVASION_POINT, "Increase evasion", "Evasion +{0}"},
        {EVASION_PERCENT, "Increase evasion percent", "Increase evasion by +{0}%"},
        {CRITICAL_RATE_POINT, "Increase critical rate", "Critical Rate +{0}"},
        {CRITICAL_RATE_PERCENT, "Increase critical rate percent", "Increase critical rate by +{0}%"},
        {ATTACK_SPEED_POINT, "Increase attack speed", "Attack Speed +{0}"},
        {ATTACK_SPEED_PERCENT, "Increase attack speed percent", "Increase attack speed by +{0}%"},
        {DOUBLE_TURN_PERCENT, "Increase chance to double attack", "Double attack + {0}%"},
        {BONUS_EXP_PERCENT, "Increase exp", "Bonus Exp +{0}%"},
        {BONUS_MAGIC_FIND_PERCENT, "Increase magic find", "Chance to get better item +{0}%"},
        {BONUS_GOLD_PERCENT, "Increase gold", "Gold drop +{0}%"},
        {REDUCE_DAMAGE_POINT, "Reduce damage", "Reduce {0} damage from attacker"},
        {THORN_ARMOR, "Reflect damage", "Attacker receives {0} damage reflect"},
        {DAMAGE_REFLECT, "Reflect damage percent", "Reflect {0}% damage to attacker"},
        {BLOCK_DAMAGE_CHANCE, "Increase block damage chance", "{0}% to block an attack"},
        {ATTRIBUTE_ALL, "Increase block effect chance", "{0}% to block an effect"},
        {LIFE_STEAL, "Life steal", "Regain {0}% damage of attack into hp"},
        {HP_RECOVERY_POINT, "Increase hp recovery", "HP Regen +{0}"},
        {HP_RECOVERY_PERCENT, "Increase hp recovery percent", "Recovery {0}% hp each turn."},
    };
}

// Matches the count exactly, not by the nearest step: with option counts 0, 1, 2 and 4, an item
// with 2 extra properties gets the third rarity, while one with 3 matches none and gets the last.
const ItemRarityInfo* ItemUIDatabase::GetRarity(const ItemEquipmentData& item) const {
    // Calling back() on an empty vector is undefined, so the empty list has to leave first.
    if (rarities.empty()) return nullptr;
    for (const auto& r : rarities)
        if (r.optionCount == item.extraOptionCount()) return &r;
    return &rarities.back();
}

const ItemRarityInfo* ItemUIDatabase::GetRarity(const ItemMiscData& item, const ItemTemplateDatabase& templates) const {
    const ItemTemplate* t = templates.GetTemplate(item.templateId);
    return t ? GetRarity(*t) : nullptr;
}

// Here the rarity is picked by position in the list, not by option count, so reordering the
// rarities changes what each template shows. With 5 rarities, index 7 gives the fifth and index -1
// the first.
const ItemRarityInfo* ItemUIDatabase::GetRarity(const ItemTemplate& itemTemplate) const {
    if (rarities.empty()) return nullptr;
    const int i = itemTemplate.baseRarity;
    if (i < 0) return &rarities.front();
    return i >= static_cast<int>(rarities.size()) ? &rarities.back() : &rarities[static_cast<std::size_t>(i)];
}

// Grades count from 1 and the list from 0. With 7 backgrounds, grade 3 reads index 2, grade 0 is
// held at index 0 and grade 9 at index 6. An empty list gives an empty string, as there is no
// index to clamp to.
std::string ItemUIDatabase::GetGradeIcon(int grade) const {
    if (gradeBGs.empty()) return {};
    const int last = static_cast<int>(gradeBGs.size()) - 1;
    const int i = grade - 1 < 0 ? 0 : (grade - 1 > last ? last : grade - 1);
    return gradeBGs[static_cast<std::size_t>(i)];
}

// The quoted keys are the names used in the data file. They are independent of the member names,
// so renaming a member must leave its key alone.
void ItemUIDatabase::Read(DataReader& r) {
    r.Field("rarities", rarities);
    r.Field("gradeBGs", gradeBGs);
}

// A type without an entry gives null, and no check demands an entry for each type, so callers have
// to be ready for it.
const ItemEnhanceRequirement* ItemRequirementDatabase::GetItemEnhanceRequirement(int typeId) const {
    for (const auto& e : enhancedRequirements)
        if (e.typeId == typeId) return &e;
    return nullptr;
}

const ItemUpgradeRequirement* ItemRequirementDatabase::GetItemUpgradeRequirement(int typeId) const {
    for (const auto& u : upgradeRequirements)
        if (u.typeId == typeId) return &u;
    return nullptr;
}

// Only goldCost is copied; the required items of each grade stay as they are. The first entry is
// the source and is never written, so its prices must be right before the call.
void ItemRequirementDatabase::FixPrice() {
    if (upgradeRequirements.empty()) return;
    const auto& first = upgradeRequirements.front().requirements;
    for (std::size_t u = 1; u < upgradeRequirements.size(); ++u) {
        auto& reqs = upgradeRequirements[u].requirements;
        // Index g stands for grade g + 1. The loop stops at the shortest of 7, this list and the
        // first list: if the first has 5 grades and this one 7, grades 6 and 7 keep their own
        // price.
        for (std::size_t g = 0; g < 7 && g < reqs.size() && g < first.size(); ++g) reqs[g].goldCost = first[g].goldCost;
    }
}

void ItemRequirementDatabase::Read(DataReader& r) {
    r.Field("enhancedRequirements", enhancedRequirements);
    r.Field("upgradeRequirements", upgradeRequirements);
}

void ItemShopDatabase::Read(DataReader& r) {
    r.Field("sellItems", sellItems);
    r.Field("discountItems", discountItems);
}

// Constructor and destructor are defined here because the header only forward-declares
// ItemProcessing, and destroying a unique_ptr needs the complete type that this source file
// includes.
ItemDatabase::ItemDatabase() = default;
ItemDatabase::~ItemDatabase() = default;

// A second call replaces the helper and destroys the earlier one, so pointers got from
// itemProcessing before it must not be used afterwards.
void ItemDatabase::Init() {
    processing_ = std::make_unique<ItemProcessing>();
    // The member is already set when this runs, so a call back to itemProcessing from inside it
    // would find the helper instead of starting Init again.
    processing_->Init(*this);
}

// The database keeps ownership; the returned pointer must not be deleted and is valid no longer
// than the database.
ItemProcessing* ItemDatabase::itemProcessing() {
    if (!processing_) Init();
    return processing_.get();
}

namespace {

// A list file read straight into a vector of plain rows.
template <class T>
bool ReadPlainRows(const nlohmann::json& doc, const std::string& file, const char* idKey, std::vector<T>& out,
                   DataError& error) {
    // Rows are first gathered in a local list, so a failed read returns with the old table still
    // whole.
    std::vector<std::unique_ptr<T>> rows;
    if (!ReadDataRows(doc, file, rows, error, idKey)) return false;
    // Clearing makes a repeated read replace the table rather than append to it and double each
    // id.
    out.clear();
    // Moves the row values out of their separate allocations into the table, in file order, which
    // the first-match lookups depend on.
    for (auto& row : rows) out.push_back(std::move(*row));
    return true;
}

}  // namespace

// The files can be read in any order, because no branch looks up anything in another table. A name
// that matches none of the six fails with an error and changes nothing, so a new file needs a
// branch here as well as an entry in DataFiles.
bool ItemDatabase::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    if (file == kTemplateFile) return ReadPlainRows(doc, file, "templateId", template_.templates, error);
    if (file == kTypeFile) return ReadPlainRows(doc, file, "typeId", type_.types, error);
    if (file == kStatFile) return ReadPlainRows(doc, file, "id", stat_.stats, error);
    if (file == kUIFile) return LegacyData::ReadObject(doc, file, itemUI_, error);
    if (file == kShopFile) return LegacyData::ReadObject(doc, file, itemShop_, error);
    if (file == kRequirementFile) return LegacyData::ReadObject(doc, file, itemRequirement_, error);
    error = DataError::Make(file, {}, {}, "is not a file of the first-generation item database");
    return false;
}

// Each lambda captures this and looks at the tables when it runs, so the database must still exist
// and have its files read by then. A check returns its first fault and stops; an empty DataError
// means that it passed.
void ItemDatabase::AddChecks(DataChecks& checks) const {
    checks.Add("first-generation item types", [this] {
        const auto& types = type_.types;
        // Uniqueness is tested first, since GetType below sees only the first row with an id.
        if (auto e = LegacyData::CheckUniqueIds(
                kTypeFile, types, [](const auto& t) { return t.typeId; }, "typeId"))
            return e;
        // The inventory's slots rely on the equipment types 1 to 7.
        for (int id = 1; id <= 7; ++id) {
            const ItemType_Old* t = type_.GetType(id);
            if (!t || t->stackable)
                return DataError::Make(kTypeFile, {}, {},
                                       "needs the equipment type " + std::to_string(id) + ", not stackable");
        }
        return DataError{};
    });
    checks.Add("first-generation item stats", [this] {
        const auto& stats = stat_.stats;
        if (auto e = LegacyData::CheckUniqueIds(
                kStatFile, stats, [](const auto& s) { return s.id; }, "id"))
            return e;
        for (std::size_t i = 0; i < stats.size(); ++i) {
            const ItemStatInfo& s = stats[i];
            if (s.id < 0 || s.id >= ItemStat::COUNT)
                return DataError::Make(kStatFile, RowLabel(i, s.id), "id", "is not a stat id (0 to 37)");
            // GetStatAmountByValue divides by statPoint. The negated comparison also catches NaN,
            // which a test for <= 0 would let through.
            if (!(s.statPoint > 0))
                return DataError::Make(kStatFile, RowLabel(i, s.id), "statPoint", "must be positive");
            // Order matters because minValue takes the first bracket's min and maxValue the last
            // one's max. Brackets 1-5 and 6-10 pass, 1-5 and 5-10 fail because they share 5, and a
            // gap as in 1-5 and 8-10 is allowed.
            for (std::size_t b = 0; b < s.statValues.size(); ++b) {
                const auto& v = s.statValues[b];
                const std::string field = "statValues[" + std::to_string(b) + "]";
                if (v.min > v.max) return DataError::Make(kStatFile, RowLabel(i, s.id), field, "min is above max");
                if (b > 0 && v.min <= s.statValues[b - 1].max)
                    return DataError::Make(kStatFile, RowLabel(i, s.id), field,
                                           "brackets must ascend without overlapping");
            }
        }
        return DataError{};
    });
    // An item without extra properties needs a match of its own, hence the leading 0. Strictly
    // ascending counts also rule out duplicates, so at most one rarity can match an item's count,
    // and the last one is the highest, which GetRarity uses as its fallback.
    checks.Add("first-generation rarities", [this] {
        const auto& r = itemUI_.rarities;
        if (r.empty()) return DataError::Make(kUIFile, {}, "rarities", "holds no rarity");
        if (r.front().optionCount != 0)
            return DataError::Make(kUIFile, {}, "rarities[0].optionCount", "the first rarity has 0 extra properties");
        for (std::size_t i = 1; i < r.size(); ++i)
            if (r[i].optionCount <= r[i - 1].optionCount)
                return DataError::Make(kUIFile, {}, "rarities[" + std::to_string(i) + "].optionCount",
                                       "option counts must ascend");
        return DataError{};
    });
    checks.Add("first-generation item templates", [this] {
        const auto& list = template_.templates;
        if (auto e = LegacyData::CheckUniqueIds(
                kTemplateFile, list, [](const auto& t) { return t.templateId; }, "templateId"))
            return e;
        // May be null. Stackable templates can still pass then, but the first template of a
        // non-stackable type fails below for lack of an equipment definition.
        const auto* current = Datas::TryGetDict<ItemDataDictionary>();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ItemTemplate& t = list[i];
            const std::string label = RowLabel(i, t.templateId);
            const ItemType_Old* type = type_.GetType(t.typeId);
            // Has to come before the stackable test further down, which dereferences type.
            if (!type) return DataError::Make(kTemplateFile, label, "typeId", "names no item type");
            if (t.maxQuantity < 1) return DataError::Make(kTemplateFile, label, "maxQuantity", "must be at least 1");
            // GetRarity would clamp a bad index without a word, so a wrong value has to be caught
            // here.
            if (t.baseRarity < 0 || t.baseRarity >= static_cast<int>(itemUI_.rarities.size()))
                return DataError::Make(kTemplateFile, label, "baseRarity", "is not a rarity index");
            for (std::size_t s = 0; s < t.baseStats.size(); ++s) {
                const TemplateStat& ts = t.baseStats[s];
                const std::string field = "baseStats[" + std::to_string(s) + "]";
                if (!stat_.GetStat(ts.statId))
                    return DataError::Make(kTemplateFile, label, field + ".statId", "names no stat");
                // The range at the base and the growth per level are compared separately; either
                // one being reversed fails the template.
                if (ts.min > ts.max || ts.minPerLevel > ts.maxPerLevel)
                    return DataError::Make(kTemplateFile, label, field, "the minimum is above the maximum");
            }
            // Materials end here: they need neither a current equipment definition nor base stats.
            if (type->stackable) continue;
            // Converted saves carry the template id over as the equipment id.
            const EquipmentData* eq = current ? current->GetEquipmentData(t.templateId) : nullptr;
            if (!eq)
                return DataError::Make(kTemplateFile, label, "templateId", "names no current equipment definition");
            const EquipmentType* eqType = eq->GetEquipmentType();
            // A definition without a type fails too and is reported as type 0.
            if (!eqType || eqType->Id() != t.typeId)
                return DataError::Make(
                    kTemplateFile, label, "typeId",
                    "differs from the current equipment's type " + std::to_string(eqType ? eqType->Id() : 0));
            if (t.baseStats.empty())
                return DataError::Make(kTemplateFile, label, "baseStats", "equipment needs a base stat");
        }
        return DataError{};
    });
    checks.Add("first-generation shop", [this] {
        // Both lists obey the same rules. Their addresses tell them apart, so that the message can
        // name the right one.
        for (const auto* list : {&itemShop_.sellItems, &itemShop_.discountItems}) {
            const char* name = list == &itemShop_.sellItems ? "sellItems" : "discountItems";
            for (std::size_t i = 0; i < list->size(); ++i) {
                const SellableItemInfo& s = (*list)[i];
                const std::string field = std::string(name) + "[" + std::to_string(i) + "]";
                if (!template_.GetTemplate(s.itemId))
                    return DataError::Make(kShopFile, {}, field + ".itemId", "names no item template");
                if (s.quantity < 1) return DataError::Make(kShopFile, {}, field + ".quantity", "must be at least 1");
                // A percentage with both ends allowed: 0 and 100 pass, 101 fails.
                if (s.discountRate < 0 || s.discountRate > 100)
                    return DataError::Make(kShopFile, {}, field + ".discountRate", "must be 0 to 100");
            }
        }
        return DataError{};
    });
    checks.Add("first-generation forge requirements", [this] {
        const auto& reqs = itemRequirement_;
        for (std::size_t i = 0; i < reqs.enhancedRequirements.size(); ++i) {
            const auto& e = reqs.enhancedRequirements[i];
            const std::string field = "enhancedRequirements[" + std::to_string(i) + "]";
            if (!type_.GetType(e.typeId))
                return DataError::Make(kRequirementFile, {}, field + ".typeId", "names no item type");
            for (std::size_t k = 0; k < e.requirements.size(); ++k) {
                const ItemTemplate* t = template_.GetTemplate(e.requirements[k].stackableId);
                // Follows the chain from material to template to type. A null at either lookup
                // ends up as a null type, so an unknown template and a non-stackable one share one
                // message.
                const ItemType_Old* type = t ? type_.GetType(t->typeId) : nullptr;
                if (!type || !type->stackable)
                    return DataError::Make(kRequirementFile, {},
                                           field + ".requirements[" + std::to_string(k) + "].stackableId",
                                           "names no stackable item template");
            }
        }
        // Unlike the enhancement materials, items required for an upgrade only need an existing
        // template; equipment is accepted as well as stackable items.
        for (std::size_t i = 0; i < reqs.upgradeRequirements.size(); ++i) {
            const auto& u = reqs.upgradeRequirements[i];
            const std::string field = "upgradeRequirements[" + std::to_string(i) + "]";
            if (!type_.GetType(u.typeId))
                return DataError::Make(kRequirementFile, {}, field + ".typeId", "names no item type");
            for (std::size_t g = 0; g < u.requirements.size(); ++g)
                for (std::size_t k = 0; k < u.requirements[g].requireItems.size(); ++k)
                    if (!template_.GetTemplate(u.requirements[g].requireItems[k].id))
                        return DataError::Make(
                            kRequirementFile, {},
                            field + ".requirements[" + std::to_string(g) + "].requires[" + std::to_string(k) + "].id",
                            "names no item template");
        }
        return DataError{};
    });
}
