#pragma once
// The achievements a page at a time, with each one's state, and the count of those
// claimed. An entry opens its detail popup, where the claim is.
#include <vector>

#include "core/ui/Popup.h"

class AchievementData;
class NavigationPage;
class PopupAchievement_AchievementUI;
class Text;

class PopupAchievement : public Popup {
public:
    std::vector<PopupAchievement_AchievementUI*> achievementUIs;
    NavigationPage* navigation = nullptr;
    Text* text_completed = nullptr;
    int max_item_page = 1;
    std::vector<const AchievementData*> datas;

    void OnPostInit() override;
    void OnPostShow() override;
    void RefreshPage();
};
