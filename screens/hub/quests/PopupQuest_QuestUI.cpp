/*
 * Draws one quest slot from the quest it was last given and passes claims to QuestBoard. Load
 * stores the pointer and redraws; a successful claim redraws the slot and then notifies the popup.
 * The slot does not own the quest, so it must be loaded again whenever the board replaces it.
 */
#include "screens/hub/quests/PopupQuest_QuestUI.h"

#include <string>

#include "core/ui/ExtensionClass.h"
#include "model/hero/quests/Quest.h"
#include "model/hero/quests/QuestBoard.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/hub/quests/PopupQuest.h"

void PopupQuest_QuestUI::Reload() {
    if (!quest) {
        ExtensionClass::SetActiveSelf(object_empty, true);
        ExtensionClass::SetActiveSelf(object_questContent, false);
        return;
    }
    ExtensionClass::SetActiveSelf(object_empty, false);
    ExtensionClass::SetActiveSelf(object_questContent, true);
    SetLabel(text_questName, quest->GetQuestName());
    SetLabel(text_expReward, std::to_string(quest->ExpReward()));
    SetLabel(text_goldReward, std::to_string(quest->GoldReward()));
    SetLabel(text_gemReward, std::to_string(quest->GemReward()));
    SetLabel(text_soulReward, std::to_string(quest->SoulReward()));
    const bool claimed = quest->IsClaimed();
    // Claimed is tested first, so exactly one of the three states is on: 10 of 10 is completed
    // before the claim and only claimed after it.
    const bool completed = !claimed && quest->CurrentValue() >= quest->MaximumValue();
    ExtensionClass::SetActiveSelf(object_state_claimed, claimed);
    ExtensionClass::SetActiveSelf(object_state_completed, completed);
    ExtensionClass::SetActiveSelf(object_state_notCompleted, !claimed && !completed);
    if (!claimed && !completed)
        SetLabel(text_completion, Str::Format("{0}/{1}", quest->CurrentValue(), quest->MaximumValue()));
}

void PopupQuest_QuestUI::OnClaimed() {
    // The board checks completion itself: a claim control reached any other way pays
    // nothing.
    if (QuestBoard::Claim(quest) != QuestBoard::ClaimResult::Claimed) return;
    Reload();
    // The claimed slot now counts as free, so the take button may appear or offer one more quest.
    if (root) root->UpdateAddable();
}
