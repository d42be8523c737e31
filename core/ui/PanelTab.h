#pragma once
// A panel with a row of pages; every opening shows the default page.
#include "core/ui/Panel.h"
#include "core/ui/TabSet.h"

class PanelTab : public Panel, public TabSet {
public:
    void OnPostInit() override { InitTabs(); }
    void OnPostOpen() override { DefaultActionOnOpen(); }
    virtual void DefaultActionOnOpen() { RefreshTab(); }
    virtual void RefreshTab() { ShowDefaultTab(); }
    virtual void OnSelectTab(int /*index*/) {}

    // Bound to the page buttons.
    void OpenTab(int tabIndex) {
        if (SwitchTab(tabIndex)) OnSelectTab(tabIndex);
    }
};
