/*
 * Pages through the achievement definitions with a fixed set of cells: the number of cells is the
 * page size, and turning a page calls RefreshPage, which reloads each cell.
 */
#include "screens/hub/achievements/PopupAchievement.h"

#include "core/data/Datas.h"
#include "core/ui/NavigationPage.h"
#include "model/data/achievements/AchievementDataDictionary.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/hub/achievements/AchievementViews.h"
#include "screens/hub/achievements/PopupAchievement_AchievementUI.h"

void PopupAchievement::OnPostInit() {
    max_item_page = static_cast<int>(achievementUIs.size());
    if (navigation) navigation->SetAction([this] { RefreshPage(); });
    datas.clear();
}

void PopupAchievement::OnPostShow() {
    datas.clear();
    // The list borrows pointers to the dictionary's rows and is rebuilt at each showing.
    if (auto* dict = Datas::TryGetDict<AchievementDataDictionary>())
        for (const auto& row : dict->Datas()) datas.push_back(row.get());
    const int count = static_cast<int>(datas.size());
    // Rounds up: with 10 cells, 25 entries give 24 / 10 + 1 = 3 pages and 20 give 2.
    if (navigation && max_item_page > 0) navigation->SetMaximumPage((count - 1) / max_item_page + 1);
    RefreshPage();
}

void PopupAchievement::RefreshPage() {
    if (text_completed)
        text_completed->SetText(
            Str::Format("Completed : {0}/{1}", AchievementViews::ClaimedCount(), static_cast<int>(datas.size())));
    const int page = navigation ? navigation->CurrentPage() : 1;
    for (int i = 0; i < static_cast<int>(achievementUIs.size()); ++i) {
        // Pages count from 1, so page 3 with 10 cells starts at entry 20. Cells past the end are
        // loaded with null.
        const int at = max_item_page * (page - 1) + i;
        const AchievementData* entry = at >= 0 && at < static_cast<int>(datas.size()) ? datas[at] : nullptr;
        if (achievementUIs[i]) achievementUIs[i]->Load(entry);
    }
}
