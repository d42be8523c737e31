/*
 * Turns a property's integer value into text and converts between pool values and stat amounts,
 * with one data row per property. Read fills the row, and the checks registered in AddChecks cover
 * what the other methods rely on, such as a positive divisor. Percent properties keep their value
 * in tenths and are divided by 10 for display alone, so the stored number stays an integer.
 */
#include "model/data/items/ItemProperty.h"

#include <set>

#include "core/data/DataChecks.h"
#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "core/data/DataRules.h"
#include "model/data/items/ItemMath.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "platform/text/TextFormat.h"

void ItemPropertyAffixes::Read(DataReader& r) {
    r.Field("affix", affix);
    r.Field("minValue", minValue, DataRanges::PROPERTY_THRESHOLD);
}

void ItemProperty::Read(DataReader& r) {
    DataUnit::Read(r);
    r.Field("name", name);
    r.Field("description", description);
    r.Field("format", format);
    r.Field("shortFormat", shortFormat);
    r.Field("poolChance", poolChance, DataRanges::CHANCE);
    r.Field("minLevelAppear", minLevelAppear, DataRanges::LEVEL);
    r.Field("propertyCoinValue", propertyCoinValue, DataRanges::FACTOR);
    r.Field("propertyStatValue", propertyStatValue, DataRanges::FACTOR);
    r.Field("isPercentValue", isPercentValue);
    r.Field("isPrefix", isPrefix);
    // A property without affixes must say so with an empty list, which GetAffix answers with an
    // empty string.
    if (!r.Has("affixes")) r.Fail("affixes", "must be given (an empty list when the property has none)");
    r.Field("affixes", affixes);
    r.Field("itemPropertyGen", itemPropertyGen);
}

const std::string& ItemProperty::GetAffix(int value) const {
    // Static because the method returns a reference, which has to outlive the call.
    static const std::string kNone;
    if (affixes.empty()) return kNone;
    // The walk stops at the first threshold not reached, so the entries must be in ascending
    // minValue order. With thresholds 0, 10 and 20, value 15 passes 10, stops before 20 and gives
    // the second affix.
    std::size_t at = 0;
    while (at + 1 < affixes.size() && affixes[at + 1].minValue <= value) ++at;
    return affixes[at].affix;
}

std::string ItemProperty::Fill(const std::string& text, int value) const {
    if (isPercentValue) return Str::Format(text, static_cast<float>(value) / 10.0f);
    return Str::Format(text, value);
}

std::string ItemProperty::GetPropertyDescription(int value) const { return Fill(format, value); }
std::string ItemProperty::GetPropertyShortDescription(int value) const { return Fill(shortFormat, value); }

std::string ItemProperty::FormatValue(int value) const {
    if (isPercentValue) return Str::Format("{0}%", static_cast<float>(value) / 10.0f);
    return std::to_string(value);
}

// With propertyStatValue 2, a pool value of 5 gives 2.5 and rounds to 2, while 7 gives 3.5 and
// rounds to 4. A pool value of 1 gives 0.5 and is raised to 1 before rounding.
int ItemProperty::GetStatAmountByPoolValue(int poolValue) const {
    float amount = static_cast<float>(poolValue) / propertyStatValue;
    if (amount < 1.0f) amount = 1.0f;
    return ItemMath::RoundToInt(amount);
}

// Reverses GetStatAmountByPoolValue only up to rounding: with propertyStatValue 2, pool value 5
// becomes amount 2, which converts back to 4.
int ItemProperty::GetPoolValueWithAmount(int amount) const {
    return ItemMath::RoundToInt(static_cast<float>(amount) * propertyStatValue);
}

// The pool receives non-owning pointers to the dictionary's rows, so they must not be deleted or
// used after those rows are gone.
void ItemPropertyDictionary::FillPoolWithLevel(int level, std::vector<ItemProperty*>& pool) const {
    for (const auto& p : Datas())
        if (p->minLevelAppear <= level) pool.push_back(p.get());
}

// The checks capture this, so the dictionary must still exist when they run.
void ItemPropertyDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("property keys", [this] { return DataRules::CheckRowKeys(File(), Datas()); });
    checks.Add("property ids follow the property list", [this]() -> DataError {
        for (std::size_t i = 0; i < Datas().size(); ++i) {
            const int id = Datas()[i]->Id();
            if (id < 0 || id >= ItemPropertyEnum::COUNT)
                return DataError::Make(
                    File(), DataRules::Label(Datas(), i), "id",
                    "is not a property id (0 to " + std::to_string(ItemPropertyEnum::COUNT - 1) + ")");
        }
        return {};
    });
    checks.Add("property stat values are positive", [this]() -> DataError {
        for (std::size_t i = 0; i < Datas().size(); ++i)
            if (!(Datas()[i]->propertyStatValue > 0.0f))
                return DataError::Make(File(), DataRules::Label(Datas(), i), "propertyStatValue",
                                       "must be above 0 (values are divided by it)");
        return {};
    });
    checks.Add("property pool chances are not negative", [this]() -> DataError {
        for (std::size_t i = 0; i < Datas().size(); ++i)
            if (Datas()[i]->poolChance < 0)
                return DataError::Make(File(), DataRules::Label(Datas(), i), "poolChance", "must not be negative");
        return {};
    });
}
