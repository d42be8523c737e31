/*
 * Plays a duel to its end in one call, alternating strikes between the two fighters and adding up
 * the time each step would take on screen. Fight chooses the order each turn and checks for a fall
 * after each strike; the local Strike runs the rule steps and books their waits in the shared
 * DuelRun. Both fighters are changed in place, so they need loading again before another fight.
 */
#include "legacy/combat/DuelSimulation.h"

#include "legacy/combat/DuelRules.h"
#include "legacy/combat/UnitCombatElement.h"

namespace {

// One strike and, when the roll gives it, the double turn that follows, with the time
// the popup shows them for.
void Strike(UnitCombatElement& attacker, UnitCombatElement& defender, bool isTurnDouble, const DuelPace& pace,
            DuelRun& run) {
    run.strikes += 1;
    // The wait is added only when hit points were regained, since otherwise there is nothing to
    // show.
    if (DuelRules::Regenerate(attacker, isTurnDouble) != 0) run.seconds += pace.Waited(DuelPace::kRegenShown);
    run.seconds += pace.Animation(pace.attack, 0.5f);
    // An attacker felled by the reflection deals no blow and makes no double-turn roll; only the
    // second half of its animation is still timed.
    if (DuelRules::Reflect(attacker, defender) != 0 && attacker.isDead()) {
        run.seconds += pace.Waited(pace.attack * 0.5f);
        return;
    }
    const DuelRules::Blow blow = DuelRules::Strike(attacker, defender, isTurnDouble);
    run.seconds += pace.Animation(blow.hit ? pace.hit : pace.evade, 1.0f);
    // Recurses at most one level, because the nested call passes true and TakesDoubleTurn then
    // refuses.
    if (DuelRules::TakesDoubleTurn(attacker, isTurnDouble)) Strike(attacker, defender, true, pace, run);
}

}  // namespace

DuelRun DuelSimulation::Fight(UnitCombatElement& hero, UnitCombatElement& monster, const DuelPace& pace) {
    DuelRun run;
    // Waits are rounded up to whole frames: 0.25 seconds at a frame of 0.1 lasts 0.3, while a
    // frame of 0 keeps 0.25.
    run.seconds = pace.Waited(DuelPace::kOpening);
    for (int turn = 0;; ++turn) {
        run.turns = turn;
        // At the cap turns reads 1000 and won keeps its default of false.
        if (turn >= DuelRules::kMaxTurns) return run;  // lost
        // Asked again each turn, so a change in attack speed during the fight would alter the
        // order.
        const bool heroFirst = DuelRules::HeroStrikesFirst(hero, monster);
        UnitCombatElement& first = heroFirst ? hero : monster;
        UnitCombatElement& second = heroFirst ? monster : hero;
        for (int strike = 0; strike < 2; ++strike) {
            if (strike == 0)
                Strike(first, second, false, pace, run);
            else
                Strike(second, first, false, pace, run);
            // Checked between the two strikes, so a fighter felled by the first one does not
            // strike back.
            const DuelRules::End end = DuelRules::Check(hero, monster);
            if (end != DuelRules::End::None) {
                // The loop counts from 0, so a fall with turn at 2 is reported as turn 3, even if
                // only one side struck in it.
                run.turns = turn + 1;
                run.won = end == DuelRules::End::Won;
                run.seconds += pace.Waited(DuelPace::kFall);
                return run;
            }
            run.seconds += pace.Waited(DuelPace::kBetweenStrikes);
        }
    }
}
