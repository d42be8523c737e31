/*
 * Judges one hero by a fixed sequence of rules and returns at the first one broken. The order
 * carries weight: the point budget relies on a level already known to be at least 1, and the raw
 * text is split and indexed only after the game's reader has accepted it.
 */
#include "tools/moderator/HeroValidation.h"

#include <algorithm>

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "model/data/HeroData.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "platform/text/TextFormat.h"

namespace {

HeroVerdict Flag(const char* rule, std::string reason) { return HeroVerdict{true, rule, std::move(reason)}; }

}  // namespace

HeroVerdict HeroValidation::Check(int level, const std::string& name, int classId, const std::string& data) const {
    const auto& hero = GlobalConfiguration::Hero();
    const int maxLevel = hero.MAX_LEVEL();
    if (level < 1 || level > maxLevel)
        return Flag("level", "level " + std::to_string(level) + " is outside 1.." + std::to_string(maxLevel));

    const auto* classes = Datas::TryGetDict<HeroDataDictionary>();
    if (!classes || !classes->Get(classId)) return Flag("class", "unknown class " + std::to_string(classId));

    HeroCloudDataUnit snapshot;
    snapshot.heroName = name;
    snapshot.CreateData();
    if (!snapshot.FromStringData(data)) return Flag("snapshot", "the hero data does not parse");
    // An empty text the reader accepted has no parts to index below, so the hero passes here.
    if (data.empty()) return {};

    // The reader accepted the text, so its shape is known: equipment # skills # attributes.
    const std::vector<std::string> parts = Str::Split(data, "#");
    // Summed in 64 bits, so several counters near the int limit cannot wrap to a small total.
    long long points = 0;
    for (const std::string& field : Str::Split(parts[2], ",")) {
        int v = 0;
        Str::TryParseInt(field, v);
        points += std::max(0, v);  // the reader counts a negative counter as 0
    }
    // Level 1 gives nothing. With 5 points per level, level 10 gives 5 * 9 = 45, so 45 spent
    // points pass and 46 are flagged.
    const long long given = static_cast<long long>(hero.ATTRIBUTE_POINT_PER_LEVEL()) * (level - 1);
    if (points > given)
        return Flag("attributes", std::to_string(points) + " attribute points, level " + std::to_string(level) +
                                      " gives " + std::to_string(given));

    const std::string learned = Str::Split(parts[1], ";")[0];
    const auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    if (!learned.empty() && catalogue) {
        const std::vector<std::string> pairs = Str::Split(learned, ",");
        // Ids and levels alternate: "7,3,9" checks skill 7 at level 3, and the trailing 9, having
        // no level, is skipped.
        for (std::size_t k = 0; k + 1 < pairs.size(); k += 2) {
            int id = 0, skillLevel = 0;
            Str::TryParseInt(pairs[k], id);
            Str::TryParseInt(pairs[k + 1], skillLevel);
            const SkillData* skill = catalogue->GetSkill(id);
            // A skill the catalogue does not hold, or one whose maximum is 0 or less, sets no
            // limit here.
            if (skill && skill->MaximumLevel() > 0 && skillLevel > skill->MaximumLevel())
                return Flag("skill", "skill " + std::to_string(id) + " at level " + std::to_string(skillLevel) +
                                         ", its maximum is " + std::to_string(skill->MaximumLevel()));
        }
    }
    return {};
}
