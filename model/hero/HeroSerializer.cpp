/*
 * Writes a hero as one text and builds a hero back from it. Deserialize first reads and checks
 * every field into locals, then fills a new record, partly through setters of HeroStats that raise
 * events. Both directions rely on field positions alone, so a field added or moved in Serialize
 * needs the same change in Deserialize.
 */
#include "model/hero/HeroSerializer.h"

#include <algorithm>

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/serializers/TextFields.h"
#include "model/data/HeroData.h"

using TextFields::Fail;

std::string HeroSerializer::Serialize(const HeroInfo* record) {
    if (!record || !record->stats) return {};
    const HeroStats& s = *record->stats;
    std::string t;
    t.reserve(96);
    // Without a class the text starts with the comma: level 3 and experience 50 give ",3,50,0;".
    if (s.heroData) t += s.heroData->CodeId();
    t += ',' + std::to_string(s.heroLevel) + ',' + std::to_string(s.exp) + (s.isSelectClass ? ",1;" : ",0;");
    const HeroStatsAttribute& a = s.attributes;
    t += std::to_string(a.undistributedPoint) + ',' + std::to_string(a.distributedStrength) + ',' +
         std::to_string(a.distributedAgility) + ',' + std::to_string(a.distributedVitality) + ',' +
         std::to_string(a.distributedDexterity) + ',' + std::to_string(a.distributedIntelligent) + ';';
    const HeroStatsSkill& k = s.skills;
    // The count goes before the pairs, because it is what tells the reader where the pairs end and
    // the four slots begin.
    t += std::to_string(k.undistributePoint) + ',' + std::to_string(k.distributedSkills.size());
    for (const auto& entry : k.distributedSkills)
        t += ',' + std::to_string(entry.id) + ',' + std::to_string(entry.distributedLevel);
    t += ',' + std::to_string(k.skill_autoCast) + ',' + std::to_string(k.skill_activeLeft) + ',' +
         std::to_string(k.skill_activeRight) + ',' + std::to_string(k.skill_trigger);
    return t;
}

std::unique_ptr<HeroInfo> HeroSerializer::Deserialize(const std::string& text, std::string* error) {
    const auto sections = TextFields::Split(text, ';');
    if (sections.size() < 3) {
        Fail(error, "hero text has " + std::to_string(sections.size()) + " sections, not 3");
        return nullptr;
    }
    const auto c = TextFields::Split(sections[0], ',');
    const auto a = TextFields::Split(sections[1], ',');
    const auto k = TextFields::Split(sections[2], ',');

    // Everything is read and checked before the record is built, so a bad text
    // raises no level or experience events.
    int level = 0;
    int64_t exp = 0;
    int chosen = 0;
    if (!TextFields::ReadInt(c, 1, level, error, "hero level") ||
        !TextFields::ReadInt64(c, 2, exp, error, "hero experience") ||
        !TextFields::ReadInt(c, 3, chosen, error, "class chosen"))
        return nullptr;
    HeroData* heroData = nullptr;
    if (!c[0].empty()) {
        auto* classes = Datas::GetDict<HeroDataDictionary>();
        heroData = classes ? classes->Get(c[0]) : nullptr;
        if (!heroData) {
            Fail(error, "the hero class of field 1 names no class of the data");
            return nullptr;
        }
    }
    int attributes[6] = {};
    for (std::size_t i = 0; i < 6; ++i)
        if (!TextFields::ReadInt(a, i, attributes[i], error, "attribute points")) return nullptr;
    int skillPoints = 0;
    int learned = 0;
    if (!TextFields::ReadInt(k, 0, skillPoints, error, "skill points") ||
        !TextFields::ReadInt(k, 1, learned, error, "learned skill count"))
        return nullptr;
    // The count is bounded by the fields present before it is used to reserve memory. Ten fields
    // allow at most (10 - 2) / 2 = 4 pairs. The slots are not counted here; with 4 pairs in ten
    // fields the slot reads below fail instead.
    if (learned < 0 || static_cast<std::size_t>(learned) > (k.size() - 2) / 2) {
        Fail(error, "learned skill count " + k[1] + " does not fit the text");
        return nullptr;
    }
    std::vector<HeroSkillDistributedInfo> skills;
    skills.reserve(static_cast<std::size_t>(learned));
    for (int i = 0; i < learned; ++i) {
        int id = 0, skillLevel = 0;
        if (!TextFields::ReadInt(k, 2 + 2 * i, id, error, "skill id") ||
            !TextFields::ReadInt(k, 3 + 2 * i, skillLevel, error, "skill level"))
            return nullptr;
        skills.emplace_back(id, skillLevel);
    }
    int slots[4] = {};
    // With 2 learned skills the pairs take fields 2 to 5 and the slots fields 6 to 9.
    const std::size_t first = 2 + 2 * static_cast<std::size_t>(learned);
    for (std::size_t i = 0; i < 4; ++i)
        if (!TextFields::ReadInt(k, first + i, slots[i], error, "skill slot")) return nullptr;

    auto hero = std::make_unique<HeroInfo>();
    HeroStats& s = *hero->stats;
    s.heroData = heroData;
    // SetHeroLevel ignores a level above the maximum, which would leave the level at 0, so the
    // value is clamped first. The inner max keeps the upper bound from falling below 1, as
    // std::clamp needs a range in order.
    s.SetHeroLevel(std::clamp(level, 1, std::max(1, GlobalConfiguration::Hero().MAX_LEVEL())));
    // SetExp needs the class and level set above to find the threshold, and may itself level up.
    // Without a class the value is stored with no event.
    if (heroData)
        s.SetExp(exp);
    else
        s.SetExpAbsolutely(exp);
    s.isSelectClass = chosen == 1;
    HeroStatsAttribute& attr = s.attributes;
    // Assigned after SetExp, since a level-up there adds free points; the stored counts replace
    // them.
    attr.undistributedPoint = attributes[0];
    attr.distributedStrength = attributes[1];
    attr.distributedAgility = attributes[2];
    attr.distributedVitality = attributes[3];
    attr.distributedDexterity = attributes[4];
    attr.distributedIntelligent = attributes[5];
    s.skills.undistributePoint = skillPoints;
    s.skills.distributedSkills = std::move(skills);
    s.skills.skill_autoCast = slots[0];
    s.skills.skill_activeLeft = slots[1];
    s.skills.skill_activeRight = slots[2];
    s.skills.skill_trigger = slots[3];
    return hero;
}
