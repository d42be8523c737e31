#pragma once
// A popup with a row of pages; every showing shows the default page.
#include "core/ui/Popup.h"
#include "core/ui/TabSet.h"

class PopupTab : public Popup, public TabSet {
public:
    void OnPostInit() override { InitTabs(); }
    void OnPostShow() override { DefaultActionOnOpen(); }
    virtual void DefaultActionOnOpen() { RefreshTab(); }
    virtual void RefreshTab() { ShowDefaultTab(); }
    virtual void OnSelectTab(int /*index*/) {}

    void OpenTab(int tabIndex) {
        if (SwitchTab(tabIndex)) OnSelectTab(tabIndex);
    }
};
