#pragma once
// The match-ups of the progression report, one a hero and monster: the current game's
// (the adventure's builders, simulated with the batch's time limit) and the classic
// duel's (the duel's own sheet and rules, DuelSimulation). Each case owns its two
// sides, built on the calling thread from a stop of the player path.
#include <memory>

#include "legacy/combat/DuelPace.h"
#include "legacy/combat/UnitCombatElement.h"
#include "tools/balancing/GE_FightCase.h"

class CombatParticipant;
class MonsterData;
struct ProgressionHero;

// The adventure's fight: the hero built as the fight popup builds it.
class ProgressionAdventureCase : public GE_SimulatedCase {
public:
    ProgressionAdventureCase(const ProgressionHero& hero, bool withGear, const MonsterData& monster, int count);
    ~ProgressionAdventureCase() override;

private:
    std::unique_ptr<CombatParticipant> hero_, monster_;
};

// The classic duel: both fighters loaded as the duel popup loads them.
class ProgressionDuelCase : public GE_FightCase {
public:
    ProgressionDuelCase(const ProgressionHero& hero, bool withGear, const MonsterData& monster, int count,
                        const DuelPace& pace);
    std::string Kind() const override { return "duel"; }
    std::unique_ptr<GE_FightArena> NewArena() const override;

    UnitCombatElement hero, monster;
    DuelPace pace;
};
