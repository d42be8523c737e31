#pragma once
// An arena match fought again on the server's side: both heroes rebuilt from what the
// server stores (name, level, class, snapshot) and the match's seed simulated with the
// game's own combat library, as a server that checks reported results would.
#include <string>

struct StoredHero {
    std::string name;
    int level = 1;
    int hclass = 0;
    std::string data;
};

// The winner as the game reports it (1 the attacker, 2 otherwise), or 0 when either
// hero cannot be rebuilt (unknown class, unreadable snapshot).
int ResimulateMatch(const StoredHero& attacker, const StoredHero& defender, int seed, float timeLimit = 60.0f);
