#pragma once
// A hero class: base values, attribute growth per level, experience table and skill
// tables (by code id, resolved on every use).
#include <string>
#include <vector>

#include "core/data/BaseDataDictionaryGeneric.h"
#include "model/data/UnitData.h"
#include "model/data/UnitSoundTable.h"

class LevelData;

class HeroData : public UnitData {
public:
    void Read(DataReader& reader) override;

    const std::string& IntroImage() const { return introImage; }
    float StrengthPerLevel() const { return strengthPerLevel; }
    float AgilityPerLevel() const { return agilityPerLevel; }
    float VitalityPerLevel() const { return vitalityPerLevel; }
    float DexterityPerLevel() const { return dexterityPerLevel; }
    float IntelligentPerLevel() const { return intelligentPerLevel; }
    const std::vector<std::string>& SkillTables() const { return skillTables; }
    const UnitSoundTable& Sound() const { return sound; }

    // The experience table named by levelDataId, looked up on every call; null when none.
    LevelData* GetLevelData() const;

    std::string introImage;
    std::string levelDataId;
    float strengthPerLevel = 0;
    float agilityPerLevel = 0;
    float vitalityPerLevel = 0;
    float dexterityPerLevel = 0;
    float intelligentPerLevel = 0;
    std::vector<std::string> skillTables;
    UnitSoundTable sound;
};

class HeroDataDictionary : public BaseDataDictionaryGeneric<HeroData> {
public:
    HeroDataDictionary() : BaseDataDictionaryGeneric("Data/Heroes.json") {}
    void AddChecks(DataChecks& checks) const override;
};
