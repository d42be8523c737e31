#pragma once
// The moderator's rules for an arena hero. A hero breaks one when
//   - its level is outside 1..MAX_LEVEL,
//   - its class id names no hero class,
//   - its snapshot text does not parse as a hero snapshot,
//   - its five distributed attribute counters hold more points than its level gives
//     (ATTRIBUTE_POINT_PER_LEVEL per level above 1),
//   - a learned skill's level is above that skill's maximum level.
// The first rule broken is the verdict; its reason text names the rule and the values,
// and is sent with the ban. The snapshot is read by the game's own reader; the raw
// counters and skill levels are checked before that reader clamps them.
#include <string>

struct HeroVerdict {
    bool ban = false;
    std::string rule;    // a short key: "level", "class", "snapshot", "attributes", "skill"
    std::string reason;  // for the log and the ban
};

class HeroValidation {
public:
    // Needs the game data (hero classes, skills) and the configuration loaded.
    HeroVerdict Check(int level, const std::string& name, int classId, const std::string& data) const;
};
