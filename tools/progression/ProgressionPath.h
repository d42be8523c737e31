#pragma once
// The progression report's player path: a hero of a class taken through the adventure
// maps in order with the game's own rules, for one generation of the game.
//
// The hero fights each map's monsters in order, one fight a series, and stays on a
// monster until its level reaches the next monster's (at least one win); on the last
// monster it stays until the level cap. Every win pays as the game pays one (the
// experience with the hero's bonus through the hero record's level-up rule, the gold,
// and the chest rolls of the generation's fight rewards with the hero's magic find);
// equipment is kept by the plan's score, points and skills are spent by the plan
// (ProgressionPlan). Fights are not fought on the path: it counts wins. What the hero
// is on reaching each map and each instance is kept as a stop. A map is reached at
// its first fight; an instance when the hero reaches its level (the current game's
// level requirement; for the classic duel, which has none, the level of its first
// monster).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/hero/HeroSkillDistributedInfo.h"

class Equipment;
class HeroData;
class HeroInventory;
class HeroStats;
class MonsterData;

enum class ProgressionGeneration { Current, Classic };
const char* ProgressionGenerationName(ProgressionGeneration generation);

// The hero at one point of the path.
struct ProgressionHero {
    HeroData* heroClass = nullptr;
    int level = 1;
    std::array<int, 5> attributes{};  // distributed strength, agility, vitality, dexterity, intelligence
    std::vector<HeroSkillDistributedInfo> skills;
    std::array<int, 4> slots{};                    // autocast, left and right active, trigger
    std::vector<std::shared_ptr<Equipment>> gear;  // worn, one a type

    // Fills a hero record and its worn slots (empty unless withGear) with this hero.
    void ApplyTo(HeroStats& stats, HeroInventory& worn, bool withGear) const;
};

struct ProgressionStop {
    bool instance = false;
    std::string code, name;                    // the map's
    std::vector<const MonsterData*> monsters;  // in the order they are fought
    int64_t winsBefore = 0;                    // wins on the path before the stop
    ProgressionHero hero;
};

struct ProgressionPathResult {
    ProgressionGeneration generation = ProgressionGeneration::Current;
    const HeroData* heroClass = nullptr;
    std::vector<ProgressionStop> stops;  // the maps in order, each instance where it is reached
    std::vector<int64_t> winsOnMap;      // one a map
    int64_t winsToMaxLevel = -1;         // -1: the cap is not reached within kMaxWins
};

namespace ProgressionPath {
// A path gives up after this many wins (a monster that pays no experience).
constexpr int64_t kMaxWins = 1000000;

// Walks the path; its chest rolls draw from the process's random source, which the
// caller seeds.
ProgressionPathResult Walk(ProgressionGeneration generation, HeroData& heroClass);

// Puts a piece in the slot of its type; false for a piece of no valid type.
bool Wear(HeroInventory& worn, Equipment* piece);
}  // namespace ProgressionPath
