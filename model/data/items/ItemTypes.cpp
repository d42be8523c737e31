// Rows and checks of the item types, equipment types, grades and rarities.
#include <string>

#include "core/config/GlobalConfiguration.h"
#include "core/data/DataChecks.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "core/data/DataRules.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/items/ItemType.h"
#include "platform/random/Random.h"

void ItemType::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("name", name);
    r.Field("description", description);
}

// The checks capture this and read Datas() when they run, so the dictionary must outlive them and
// its rows must be loaded by then. An empty DataError means the check passed.
void ItemTypeDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("item type keys", [this] { return DataRules::CheckRowKeys(File(), Datas()); });
    checks.Add("item type ids follow the item type list", [this]() -> DataError {
        for (std::size_t i = 0; i < Datas().size(); ++i) {
            // The id is compared as an int, so a negative one fails too. This loop tests only the
            // range, not the order of the rows, and an empty list passes it.
            const int id = Datas()[i]->Id();
            if (id < ItemType::EQUIPMENT || id > ItemType::JEWEL)
                return DataError::Make(File(), DataRules::Label(Datas(), i), "id", "is not an item type id (1 to 5)");
        }
        return {};
    });
}

// The upper bound is excluded, so the draw gives 1 to 9, the range the equipment type check
// accepts. A new type needs both places changed.
uint16_t EquipmentTypeEnum::GetRandomizeType() { return static_cast<uint16_t>(Random::Range(1, 10)); }

void EquipmentType::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("name", name);
    r.Field("description", description);
}

void EquipmentTypeDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("equipment type keys", [this] { return DataRules::CheckRowKeys(File(), Datas()); });
    checks.Add("equipment type ids follow the equipment type list", [this]() -> DataError {
        for (std::size_t i = 0; i < Datas().size(); ++i) {
            const int id = Datas()[i]->Id();
            if (id < EquipmentTypeEnum::PRIMARY_WEAPON || id > EquipmentTypeEnum::BOOTS)
                return DataError::Make(File(), DataRules::Label(Datas(), i), "id",
                                       "is not an equipment type id (1 to 9)");
        }
        return {};
    });
}

void ItemGrade::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("gradeValue", gradeValue, DataRanges::GRADE);
    r.Field("gradeBG", gradeBG);
}

// Takes the first row with exactly this value. A value no row has, such as 0, falls back to the
// first row, which the grade check below makes grade 1.
ItemGrade* ItemGradeDictionary::GetGradeWithValue(int value) const {
    for (const auto& g : Datas())
        if (g->gradeValue == value) return g.get();
    return At(0);
}

// Looks for the value one above. With grades 1 to 5, grade 3 gives 4, while grade 5 finds no 6 and
// gets the last row, which is grade 5 again; a result is no proof that a higher grade exists.
ItemGrade* ItemGradeDictionary::GetNextGrade(const ItemGrade& grade) const {
    for (const auto& g : Datas())
        if (g->gradeValue == grade.gradeValue + 1) return g.get();
    return At(Count() - 1);
}

void ItemGradeDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("grade keys", [this] { return DataRules::CheckRowKeys(File(), Datas()); });
    checks.Add("grades ascend from 1 to the maximum grade", [this]() -> DataError {
        const int maxGrade = GlobalConfiguration::Alchemy().MAX_GRADE();
        const auto& rows = Datas();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Row index plus one is the expected value: 1, 2, 4 fails at index 2, which wants 3.
            // This rules out gaps and duplicates and makes the last row the highest grade, which
            // GetNextGrade relies on.
            const int want = static_cast<int>(i) + 1;
            if (rows[i]->gradeValue != want)
                return DataError::Make(File(), DataRules::Label(rows, i), "gradeValue",
                                       "must be " + std::to_string(want) + " (grades ascend from 1 by one)");
        }
        // More rows than the maximum grade are accepted; fewer are not.
        if (static_cast<int>(rows.size()) < maxGrade)
            return DataError::Make(
                File(), {}, {},
                "has " + std::to_string(rows.size()) + " grades; the maximum grade is " + std::to_string(maxGrade));
        return {};
    });
}

void ItemRarity::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("name", name);
    r.Field("description", description);
    r.Field("hexColor", hexColor);
    r.Field("minSeed", minSeed, DataRanges::CHANCE);
    r.Field("maxSeed", maxSeed, DataRanges::CHANCE);
    r.Field("optionCount", optionCount, DataRanges::OPTIONS);
    r.Field("background", background);
    r.Field("backgroundColor", backgroundColor);
}

// Parses backgroundColor, not hexColor; text that FromHex cannot parse gives white rather than an
// error.
Color ItemRarity::BorderColor() const { return Color::FromHex(backgroundColor).value_or(Color::White()); }

// The first row with that count wins. An unmatched count gets the first row, which the check below
// requires to have 0 extra properties.
ItemRarity* ItemRarityDictionary::GetRarityWithOptionCount(int optionCount) const {
    for (const auto& r : Datas())
        if (r->optionCount == optionCount) return r.get();
    return At(0);
}

void ItemRarityDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("rarity keys", [this] { return DataRules::CheckRowKeys(File(), Datas()); });
    checks.Add("rarities cover every option count", [this]() -> DataError {
        const auto& rows = Datas();
        // Must come before the test of rows[0], which an empty list does not have.
        if (rows.empty()) return DataError::Make(File(), {}, {}, "has no rarity");
        if (rows[0]->optionCount != 0)
            return DataError::Make(File(), DataRules::Label(rows, 0), "optionCount",
                                   "the first rarity must have 0 extra properties");
        const int maxOptions = GlobalConfiguration::Alchemy().MAX_OPTION_COUNT();
        // Both ends count: with a maximum of 4, the counts 0, 1, 2, 3 and 4 each need a row.
        // Several rows may share a count.
        for (int n = 0; n <= maxOptions; ++n) {
            bool found = false;
            for (const auto& r : rows) found = found || r->optionCount == n;
            if (!found)
                return DataError::Make(File(), {}, {}, "no rarity has " + std::to_string(n) + " extra properties");
        }
        return {};
    });
}
