#pragma once
// The first-generation adventure panel: the map list (tab 0) and the monster list of a
// chosen map (tab 1). Back leaves the monster list for the maps, and the maps for the
// first-generation hub.
#include "core/ui/PanelTab.h"

class PanelAdventure_Old : public PanelTab {
public:
    void OnPhysicBackButtonDown() override { Back(); }
    void Back();
};

// The first-generation instance panel: one page, the instance list.
class PanelInstance_Old : public PanelTab {
public:
    void OnPhysicBackButtonDown() override { Back(); }
    void Back();
};
