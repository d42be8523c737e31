/*
 * Loads a skill definition in two passes and works out its level-dependent costs and texts. Read
 * copies the row's values and keeps references as code ids; Resolve later turns those into
 * pointers, so skillType and each skillRequire are null between the two. The pointers lead to rows
 * owned by the dictionary, and the skill must not delete them.
 */
#include "model/data/skills/SkillData.h"

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "model/data/skills/SkillDataDictionary.h"

std::string SkillData::GetSkillRequirement(int skillLevel) const {
    int level = levelRequire;
    // Skill levels below 1 show the plain levelRequire. With levelRequire 5 and 2 per level, skill
    // level 3 shows "Require lvl 9".
    if (skillLevel >= 1 && incrementLevelRequire) level = levelRequire + (skillLevel - 1) * levelRequirePerLevel;
    return "Require lvl " + std::to_string(level);
}

std::string SkillData::GetSkillDescription(int /*skillLevel*/) const { return descriptionFormat; }

// Grows from level 0: with a base of 100 and 20 per level, the first level costs 100 and going
// from 3 to 4 costs 160.
int SkillData::GetSkillCost(int level) const { return baseCost + level * costPerLevel; }

int SkillData::GetHeroLevelRequire(int level) const {
    return incrementLevelRequire ? levelRequire + level - 1 : levelRequire;
}

namespace {
struct RequireRow {
    std::string skill;
    int level = 0;
    void Read(DataReader& r) {
        r.Field("skill", skill);
        r.Field("level", level, DataRanges::SKILL_LEVEL);
    }
};
}  // namespace

void SkillData::Read(DataReader& r) {
    r.Field("id", id);
    r.Field("codeId", codeId);
    r.Field("skillName", skillName);
    r.Field("skillType", skillTypeCode);
    r.Field("combatIcon", combatIcon);
    r.Field("icon", icon);
    std::vector<RequireRow> reqs;
    r.Field("requires", reqs);
    requirements.clear();
    // The pointer starts as null and only the code id is kept, because the required skill may
    // stand later in the list and not exist yet.
    for (auto& q : reqs) requirements.push_back(RequireSkill{nullptr, q.level, q.skill});
    r.Field("defaultLevel", defaultLevel, DataRanges::SKILL_LEVEL);
    r.Field("maximumLevel", maximumLevel, DataRanges::SKILL_LEVEL);
    r.Field("levelRequire", levelRequire, DataRanges::LEVEL);
    r.Field("incrementLevelRequire", incrementLevelRequire);
    r.Field("levelRequirePerLevel", levelRequirePerLevel, DataRanges::GRADE);
    r.Field("baseCost", baseCost, DataRanges::MONEY);
    r.Field("costPerLevel", costPerLevel, DataRanges::MONEY_GROWTH);
    r.Field("descriptionFormat", descriptionFormat);
}

void SkillData::Resolve(const SkillDataDictionary& dictionary, DataReader& r) {
    // An empty code leaves the skill without a type, which is allowed. Requirements have no such
    // exception: each code is looked up and must be found.
    if (!skillTypeCode.empty()) {
        skillType = dictionary.GetSkillType(skillTypeCode);
        if (!skillType) return r.Fail("skillType", "names no skill type \"" + skillTypeCode + "\"");
    }
    for (size_t i = 0; i < requirements.size(); ++i) {
        // Taken by reference so that the pointer found is stored in the skill's own list.
        auto& q = requirements[i];
        q.skillRequire = dictionary.GetSkill(q.skillRequireCode);
        if (!q.skillRequire)
            return r.Fail("requires[" + std::to_string(i) + "].skill", "names no skill \"" + q.skillRequireCode + "\"");
    }
}
