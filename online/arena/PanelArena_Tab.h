#pragma once
// Base of the arena panel's pages: each knows the panel and, through it, the hero
// snapshot the arena publishes.
#include "core/ui/Tab.h"

class PanelArena;

class PanelArena_Tab : public Tab {
public:
    PanelArena* root = nullptr;
    void SetRoot(PanelArena* panel) { root = panel; }
};
