#pragma once
// Stand-ins for screens the hub opens before they are built: each is a named, empty
// screen that says so ("Shop: coming soon"). The panels' back key and button return
// to the hub; the popups close as any popup does.
#include "core/ui/Panel.h"
#include "core/ui/Popup.h"

class ComingSoonPanel : public Panel {
public:
    void OnPhysicBackButtonDown() override;
    void OnClick_Back();
};

class ComingSoonPopup : public Popup {};
