#include "model/hero/HeroStatsAttribute.h"

#include "core/config/GlobalConfiguration.h"
#include "model/hero/HeroStats.h"

void HeroStatsAttribute::ResetAttributes() {
    distributedStrength = 0;
    distributedAgility = 0;
    distributedVitality = 0;
    distributedDexterity = 0;
    distributedIntelligent = 0;
    const int level = stats ? stats->HeroLevel() : 1;
    undistributedPoint = GlobalConfiguration::Hero().ATTRIBUTE_POINT_PER_LEVEL() * (level - 1);
}
