#pragma once
// How the progression report's player plays a class: where the attribute points go,
// which skills are raised and worn, and which piece of equipment is kept. A report
// is only as good as these assumptions; they are printed by --help and the README.
//
// - Attribute points (current game): every free point goes to the attribute furthest
//   below its share of the points spent, the class's shares below (a class without
//   a plan of its own shares them out as its per-level gains, intelligence aside).
// - Skill points (current game): each free point raises, while gold allows, the skill
//   of the class's build with the lowest level among those the hero can raise now and
//   that are worn, passive or not yet learned; the build's order breaks ties.
// - Worn skills: each slot wears the first learned skill of its kind in the build's
//   order (actives: the first two).
// - Equipment: a dropped piece replaces the worn one of its type when its score is
//   higher: the pool value of its base and extra properties (each value times its
//   property's stat value), each weighted as the class's player values it (a warrior
//   prefers damage, defence and hit points; a ranger evasion, speed, rating and
//   critical rate; every other property counts once).
// The classic duel reads neither points nor skills: its hero only levels and wears.
#include <array>
#include <string>
#include <utility>
#include <vector>

class Equipment;
class HeroData;
class HeroStats;
class HeroWallet;

struct ProgressionPlan {
    std::string classCode;
    // Shares of strength, agility, vitality, dexterity, intelligence.
    std::array<int, 5> attributeShares{};
    // Skill code ids in the order the player prefers them.
    std::vector<std::string> build;
    // What the player makes of an item's properties, by property code id (1 when absent).
    std::vector<std::pair<std::string, float>> gearWeights;

    // The plan of a class: its own when it has one, else one from its per-level gains.
    static ProgressionPlan For(const HeroData& heroClass);
    // The plans of the shipped classes.
    static const std::vector<ProgressionPlan>& Shipped();

    void SpendAttributePoints(HeroStats& stats) const;
    // Raises skills with the free points while the wallet pays; then wears the build.
    void SpendSkillPoints(HeroStats& stats, HeroWallet& wallet) const;
    void WearSkills(HeroStats& stats) const;
    // A piece's score for this player.
    int GearScore(const Equipment& piece) const;

    // One line per assumption, for --help.
    std::string Describe() const;
};

namespace ProgressionGear {
// The pool value of a piece's base and extra properties, unweighted.
int Score(const Equipment& piece);
}  // namespace ProgressionGear
