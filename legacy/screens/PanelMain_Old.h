#pragma once
// The first-generation hub, as far as the duel needs it: the way into the adventure
// and instance panels, the place a duel's result returns to, and the way back to the
// current hub.
#include "core/ui/Panel.h"

class PanelMain_Old : public Panel {
public:
    void OpenAdventure();
    void OpenInstance();
    void OnPhysicBackButtonDown() override { OnClick_Back(); }
    void OnClick_Back();
};
