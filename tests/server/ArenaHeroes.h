#pragma once
// Published heroes whose fights end one way whatever the seed, for tests that post
// arena matches (the server fights each one again and refuses any other result):
// the higher hero always wins. No equipment; the basic attack (Strike, skill 101) as
// the only skill; every attribute point the level gives, in strength and vitality.
namespace ArenaHeroes {

struct Hero {
    int level;
    const char* data;  // the snapshot text
};

inline constexpr Hero kStrong{75, "||||||||#101,1;101;0;0;0#185,0,185,0,0"};  // 370 points, all it has
inline constexpr Hero kMiddling{30, "||||||||#101,1;101;0;0;0#70,0,75,0,0"};  // 145 points
inline constexpr Hero kWeak{1, "||||||||#101,1;101;0;0;0#0,0,0,0,0"};

// The result the game posts for an attacker against a defender of these.
inline int Result(const Hero& attacker, const Hero& defender) { return attacker.level > defender.level ? 1 : 2; }

}  // namespace ArenaHeroes
