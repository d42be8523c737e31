/*
 * Rebuilds two stored heroes and has them fight under a given seed in a scene of their own. Both
 * must build before any object is created, so the early 0 leaves nothing to destroy.
 */
#include "ArenaResimulation.h"

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace {
// Fills unit first and then the builder from it. When the stored fields are refused it answers
// false with the builder untouched.
bool Build(const StoredHero& stored, HeroCloudDataUnit& unit, HeroCombatInfoBuilder& builder) {
    unit.CreateData();
    if (!unit.SetFromServer(stored.name, stored.level, stored.hclass, stored.data)) return false;
    builder.SetFromSnapshot(unit);
    return true;
}
}  // namespace

int ResimulateMatch(const StoredHero& attacker, const StoredHero& defender, int seed, float timeLimit) {
    HeroCloudDataUnit atkUnit, defUnit;
    HeroCombatInfoBuilder atk, def;
    if (!Build(attacker, atkUnit, atk) || !Build(defender, defUnit, def)) return 0;
    // A fight scene of its own, without a view: nothing of the game's scene is touched.
    GameObject* root = GameObject::Create("ServerFight");
    auto* manager = root->AddComponent<CombatManager>();
    auto* left = GameObject::Create("Attacker", root)->AddComponent<CombatParticipant>();
    auto* right = GameObject::Create("Defender", root)->AddComponent<CombatParticipant>();
    manager->SetParticipants(left, right);
    atk.BindDataToCombatParticipant(*left);
    def.BindDataToCombatParticipant(*right);
    // The winner is kept in a local, so the whole fight scene can be destroyed before returning.
    const int winner = manager->SimulateCombat(seed, timeLimit);
    Destroy(root);
    return winner;
}
