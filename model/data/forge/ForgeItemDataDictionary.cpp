/*
 * Loads the stone costs of enhancing equipment from one JSON object and works out what a single
 * attempt on a given item costs. ReadData takes the file in whole or not at all, AddChecks
 * registers the tests that tie its stone ids to the item table and its rows to the level limit,
 * and GetForgeItemRequire combines the loaded numbers with the item's grade, level, rarity and
 * type. Stones are worked out first, and the gold then follows from their amounts and base costs.
 * Without item definitions the stones are still listed, but the gold is 0.
 */
#include "model/data/forge/ForgeItemDataDictionary.h"

#include <nlohmann/json.hpp>

#include "core/config/GlobalConfiguration.h"
#include "core/data/DataChecks.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "core/data/Datas.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemMath.h"
#include "model/items/Equipment.h"
#include "platform/log/Log.h"

void ForgeItemTypeData::ItemRequireByTier::Read(DataReader& r) {
    r.Field("normal", normal);
    r.Field("rare", rare);
    r.Field("veryrare", veryrare);
}

void ForgeItemTypeData::Read(DataReader& r) {
    r.Field("tier_1", tier_1);
    r.Field("tier_2", tier_2);
    r.Field("tier_3", tier_3);
}

// Fractions are kept here; an amount becomes whole only after the tier, grade and rarity parts are
// added in GetForgeItemRequire.
void ForgeItemDataDictionary::StoneRequire::Read(DataReader& r) {
    r.Field("normal", normal, DataRanges::FACTOR);
    r.Field("rare", rare, DataRanges::FACTOR);
    r.Field("veryrare", veryrare, DataRanges::FACTOR);
}

// Fifteen zero rows, for levels 0 to 14, serve until a file brings its own. A zero row asks for no
// stone class, so the cost comes back with isValid false and no error is logged.
ForgeItemDataDictionary::ForgeItemDataDictionary() : stoneRequires(15) {}

const ForgeRequire& ForgeItemDataDictionary::GetForgeItemRequire(const Equipment& eq) {
    fg.Reset();
    const GlobalConfiguration::C_Alchemy& alchemy = GlobalConfiguration::Alchemy();
    const int G = eq.Grade() ? eq.Grade()->GradeValue() : 0;
    const int L = eq.Level();
    const int r = eq.Rarity() ? eq.Rarity()->Id() : 0;
    // Reaching a cap is an ordinary answer and is not logged. The comparisons differ: an item at
    // MAX_GRADE gets no cost, while one exactly at MAX_ENHANCE_LEVEL passes this test, so
    // stoneRequires needs a row for that level too.
    if (G >= alchemy.MAX_GRADE() || L > alchemy.MAX_ENHANCE_LEVEL()) return fg;
    // Limits by rarity id, the limit itself included: rarity 1 still gets a cost at level 10 and
    // none at 11.
    if ((r == 1 && L > 10) || (r == 2 && L > 11) || ((r == 3 || r == 4) && L > 13)) return fg;
    // Guards the tier arithmetic and the row index below. An item without a grade arrives here as
    // G 0.
    if (G < 1 || L < 0 || L >= static_cast<int>(stoneRequires.size())) {
        Log::Error("Forge: no cost for grade " + std::to_string(G) + " level " + std::to_string(L));
        return fg;
    }

    const int typeId = eq.TypeId();
    const ForgeItemTypeData* group = nullptr;
    // The three masks share no bit and together cover type ids 1 to 9, so the order of these tests
    // does not matter and only an id outside that range is left without a group.
    if (EquipmentTypeEnum::IsInGroup(typeId, EquipmentTypeEnum::GROUP_ARMOR))
        group = &armor;
    else if (EquipmentTypeEnum::IsInGroup(typeId, EquipmentTypeEnum::GROUP_ACCESSORY))
        group = &accessory;
    else if (EquipmentTypeEnum::IsInGroup(typeId, EquipmentTypeEnum::GROUP_WEAPON))
        group = &weapon;
    if (!group) {
        Log::Error("Forge: equipment type " + std::to_string(typeId) + " is in no forge group");
        return fg;
    }
    // Zero-based tier: grades 1-3 give 0, 4-6 give 1 and 7-9 give 2. It selects the stone ids and
    // also multiplies perTier below.
    const int t = (G - 1) / 3;
    const ForgeItemTypeData::ItemRequireByTier& tier = G <= 3 ? group->tier_1 : t == 1 ? group->tier_2 : group->tier_3;
    const StoneRequire& row = stoneRequires[static_cast<std::size_t>(L)];

    struct StoneClass {
        float base;
        float perTierGrade, perTier, perRarity;
        const std::string* id;
    };
    const StoneClass classes[3] = {
        {row.normal, upgradeNormalStonePerTierGrade, upgradeNormalStonePerTier, upgradeNormalStonePerRarity,
         &tier.normal},
        {row.rare, upgradeRareStonePerTierGrade, upgradeRareStonePerTier, upgradeRareStonePerRarity, &tier.rare},
        {row.veryrare, upgradeVeryrareStonePerTierGrade, upgradeVeryrareStonePerTier, upgradeVeryrareStonePerRarity,
         &tier.veryrare},
    };
    int next = 0;
    for (const StoneClass& c : classes) {
        if (c.base <= 0) continue;
        fg.isValid = true;
        // Rarity 1 is the baseline and adds nothing. Take grade 5 (t 1), rarity 3, base 2, perTier
        // 1, perTierGrade 0.5 and perRarity 0.5: the rarity part is 0.5 x 2 = 1, the tier part 1 +
        // 0.5 x 1 = 1.5, and the sum 4.5 goes to FloorToInt.
        const float rarityPart = c.perRarity * static_cast<float>(r - 1);
        const float tierPart = static_cast<float>(t) * c.perTier + c.perTierGrade * static_cast<float>((G - 1) % 3);
        ForgeItemRequire& line = fg.itemRequires[static_cast<std::size_t>(next++)];
        line.id = *c.id;
        line.amount = ItemMath::FloorToInt(rarityPart + tierPart + c.base);
        line.isValid = true;
    }

    const auto* items = Datas::TryGetDict<ItemDataDictionary>();
    // Summed in 64 bits and brought back to int at the end. Four stones of base cost 100 add 4 x
    // 100 x 5 = 2000; a stone id without a definition adds nothing.
    long long gold = 0;
    for (int i = 0; i < next; ++i) {
        const ForgeItemRequire& line = fg.itemRequires[static_cast<std::size_t>(i)];
        if (const ItemData* def = items ? items->GetItemData(line.id) : nullptr)
            gold += static_cast<long long>(line.amount) * def->BaseCost() * 5;
    }
    fg.gold = ItemMath::Saturate(static_cast<double>(gold));
    return fg;
}

bool ForgeItemDataDictionary::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    if (!doc.is_object()) {
        error = DataError::Make(file, {}, {}, "must be an object");
        return false;
    }
    ForgeItemTypeData a, b, w;
    std::vector<StoneRequire> rows;
    // Three values per stone class in the order normal, rare, veryrare, each as per tier grade,
    // per tier, per rarity. The assignments at the end rely on the same indexes.
    float c[9] = {};
    DataReader r(doc, file, {}, error);
    r.Field("armor", a);
    r.Field("accessory", b);
    r.Field("weapon", w);
    r.Field("stoneRequires", rows);
    r.Field("upgradeNormalStonePerTierGrade", c[0], DataRanges::FACTOR);
    r.Field("upgradeNormalStonePerTier", c[1], DataRanges::FACTOR);
    r.Field("upgradeNormalStonePerRarity", c[2], DataRanges::FACTOR);
    r.Field("upgradeRareStonePerTierGrade", c[3], DataRanges::FACTOR);
    r.Field("upgradeRareStonePerTier", c[4], DataRanges::FACTOR);
    r.Field("upgradeRareStonePerRarity", c[5], DataRanges::FACTOR);
    r.Field("upgradeVeryrareStonePerTierGrade", c[6], DataRanges::FACTOR);
    r.Field("upgradeVeryrareStonePerTier", c[7], DataRanges::FACTOR);
    r.Field("upgradeVeryrareStonePerRarity", c[8], DataRanges::FACTOR);
    // Everything above went into locals, so a file with an error leaves the values in use
    // untouched.
    if (error.HasError()) return false;
    armor = a;
    accessory = b;
    weapon = w;
    // Without this key the rows already held stay, instead of being replaced by an empty list that
    // has no cost for any level.
    if (r.Has("stoneRequires")) stoneRequires = std::move(rows);
    upgradeNormalStonePerTierGrade = c[0];
    upgradeNormalStonePerTier = c[1];
    upgradeNormalStonePerRarity = c[2];
    upgradeRareStonePerTierGrade = c[3];
    upgradeRareStonePerTier = c[4];
    upgradeRareStonePerRarity = c[5];
    upgradeVeryrareStonePerTierGrade = c[6];
    upgradeVeryrareStonePerTier = c[7];
    upgradeVeryrareStonePerRarity = c[8];
    return true;
}

void ForgeItemDataDictionary::AddChecks(DataChecks& checks) const {
    // Checks all 27 ids (three groups, three tiers, three classes), also those of a class whose
    // base amounts are 0. A missing item table fails at the first id.
    checks.Add("forge stones name stone definitions", [this]() -> DataError {
        const auto* items = Datas::TryGetDict<ItemDataDictionary>();
        const std::pair<const char*, const ForgeItemTypeData*> groups[] = {
            {"armor", &armor}, {"accessory", &accessory}, {"weapon", &weapon}};
        for (const auto& [name, group] : groups) {
            const std::pair<const char*, const ForgeItemTypeData::ItemRequireByTier*> tiers[] = {
                {"tier_1", &group->tier_1}, {"tier_2", &group->tier_2}, {"tier_3", &group->tier_3}};
            for (const auto& [tierName, tier] : tiers) {
                const std::pair<const char*, const std::string*> ids[] = {
                    {"normal", &tier->normal}, {"rare", &tier->rare}, {"veryrare", &tier->veryrare}};
                for (const auto& [cls, id] : ids)
                    if (!items || !items->GetStoneData(*id))
                        return DataError::Make(FILE, {}, std::string(name) + "." + tierName + "." + cls,
                                               "names no stone \"" + *id + "\"");
            }
        }
        return {};
    });
    // Levels count from 0, so a top level of 14 needs 15 rows.
    checks.Add("forge stone requirements cover every enhance level", [this]() -> DataError {
        const int top = GlobalConfiguration::Alchemy().MAX_ENHANCE_LEVEL();
        if (static_cast<int>(stoneRequires.size()) <= top)
            return DataError::Make(FILE, {}, "stoneRequires",
                                   "needs a row for every level 0.." + std::to_string(top) + ", has " +
                                       std::to_string(stoneRequires.size()));
        return {};
    });
}
