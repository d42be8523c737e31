/*
 * Switches between the pages of a row and swaps their header sprites, with currentIndex recording
 * which page is open.
 */
#include "core/ui/TabSet.h"

#include "core/ui/Tab.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"

Tab* TabSet::At(int index) const { return index >= 0 && index < static_cast<int>(tabs.size()) ? tabs[index] : nullptr; }

void TabSet::SetHeader(int index, const std::string& sprite) {
    if (tabSelects.empty()) return;
    if (index >= 0 && index < static_cast<int>(tabSelects.size()) && tabSelects[index])
        tabSelects[index]->SetSprite(sprite);
}

void TabSet::InitTabs() {
    for (Tab* tab : tabs)
        if (tab) tab->Init();
}

// From page 0, SwitchTab(2) closes page 0 before opening page 2; an index without a page changes
// nothing.
bool TabSet::SwitchTab(int tabIndex) {
    Tab* next = At(tabIndex);
    if (!next) {
        Log::Warning("No tab page at index " + std::to_string(tabIndex));
        return false;
    }
    // Choosing the open page again refreshes it instead of reopening it.
    if (tabIndex == currentIndex) {
        next->RefreshTab();
        return true;
    }
    if (Tab* current = At(currentIndex)) current->Close();
    SetHeader(currentIndex, tabSelectOff);
    currentIndex = tabIndex;
    next->Open();
    SetHeader(currentIndex, tabSelectOn);
    return true;
}

void TabSet::ShowDefaultTab() {
    for (Tab* tab : tabs)
        if (tab && tab->isActive()) tab->Close();
    // Off before on: when the current page is the default, both calls hit one header and the last
    // must win.
    SetHeader(currentIndex, tabSelectOff);
    SetHeader(defaultIndex, tabSelectOn);
    currentIndex = defaultIndex;
    if (Tab* tab = At(defaultIndex)) tab->Open();
}
