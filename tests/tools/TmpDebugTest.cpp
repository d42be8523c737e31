/*
 * Walks the classic warrior's path under twelve seeds and, at the stop coded MAP_ABYSS, prints the
 * share of 200 duels won against that stop's third monster, beside the combat figures of both
 * sides. The generator is seeded again with 5 before each batch, so the rows differ by the walk
 * and not by the fight seed. It asserts nothing beyond the fixture's setup.
 */
#include "ProgressionFixture.h"
#include "core/data/Datas.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterData.h"
#include "platform/random/Random.h"
#include "tools/progression/ProgressionCases.h"
#include "tools/progression/ProgressionPath.h"
#include "tools/balancing/GE_FightBatchJob.h"
#include "scenes/legacy/LegacyScreens.h"
#include "model/items/Equipment.h"
#include "model/data/items/ItemProperty.h"
#include <cstdio>
TEST_F(ProgressionTest, TmpDebug) {
  for (int seed = 1; seed <= 12; ++seed) {
    Random::Seed(seed);
    auto path = ProgressionPath::Walk(ProgressionGeneration::Classic, *Datas::GetDict<HeroDataDictionary>()->Get("warrior"));
    for (auto& st : path.stops) if (st.code == "MAP_ABYSS") {
      ProgressionDuelCase c(st.hero, true, *st.monsters[2], 200, LegacyDuelPace());
      Random::Seed(5);
      auto r = GE_FightBatchJob({&c}, 4).Wait();
      auto& h = c.hero; auto& m = c.monster;
      // The divisor 200 repeats the fight count given to the duel case; change both together.
      std::printf("seed %2d win %.2f hero hp %d dmg %d-%d ar %d eva %d def %d crit %d red %d dbl %d ls %d reg %d as %d | mon hp %d dmg %d-%d ar %d eva %d def %d as %d\n", seed, r.Wins()/200.0,
        h.hp, h.minPhysicalDamage, h.maxPhysicalDamage, h.attackRating, h.evasion, h.physicalDefense, h.criticalChance, h.reducePhysicalDamagePoint, h.doubleTurnChance, h.lifeStealPercent, h.hpRecoveryPoint, h.attackSpeed,
        m.hp, m.minPhysicalDamage, m.maxPhysicalDamage, m.attackRating, m.evasion, m.physicalDefense, m.attackSpeed);
    }
  }
}
