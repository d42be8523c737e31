#pragma once
// One match-up of a batch of fights, and the arena a worker thread fights it in. A
// case is made and filled on the calling thread and only read while the batch runs.
// Each worker has an arena of its own per kind of fight (made on the calling thread,
// where engine objects are made); before a block of a case's fights the worker lets
// its arena copy the case's two sides, so workers share nothing that changes.
#include <map>
#include <memory>
#include <string>

class CombatManager;
class CombatParticipant;
class GE_FightCase;

struct GE_FightOutcome {
    bool won = false;   // the left side (the hero) won
    int ticks = 0;      // fight ticks, or turns for a fight that counts none
    int attacks = 0;    // actions of both sides
    float seconds = 0;  // fight time
};

class GE_FightArena {
public:
    virtual ~GE_FightArena() = default;
    // Copies the case's two sides in (on the worker thread).
    virtual void Enter(const GE_FightCase& fightCase) = 0;
    // One fight of the seed between the sides entered last. The thread's own random
    // source is already seeded from the seed (Random::ThreadScope), for rules that
    // draw from it.
    virtual GE_FightOutcome Fight(int seed) = 0;
    // The left side's event counters of the last fight; none for fights that keep none.
    virtual std::map<std::string, int> LeftCounters() const { return {}; }
};

class GE_FightCase {
public:
    virtual ~GE_FightCase() = default;
    // Cases of one kind are fought in one arena per worker.
    virtual std::string Kind() const = 0;
    virtual std::unique_ptr<GE_FightArena> NewArena() const = 0;

    int count = 0;  // fights asked (bounded as a batch is)
};

// A fight of the current engine between two built participants, simulated at once
// (CombatManager::SimulateCombat) with the batch's time limit.
class GE_SimulatedCase : public GE_FightCase {
public:
    GE_SimulatedCase(const CombatParticipant* left, const CombatParticipant* right, int count);
    std::string Kind() const override { return "simulated"; }
    std::unique_ptr<GE_FightArena> NewArena() const override;

    const CombatParticipant* left = nullptr;
    const CombatParticipant* right = nullptr;
};
