#pragma once
// The steps of one first-generation duel, in the order the duel takes them, shared by
// the duel popup (which shows each step and waits between them) and the duel
// simulation (which runs whole fights at once for the balancing tools). The attack
// rules themselves are the fighters' (UnitCombatElement); every roll draws from the
// process's random source.
class UnitCombatElement;

namespace DuelRules {
// A fight still going after this many turns is lost.
constexpr int kMaxTurns = 1000;

// The quicker fighter strikes first in every turn; on equal attack speeds the hero.
bool HeroStrikesFirst(const UnitCombatElement& hero, const UnitCombatElement& monster);

// A strike's first step: the attacker's regeneration, except on a double turn or under
// the effect that prevents healing. The hit points regained (0: none).
int Regenerate(UnitCombatElement& attacker, bool isTurnDouble);

// After the attack animation: the defender's melee reflection hurts the attacker. The
// amount (0: none); a reflection that fells the attacker ends the strike.
int Reflect(UnitCombatElement& attacker, const UnitCombatElement& defender);

struct Blow {
    bool hit = false;
    bool critical = false;
    int damage = 0;   // what the defender lost (60% of the hit on a double turn)
    int reduced = 0;  // what the flat reduction took
    int stolen = 0;   // what the attacker's life steal gave back (0 under the heal ban)
};
// The hit roll, then on a hit the damage roll, the critical roll, the defence and the
// reduction; the defender takes the damage and the attacker steals life.
Blow Strike(UnitCombatElement& attacker, UnitCombatElement& defender, bool isTurnDouble);

// A strike's last step: after a strike that was not one, the attacker may strike again
// at once. The roll is made whether or not the defender still stands.
bool TakesDoubleTurn(const UnitCombatElement& attacker, bool isTurnDouble);

enum class End { None, Lost, Won };
// Looked at after every strike. The hero's fall is looked at first: a fight in which
// both fall is lost.
End Check(const UnitCombatElement& hero, const UnitCombatElement& monster);
}  // namespace DuelRules
