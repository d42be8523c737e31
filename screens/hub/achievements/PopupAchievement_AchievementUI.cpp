/*
 * Fills one achievement cell and opens its details on a press. Load keeps the achievement in acv,
 * asks AchievementViews for its state, and from that one state sets the icon's grey, the progress
 * text and the claim control together. OnClick hands the same acv to the detail popup, so a cell
 * loaded with none ignores a press.
 */
#include "screens/hub/achievements/PopupAchievement_AchievementUI.h"

#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "model/data/achievements/AchievementData.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/hub/achievements/AchievementViews.h"
#include "screens/hub/achievements/PopupAchievementInfo.h"

void PopupAchievement_AchievementUI::Load(const AchievementData* achievement) {
    acv = achievement;
    if (!acv) {
        ExtensionClass::SetActiveSelf(gameObject(), false);
        return;
    }
    // Shown again explicitly, because an earlier Load with none may have hidden this same cell.
    ExtensionClass::SetActiveSelf(gameObject(), true);
    if (image_icon) image_icon->SetSprite(acv->Icon());
    if (text_achievementName) text_achievementName->SetText(acv->Name());
    const AchievementRules::State state = AchievementViews::StateOf(*acv);
    // A claimable achievement is grey too; the colour comes only once the reward is claimed.
    if (image_icon) image_icon->grey = state != AchievementRules::State::Claimed;
    Text* progress = text_achievementProgress;
    switch (state) {
        case AchievementRules::State::Claimed:
            if (progress) {
                ExtensionClass::SetActiveSelf(progress->gameObject(), true);
                progress->SetText("Completed");
            }
            ExtensionClass::SetActiveSelf(button_claim, false);
            break;
        case AchievementRules::State::Claimable:
            // The claim control replaces the progress text in this state; the other two states do
            // the reverse.
            if (progress) ExtensionClass::SetActiveSelf(progress->gameObject(), false);
            ExtensionClass::SetActiveSelf(button_claim, true);
            break;
        case AchievementRules::State::InProgress:
            if (progress) {
                ExtensionClass::SetActiveSelf(progress->gameObject(), true);
                // With tracking allowed, a counter of 3 and a target of 10 reads 3/10, green then
                // red.
                progress->SetText(acv->Allow_trackNumb()
                                      ? Str::Format("<color=green>{0}</color>/<color=red>{1}</color>",
                                                    AchievementViews::CounterOf(*acv), acv->Value())
                                      : std::string("<color=red>Not completed!</color>"));
            }
            ExtensionClass::SetActiveSelf(button_claim, false);
            break;
    }
}

void PopupAchievement_AchievementUI::OnClick() {
    if (!acv) return;
    if (auto* info = UISystem::ShowPopup<PopupAchievementInfo>()) info->ShowAchievement(acv);
}
