#pragma once
// The shared dialog of the current screens, with a one-button and a two-button layout.
// The back key never closes it. Showing it while open replaces layout, texts and
// callbacks (one popup on screen, a second stack entry).
#include "core/ui/Popup.h"
#include "core/ui/PopupDialog_Confirmation.h"
#include "core/ui/PopupDialog_Options.h"

class PopupDialog : public Popup {
public:
    PopupDialog_Confirmation* confirm = nullptr;
    PopupDialog_Options* options = nullptr;

    void OnPostInit() override;
    void OnPhysicBackButtonDown() override {}

    // Both need the layouts the scene gives the dialog.
    PopupDialog_Confirmation& ShowConfirmationDialog();
    PopupDialog_Options& ShowOptionDialog();
};
