// The shipped data gives a new hero a fair start: each class, fighting the first map's
// monsters in order (a player moves on to the next monster once it is unlocked and not
// above the hero's level), simulated with seeded fights, wins at least eight fights in
// ten (the data's own band for the first map) and reaches level 5 within 100 fights.
#include <random>

#include "AdventureFixture.h"
#include "combat/CombatParticipant.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "combat/builders/MonsterCombatInfoBuilder.h"
#include "model/data/HeroData.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/records/UserManager.h"
#include "platform/EngineHooks.h"
#include "screens/hub/HubRecords.h"

using advtest::AdventureGame;

namespace {
struct StartRun {
    int fights = 0;
    int wins = 0;
    int levelFiveAt = 0;  // fight count when level 5 was reached; 0 when never
};

// A new player's spending of free attribute points: half on vitality, the rest on the
// class's strongest base attribute.
void SpendPoints(HeroStats& stats) {
    HeroStatsAttribute& a = stats.Attributes();
    const int free = a.UndistributedPoint();
    if (free <= 0 || !stats.GetHeroData()) return;
    const HeroData& d = *stats.GetHeroData();
    const int vit = free / 2, main = free - vit;
    a.SetDistributedVitality(a.DistributedVitality() + vit);
    const float bases[] = {d.BaseStrength(), d.BaseAgility(), d.BaseDexterity(), d.BaseIntelligent()};
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (bases[i] > bases[best]) best = i;
    if (best == 0) a.SetDistributedStrength(a.DistributedStrength() + main);
    if (best == 1) a.SetDistributedAgility(a.DistributedAgility() + main);
    if (best == 2) a.SetDistributedDexterity(a.DistributedDexterity() + main);
    if (best == 3) a.SetDistributedIntelligent(a.DistributedIntelligent() + main);
    a.SetUndistributedPoint(0);
}

StartRun RunStart(std::mt19937& seeds) {
    UserManager* user = HubRecords::User();
    HeroStats* stats = user->Stats();
    CombatManager* combat = CombatManager::Instance();
    const auto& monsters = Datas::GetDict<MapDataDictionary>()->AdventureMaps().front()->Monsters();
    std::uniform_int_distribution<int> seed(0, 2147483646);
    StartRun run;
    size_t unlocked = 0;
    HeroCombatInfoBuilder hero;
    MonsterCombatInfoBuilder monster;
    while (run.fights < 100 && run.levelFiveAt == 0) {
        SpendPoints(*stats);
        const auto* dict = Datas::GetDict<MonsterDataDictionary>();
        size_t target = 0;
        for (size_t i = 0; i <= unlocked; ++i)
            if (dict->Get(monsters[i])->Level() <= stats->HeroLevel()) target = i;
        const MonsterData* m = dict->Get(monsters[target]);
        hero.SetFromHero(*stats, *user->Inventory());
        monster.SetData(*m);
        hero.BindDataToCombatParticipant(*combat->LeftParticipant());
        monster.BindDataToCombatParticipant(*combat->RightParticipant());
        const bool won = combat->SimulateCombat(seed(seeds), 90.0f) == CombatManager::ATTACKER_WIN;
        run.fights += 1;
        if (won) {
            run.wins += 1;
            stats->SetExp(stats->Exp() + m->Exp());
            if (target == unlocked && unlocked + 1 < monsters.size()) unlocked += 1;
        }
        if (stats->HeroLevel() >= 5) run.levelFiveAt = run.fights;
    }
    return run;
}
}  // namespace

TEST_F(AdventureGame, EachClassStartsFairlyOnTheFirstMap) {
    const unsigned base = 20240611;
    for (const char* entry : {"Class1", "Class2"}) {
        SCOPED_TRACE(std::string(entry) + " seed base " + std::to_string(base));
        TearDown();
        EngineHooks::ResetAll();
        SetUp();
        ReachHubWithClass(entry);
        std::mt19937 seeds(base);
        const StartRun run = RunStart(seeds);
        EXPECT_GT(run.levelFiveAt, 0) << "level " << HubRecords::Stats()->HeroLevel() << " after " << run.fights;
        EXPECT_GE(run.wins * 10, run.fights * 8) << run.wins << " of " << run.fights;
    }
}
