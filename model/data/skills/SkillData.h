#pragma once
// The base of every skill definition. Rows live for the whole process and are shared by
// reference; they hold no fight state, so every operation is const.
#include <string>
#include <vector>

#include "model/data/skills/SkillKind.h"

class SkillData;
class SkillDataDictionary;
class DataReader;
struct DataError;
class SkillType;

// A prerequisite: another skill at a lowest level.
struct RequireSkill {
    const SkillData* skillRequire = nullptr;
    int level = 0;
    std::string skillRequireCode;  // code id in the data file, resolved after loading
};

class SkillData {
public:
    int id = 0;
    std::string codeId;
    std::string skillName;
    const SkillType* skillType = nullptr;
    std::string combatIcon;
    std::string icon;
    std::vector<RequireSkill> requirements;  // "requires" in the data; a keyword in C++
    int defaultLevel = 0;
    int maximumLevel = 0;
    int levelRequire = 0;
    bool incrementLevelRequire = true;
    int levelRequirePerLevel = 1;
    int baseCost = 0;
    int costPerLevel = 0;
    std::string descriptionFormat;

    std::string skillTypeCode;  // code id of the skill type in the data file

    SkillData() = default;
    SkillData(const SkillData&) = delete;
    SkillData& operator=(const SkillData&) = delete;
    virtual ~SkillData() = default;

    int Id() const { return id; }
    const std::string& CodeId() const { return codeId; }
    const std::string& SkillName() const { return skillName; }
    const SkillType* GetSkillType() const { return skillType; }
    const std::string& CombatIcon() const { return combatIcon; }
    const std::string& IconUI() const { return icon; }
    const std::vector<RequireSkill>& SkillRequires() const { return requirements; }
    int DefaultLevel() const { return defaultLevel; }
    int MaximumLevel() const { return maximumLevel; }
    int LevelRequire() const { return levelRequire; }
    bool IncrementLevelRequire() const { return incrementLevelRequire; }
    int BaseCost() const { return baseCost; }
    int CostPerLevel() const { return costPerLevel; }
    // The slots the skill fits (the family of its fight class).
    virtual SkillKind Kind() const { return SkillKind::Other; }

    // "Require lvl {0}" with the hero level needed for skillLevel.
    virtual std::string GetSkillRequirement(int skillLevel) const;
    virtual std::string GetSkillDescription(int skillLevel) const;

    // Gold to raise the skill from level to level + 1.
    int GetSkillCost(int level) const;
    // Hero level needed to hold the skill at level (one hero level per skill level).
    int GetHeroLevelRequire(int level) const;

    // Loading: Read reads the row's own members (derived classes read their base's
    // first); Resolve links code-id references once every row of the catalogue exists.
    virtual void Read(DataReader& reader);
    virtual void Resolve(const SkillDataDictionary& dictionary, DataReader& reader);
};
