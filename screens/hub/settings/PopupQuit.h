#pragma once
// Confirms leaving the game. Quitting saves the player's records first.
#include "core/ui/Popup.h"

class PopupQuit : public Popup {
public:
    void OnPhysicBackButtonDown() override {}
    // Bound to the confirm button.
    void Quit();
    void CheckRate() {}
};
