#pragma once
// One whole first-generation duel at once, with no view: the fight the duel popup plays
// (the same steps in the same order, the same rules and rolls, the same turn cap), for
// the balancing tools. Its draws come from the process's random source; a batch on
// worker threads gives each thread a scope of its own (Random::ThreadScope).
#include "legacy/combat/DuelPace.h"

class UnitCombatElement;

struct DuelRun {
    bool won = false;  // the monster fell and the hero still stands
    int turns = 0;
    int strikes = 0;    // double turns included
    float seconds = 0;  // on screen, in a series of one fight
};

namespace DuelSimulation {
// Fights the two loaded fighters (full hit points, as the duel loads them) to the end.
DuelRun Fight(UnitCombatElement& hero, UnitCombatElement& monster, const DuelPace& pace);
}  // namespace DuelSimulation
