/*
 * Shows one achievement according to its state on the live records and lets the player claim its
 * gems. ShowAchievement remembers the entry that OnClaim later acts on, so it has to run before a
 * claim can do anything. After a claim attempt the popup closes and the list is redrawn.
 */
#include "screens/hub/achievements/PopupAchievementInfo.h"

#include <string>

#include "core/ui/ExtensionClass.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"
#include "model/data/achievements/AchievementData.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/hub/achievements/AchievementViews.h"
#include "screens/hub/achievements/PopupAchievement.h"

void PopupAchievementInfo::ShowAchievement(const AchievementData* achievement) {
    acv = achievement;
    // With null the labels keep their text, and OnClaim finds nothing to claim.
    if (!acv) return;
    SetLabel(text_achievementName, acv->Name());
    if (image_achievementIcon) image_achievementIcon->SetSprite(acv->Icon());
    SetLabel(text_achievementContent, acv->GetDescription());
    SetLabel(text_gem, std::to_string(acv->Gem_reward()));
    const AchievementRules::State state = AchievementViews::StateOf(*acv);
    // The icon stays grey even while claimable; it gains colour only once the reward is claimed.
    if (image_achievementIcon) image_achievementIcon->grey = state != AchievementRules::State::Claimed;
    ExtensionClass::SetActiveSelf(obj_buttonClaim, state == AchievementRules::State::Claimable);
    switch (state) {
        case AchievementRules::State::Claimed:
            SetLabel(text_achievementProgress, "<color=green>Completed!</color>");
            break;
        case AchievementRules::State::Claimable:
            SetLabel(text_achievementProgress, "<color=green>Claimable</color>");
            break;
        case AchievementRules::State::InProgress:
            // Only achievements that allow it show numbers, such as 7 / 10 for a counter of 7 and
            // a target of 10; the others get a plain text.
            SetLabel(text_achievementProgress, acv->Allow_trackNumb()
                                                   ? Str::Format("<color=green>{0}</color> / <color=red>{1}</color>",
                                                                 AchievementViews::CounterOf(*acv), acv->Value())
                                                   : std::string("<color=red>Not completed!</color>"));
            break;
    }
}

void PopupAchievementInfo::OnClaim() {
    // The rules check the counter and the claimed list themselves, pay once and save.
    if (acv && AchievementRules::Claim(*acv) == AchievementRules::ClaimResult::Claimed) {
        if (auto* dialog = UISystem::ShowPopup<PopupDialog>(); dialog && dialog->confirm)
            dialog->ShowConfirmationDialog()
                .SetTitle("Achievement Reward")
                .SetContent(Str::Format("You have received <#00FFFF>{0} gems</color>.", acv->Gem_reward()))
                .SetConfirmText("Ok");
    }
    // Closing and redrawing happen whatever the claim returned, so the list's states and completed
    // count follow the records.
    ForceClose();
    if (auto* list = UISystem::GetPopup<PopupAchievement>()) list->RefreshPage();
}
