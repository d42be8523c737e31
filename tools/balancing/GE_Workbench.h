#pragma once
// The balancing editor's classes without a window, for the command line and tests:
// the static data and configuration loaded, the shared utilities registered, a combat
// manager with its two participants and the two test-hero editors (owner, opponent).
// Nothing here opens or writes the player's save.
#include <string>

class CombatManager;
class GE_PanelMain_Combat_HeroEdit;
class GameObject;

class GE_Workbench {
public:
    // False with the reason when the configuration or the data cannot be loaded.
    bool Open(std::string* error);

    CombatManager* combat = nullptr;
    GE_PanelMain_Combat_HeroEdit* owner = nullptr;
    GE_PanelMain_Combat_HeroEdit* opponent = nullptr;
    GameObject* root = nullptr;
};
