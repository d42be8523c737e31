#pragma once
// The row of pages shared by PanelTab and PopupTab: the pages, their header images
// with the selected and unselected sprites, the default and the current page.
#include <string>
#include <vector>

class Image;
class Tab;

class TabSet {
public:
    std::vector<Tab*> tabs;
    std::vector<Image*> tabSelects;  // one header per page; may be empty
    std::string tabSelectOn;
    std::string tabSelectOff;
    int defaultIndex = 0;
    int currentIndex = 0;

    // The page at index when it is a T, else none.
    template <class T>
    T* GetTab(int index) const {
        if (index < 0 || index >= static_cast<int>(tabs.size())) return nullptr;
        return dynamic_cast<T*>(tabs[index]);
    }

protected:
    void InitTabs();
    // The page switch of OpenTab, without OnSelectTab; false for an index outside.
    bool SwitchTab(int tabIndex);
    // Closes every shown page and opens the default one.
    void ShowDefaultTab();

private:
    Tab* At(int index) const;
    void SetHeader(int index, const std::string& sprite);
};
