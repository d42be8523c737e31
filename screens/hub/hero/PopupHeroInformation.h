#pragma once
// The hero sheet: the attribute page (spend free points, reset them for gems, change
// the class) and the statistics page, browsed with a page control. Showing it reads
// the hero afresh.
#include <vector>

#include "core/ui/Popup.h"

class NavigationPage;
class Tab;

class PopupHeroInformation : public Popup {
public:
    // Page 1 (index 0) the attributes, page 2 the statistics.
    std::vector<Tab*> tabs;
    NavigationPage* navigation = nullptr;

    void Init() override;
    void OnPostShow() override;
    void OnPreClose() override;

    void RefreshPage();
    // Bound to the reset button: asks to spend gems on giving back every point.
    void ResetAttributes();
    void OnUserAcceptResetAttributes();
};
