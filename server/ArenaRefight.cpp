/*
 * Rebuilds two stored heroes into the manager's participants, attacker left and defender right,
 * and simulates their fight with the given seed.
 */
#include "ArenaRefight.h"

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "screens/adventure/PopupFighting_Arena.h"

namespace ArenaRefight {

namespace {
bool Bind(const StoredHero& stored, CombatParticipant& participant) {
    HeroCloudDataUnit unit;
    unit.CreateData();
    // Fails before the participant is touched, so it keeps whatever an earlier fight bound to it.
    if (!unit.SetFromServer(stored.name, stored.level, stored.hclass, stored.data)) return false;
    HeroCombatInfoBuilder builder;
    builder.SetFromSnapshot(unit);
    builder.BindDataToCombatParticipant(participant);
    return true;
}
}  // namespace

int Fight(CombatManager& manager, const StoredHero& attacker, const StoredHero& defender, int seed) {
    if (!manager.LeftParticipant() || !manager.RightParticipant()) return 0;
    // The left side may already be bound when the right one fails; this does no harm, as the next
    // fight binds both again before simulating.
    if (!Bind(attacker, *manager.LeftParticipant()) || !Bind(defender, *manager.RightParticipant())) return 0;
    return manager.SimulateCombat(seed, PopupFighting_Arena::DEFAULT_TIME_LIMIT);
}

}  // namespace ArenaRefight
