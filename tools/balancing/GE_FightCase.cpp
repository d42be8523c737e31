/*
 * Fights simulated match-ups for the batch workers: a case points at two built participants, and
 * its arena copies them into a pair of its own, runs the combat manager on that pair and reports
 * the outcome. Enter must come before Fight, since a fresh arena holds two default participants.
 */
#include "tools/balancing/GE_FightCase.h"

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "tools/balancing/GE_FightBatch.h"

namespace {

class SimulatedArena : public GE_FightArena {
public:
    // Bound once: Enter refills these same two objects instead of binding new ones.
    SimulatedArena() { manager_.SetParticipants(&left_, &right_); }
    void Enter(const GE_FightCase& fightCase) override {
        // The cast holds because arenas are kept by Kind.
        const auto& c = static_cast<const GE_SimulatedCase&>(fightCase);
        if (c.left) left_.CopyBuildOf(*c.left);
        if (c.right) right_.CopyBuildOf(*c.right);
    }
    GE_FightOutcome Fight(int seed) override {
        GE_FightOutcome o;
        // Any result other than an attacker win counts as not won.
        o.won = manager_.SimulateCombat(seed, GE_FightBatch::TIME_LIMIT) == CombatManager::ATTACKER_WIN;
        o.ticks = manager_.GetCombatTimeTick();
        o.attacks = manager_.waitAttack;
        o.seconds = static_cast<float>(o.ticks) * CombatManager::TICK_DELTA;
        return o;
    }
    std::map<std::string, int> LeftCounters() const override { return manager_.AtkEvents(); }

private:
    CombatManager manager_;
    CombatParticipant left_, right_;
};

}  // namespace

GE_SimulatedCase::GE_SimulatedCase(const CombatParticipant* l, const CombatParticipant* r, int n) : left(l), right(r) {
    count = n;
}

std::unique_ptr<GE_FightArena> GE_SimulatedCase::NewArena() const { return std::make_unique<SimulatedArena>(); }
