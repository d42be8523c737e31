/*
 * Loads the configuration and game data, then builds the small object tree that fights and hero
 * editing need, all of it under one root. The order matters: configuration, utilities, data,
 * objects.
 */
#include "tools/balancing/GE_Workbench.h"

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "core/config/GlobalConfiguration.h"
#include "model/data/GameDataTables.h"
#include "platform/scene/GameObject.h"
#include "scenes/GameUtilities.h"
#include "tools/balancing/GE_PanelMain_Combat_HeroEdit.h"

bool GE_Workbench::Open(std::string* error) {
    if (!GlobalConfiguration::EnsureLoaded()) {
        // The error pointer is optional; a caller passing null learns of the failure from the
        // return value alone.
        if (error) *error = GlobalConfiguration::LastError();
        return false;
    }
    // The utilities first: the fight plugs its skill classes in before the data are read.
    RegisterToolUtilities();
    if (!GameDataTables::Load(error)) return false;
    // Objects are created only once both loads have succeeded, so a failed first Open leaves all
    // four pointers null.
    root = GameObject::Create("Balancing");
    GameObject* world = GameObject::Create("Combat", root);
    combat = world->AddComponent<CombatManager>();
    auto* left = GameObject::Create("Left", world)->AddComponent<CombatParticipant>();
    auto* right = GameObject::Create("Right", world)->AddComponent<CombatParticipant>();
    combat->SetParticipants(left, right);
    owner = GameObject::Create("Owner", root)->AddComponent<GE_PanelMain_Combat_HeroEdit>();
    opponent = GameObject::Create("Opponent", root)->AddComponent<GE_PanelMain_Combat_HeroEdit>();
    return true;
}
