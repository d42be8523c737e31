/*
 * Applies the level and experience rules and tells listeners through static events, which all
 * heroes share and which do not say whose value changed. AddExp ends in SetExp, which may call
 * LevelUp and through it SetHeroLevel.
 */
#include "model/hero/HeroStats.h"

#include <limits>

#include "core/config/GlobalConfiguration.h"
#include "model/data/HeroData.h"
#include "model/data/LevelData.h"

HeroEvent<int64_t> HeroStats::onExpChanged;
HeroEvent<int> HeroStats::onHeroLevelChanged;
HeroEvent<> HeroStats::onHeroLevelUp;

HeroStats::HeroStats() {
    attributes.SetHeroStats(this);
    skills.SetHeroStats(this);
}

void HeroStats::SetHeroLevel(int value) {
    if (value > GlobalConfiguration::Hero().MAX_LEVEL()) return;
    heroLevel = value;
    onHeroLevelChanged.Invoke(value);
}

int64_t HeroStats::GetNextLevelExp() const {
    const LevelData* table = heroData ? heroData->GetLevelData() : nullptr;
    return table ? table->GetNextLevelExp(heroLevel) : 0;
}

void HeroStats::SetExp(int64_t value) {
    if (!heroData) {
        // No class, no level table: kept as given until the class is chosen.
        exp = value;
    } else if (value > GetNextLevelExp()) {
        // Reset before LevelUp, so level listeners already read 0. With a threshold of 100, 100 is
        // stored and 101 levels up.
        exp = 0;
        LevelUp();
    } else {
        exp = value;
    }
    onExpChanged.Invoke(exp);
}

void HeroStats::AddExp(int64_t gain) {
    int64_t sum = 0;
    if (__builtin_add_overflow(exp, gain, &sum))
        sum = gain > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    SetExp(sum);
}

void HeroStats::LevelUp() {
    const auto& config = GlobalConfiguration::Hero();
    if (heroLevel >= config.MAX_LEVEL()) return;
    // onHeroLevelChanged is raised in this call, before the points are added; onHeroLevelUp
    // follows once they are.
    SetHeroLevel(heroLevel + 1);
    attributes.undistributedPoint += config.ATTRIBUTE_POINT_PER_LEVEL();
    skills.undistributePoint += config.SKILL_POINT_PER_LEVEL();
    onHeroLevelUp.Invoke();
}
