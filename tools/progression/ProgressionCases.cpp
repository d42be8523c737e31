/*
 * Builds the two sides of a hero and monster fight and, for the duel, the arena that fights it.
 * The adventure case writes the ProgressionHero into a temporary record, runs the builders over it
 * and hands the participants to its simulated base. The duel case loads its units from class,
 * level and worn gear, then gives out DuelArena objects; each copies the loaded sheets on Enter
 * and fights on its copies, so the case stays as built.
 */
#include "tools/progression/ProgressionCases.h"

#include "combat/CombatParticipant.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "combat/builders/MonsterCombatInfoBuilder.h"
#include "legacy/combat/CombatUnit.h"
#include "legacy/combat/DuelSimulation.h"
#include "model/data/HeroData.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "tools/progression/ProgressionPath.h"

ProgressionAdventureCase::ProgressionAdventureCase(const ProgressionHero& hero, bool withGear,
                                                   const MonsterData& monster, int count)
    : GE_SimulatedCase(nullptr, nullptr, count),
      hero_(std::make_unique<CombatParticipant>()),
      monster_(std::make_unique<CombatParticipant>()) {
    HeroStats stats;
    HeroInventory worn;
    hero.ApplyTo(stats, worn, withGear);
    HeroCombatInfoBuilder heroBuilder;
    heroBuilder.SetFromHero(stats, worn);
    heroBuilder.BindDataToCombatParticipant(*hero_);
    MonsterCombatInfoBuilder monsterBuilder;
    monsterBuilder.SetData(monster);
    monsterBuilder.BindDataToCombatParticipant(*monster_);
    // The base works on plain pointers; hero_ and monster_ own the participants, so they live as
    // long as the case.
    left = hero_.get();
    right = monster_.get();
}

// Defined here because the header only declares CombatParticipant, and unique_ptr needs the full
// type to delete it.
ProgressionAdventureCase::~ProgressionAdventureCase() = default;

ProgressionDuelCase::ProgressionDuelCase(const ProgressionHero& h, bool withGear, const MonsterData& m, int n,
                                         const DuelPace& p)
    : pace(p) {
    count = n;
    hero.Init();
    monster.Init();
    hero.LoadHeroData(*h.heroClass, h.level);
    // The duel reads only the worn pieces; the filled stats are dropped at the end of the block.
    if (withGear) {
        HeroStats stats;
        HeroInventory worn;
        h.ApplyTo(stats, worn, true);
        hero.AddItemBonus(worn);
    }
    hero.ReOriginHeroData();
    hero.Load();
    monster.LoadMonsterData(m, 1);
}

namespace {

// A copy of a loaded fighter's sheet, at full hit points.
void Take(UnitCombatElement& into, const UnitCombatElement& from) {
    // Init runs only on the first Enter; an arena that enters another case reuses its units.
    if (!into.original) into.Init();
    into.original->CopyDataFrom(*from.original);
    into.data = from.data;
    into.name = from.name;
    into.Reset();
    into.ResetValue();
}

class DuelArena : public GE_FightArena {
public:
    // The cast is unchecked: this arena may only be entered with a ProgressionDuelCase.
    void Enter(const GE_FightCase& fightCase) override {
        const auto& c = static_cast<const ProgressionDuelCase&>(fightCase);
        Take(hero_, c.hero);
        Take(monster_, c.monster);
        pace_ = c.pace;
    }
    GE_FightOutcome Fight(int) override {
        // Every fight starts from the loaded sheets, as the duel reloads both fighters.
        hero_.Reset();
        hero_.ResetValue();
        monster_.Reset();
        monster_.ResetValue();
        const DuelRun run = DuelSimulation::Fight(hero_, monster_, pace_);
        GE_FightOutcome o;
        o.won = run.won;
        o.ticks = run.turns;
        o.attacks = run.strikes;
        o.seconds = run.seconds;
        return o;
    }

private:
    UnitCombatElement hero_, monster_;
    DuelPace pace_;
};

}  // namespace

std::unique_ptr<GE_FightArena> ProgressionDuelCase::NewArena() const { return std::make_unique<DuelArena>(); }
