#pragma once
// A skill without fight behaviour: stat bonuses in the unit of item properties.
#include <cstdint>
#include <string>
#include <vector>

#include "model/data/items/ItemMath.h"
#include "model/data/skills/SkillData.h"

struct PassiveData {
    std::string code;  // code id of an item property
    int baseValue = 0;
    int valuePerLevel = 0;

    // The bonus at skill level (level 1 or more); callers skip levels below 1. Saturates
    // at the int range (a saved level may be anything).
    int GetValue(int level) const {
        return ItemMath::Saturate(static_cast<double>(baseValue) +
                                  static_cast<double>(static_cast<int64_t>(level) - 1) * valuePerLevel);
    }
};

class PassiveSkillData : public SkillData {
public:
    std::vector<PassiveData> datas;

    const std::vector<PassiveData>& PassiveDatas() const { return datas; }

    // Each bonus described by its item property, followed by ".".
    std::string GetSkillDescription(int skillLevel) const override;

    void Read(DataReader& reader) override;

private:
    // The item property's description of value, found by the property's code id.
    static std::string DescribeProperty(const std::string& code, int value);
};
