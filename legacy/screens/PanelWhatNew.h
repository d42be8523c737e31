#pragma once
// The news panel of the first-generation screens, under their top bar.
#include "core/ui/Panel.h"

class ShareContent_Old;

class PanelWhatNew : public Panel {
public:
    ShareContent_Old* shareContent = nullptr;

    void OnPostOpen() override;
    // Bound to a button: opens the first-generation hub.
    void OpenMainmenu();
};
