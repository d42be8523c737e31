#pragma once
// Fights between the game's own loadouts: both hero classes with their shipped skills,
// and shipped monsters, from the shipped data. A fight runs simulated or timed (the
// timed run drives a view, as in the game), and both sides' hit points are recorded
// after every tick through the fight's tick watcher.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "CombatFixture.h"

// A hero loadout: class id and the skill code ids of autocast, left, right, trigger.
struct Loadout {
    int classId;
    std::array<const char*, 4> skills;
};

// Every shipped action and trigger skill of both classes appears in one of these.
inline const Loadout kWarriorBash{1, {"SK_WAR_STRIKE", "SK_WAR_BASH", "SK_WAR_WARCRY", "SK_WAR_ADDITIONAL_SLASH"}};
inline const Loadout kWarriorBreak{
    1, {"SK_WAR_DOUBLE_SWING", "SK_WAR_ARMOR_BREAK", "SK_WAR_BATTLE_SHOUT", "SK_WAR_RAGE_TRIGGER"}};
inline const Loadout kWarriorHoly{1, {"SK_WAR_RAGE", "SK_WAR_BATTLE_CRY", "SK_WAR_HEALING", "SK_WAR_GREAT_AVATAR"}};
inline const Loadout kWarriorSmite{1, {"SK_WAR_STRIKE", "SK_WAR_SMITE", "SK_WAR_BASH", "SK_WAR_GREAT_AVATAR"}};
inline const Loadout kWarriorFaith{1, {"SK_WAR_DOUBLE_SWING", "SK_WAR_FAITH", "SK_WAR_BASH", "SK_WAR_RAGE_TRIGGER"}};
inline const Loadout kRangerCritical{2,
                                     {"SK_RAN_SHOT", "SK_RAN_CRITICAL_HIT", "SK_RAN_FOCUS", "SK_RAN_CRITICAL_SWIPE"}};
inline const Loadout kRangerDagger{
    2, {"SK_RAN_PHYSICAL_ATTACK", "SK_RAN_SMOKE", "SK_RAN_DEADLY_DAGGER", "SK_RAN_SHARP_BLADE"}};
inline const Loadout kRangerRain{2,
                                 {"SK_RAN_SLASH", "SK_RAN_ACCELERATE", "SK_RAN_SHURIKEN_RAIN", "SK_RAN_NATURE_HEAL"}};
inline const Loadout kRangerTap{2, {"SK_RAN_SHOT", "SK_RAN_DOUBLE_HIT", "SK_RAN_LIFE_TAP", "SK_RAN_SHARP_BLADE"}};

// One side of a match: a hero loadout or a shipped monster.
struct FightSide {
    const Loadout* hero = nullptr;
    const char* monster = nullptr;
};

struct FightRun {
    int result = 0;  // 1 right dead, 2 otherwise; 3 both dead (the runs' tie rules differ); 0 unfinished
    int ticks = 0;
    int attacks = 0;                     // counted by the simulation only
    std::vector<std::array<int, 2>> hp;  // both sides' hit points after each tick
    std::map<std::string, int> atk, def;
};

class ShippedFightTest : public CombatTest {
protected:
    void SetUp() override;

    // A hero of the loadout's class at level: strength and vitality of level points,
    // agility of half as many, no equipment, the four skills at levels 4 to 7.
    void BuildHero(CombatParticipant& p, const Loadout& loadout, int level);
    void BuildMonster(CombatParticipant& p, const char* code);
    void Build(CombatParticipant& p, const FightSide& side, int heroLevel);

    FightRun Simulate(int seed, float limit);
    // At 64 times the normal speed, frames of 1/32 s.
    FightRun Timed(int seed, float limit);

private:
    int Outcome(int result) const;
    std::vector<std::array<int, 2>> trace_;
};
