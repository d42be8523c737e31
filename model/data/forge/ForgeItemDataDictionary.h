#pragma once
// What one enhance attempt on the alchemy screen costs: stones by forge group, tier and
// stone class, and gold from the stones' value.
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"
#include "model/data/forge/ForgeItemTypeData.h"
#include "model/data/forge/ForgeRequire.h"

class Equipment;

class ForgeItemDataDictionary : public BaseDataDictionary {
public:
    static constexpr const char* FILE = "Data/Forge.json";

    // Base amounts of the three stone classes at one enhance level; a class whose
    // base is 0 or less is not asked for.
    class StoneRequire {
    public:
        float normal = 0;
        float rare = 0;
        float veryrare = 0;
        void Read(DataReader& r);
    };

    ForgeItemDataDictionary();

    // Refills the one shared result: read it before the next call. isValid false when
    // the item cannot be forged (grade at the maximum, level past its rarity's limit,
    // no forge group, no cost row for its level).
    const ForgeRequire& GetForgeItemRequire(const Equipment& eq);

    std::vector<std::string> DataFiles() const override { return {FILE}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    // Every stone code id names a stone; a cost row for every enhance level.
    void AddChecks(DataChecks& checks) const override;

    ForgeItemTypeData armor;
    ForgeItemTypeData accessory;
    ForgeItemTypeData weapon;
    ForgeRequire fg;
    std::vector<StoneRequire> stoneRequires;  // indexed by Level itself
    float upgradeNormalStonePerTierGrade = 0;
    float upgradeNormalStonePerTier = 0;
    float upgradeNormalStonePerRarity = 0;
    float upgradeRareStonePerTierGrade = 0;
    float upgradeRareStonePerTier = 0;
    float upgradeRareStonePerRarity = 0;
    float upgradeVeryrareStonePerTierGrade = 0;
    float upgradeVeryrareStonePerTier = 0;
    float upgradeVeryrareStonePerRarity = 0;
};
