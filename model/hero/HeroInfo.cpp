/*
 * Builds a starting hero, setting the level through its setter, not directly.
 */
#include "model/hero/HeroInfo.h"

std::unique_ptr<HeroInfo> HeroInfo::Default() {
    auto hero = std::make_unique<HeroInfo>();
    hero->stats->SetHeroLevel(1);
    hero->stats->exp = 0;
    return hero;
}
