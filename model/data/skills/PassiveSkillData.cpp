/*
 * Loads a passive skill's stat bonuses and builds their text, taking the wording of each bonus
 * from the item property its code names.
 */
#include "model/data/skills/PassiveSkillData.h"

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "core/data/Datas.h"
#include "model/data/items/ItemProperty.h"

namespace {
// Gives the plain PassiveData a Read method, so that the reader can fill a list of them.
struct PassiveRow {
    PassiveData d;
    void Read(DataReader& r) {
        r.Field("code", d.code);
        r.Field("baseValue", d.baseValue, DataRanges::SKILL_VALUE);
        r.Field("valuePerLevel", d.valuePerLevel, DataRanges::SKILL_GROWTH);
    }
};
}  // namespace

std::string PassiveSkillData::GetSkillDescription(int skillLevel) const {
    std::string out;
    for (const auto& d : datas) {
        // Level 1 shows baseValue alone; a base of 10 with 3 per level shows 16 at level 3.
        out += DescribeProperty(d.code, d.baseValue + (skillLevel - 1) * d.valuePerLevel);
        out += ".";
    }
    return out;
}

void PassiveSkillData::Read(DataReader& r) {
    SkillData::Read(r);
    std::vector<PassiveRow> rows;
    r.Field("datas", rows);
    datas.clear();
    for (auto& p : rows) datas.push_back(p.d);
}

std::string PassiveSkillData::DescribeProperty(const std::string& code, int value) {
    // A code naming no property is refused when the data load; nothing is shown for it.
    auto* properties = Datas::TryGetDict<ItemPropertyDictionary>();
    // A property table that is not loaded also gives an empty string.
    const ItemProperty* property = properties ? properties->Get(code) : nullptr;
    return property ? property->GetPropertyDescription(value) : std::string();
}
