#pragma once
// One arena match fought again: both heroes rebuilt from what the server stores
// (name, level, class, snapshot) as the game rebuilds an opponent, and the seed
// simulated with the game's combat library and the arena's time limit. Needs the game
// data loaded; runs on the thread that owns the engine.
#include <string>

class CombatManager;
class CombatParticipant;

namespace ArenaRefight {

struct StoredHero {
    std::string name;
    int level = 1;
    int hclass = 0;
    std::string data;
};

// The winner as the game posts it (1 the attacker, 2 otherwise), or 0 when either hero
// cannot be rebuilt. The manager's two participants are the attacker (left) and the
// defender (right).
int Fight(CombatManager& manager, const StoredHero& attacker, const StoredHero& defender, int seed);

}  // namespace ArenaRefight
