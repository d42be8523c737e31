/*
 * Shows the quest board and passes the player's actions to QuestBoard, which applies the rules to
 * the shared HeroQuest record. After an action the popup redraws from that record rather than
 * keeping counts of its own. UpdateQuestStack also refreshes both buttons, through UpdateAddable
 * for the take control. OnPostShow must read the board again before anything uses hQuest, and
 * Update does nothing until the popup is open with a board.
 */
#include "screens/hub/quests/PopupQuest.h"

#include <algorithm>
#include <string>

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/ui/ExtensionClass.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"
#include "model/data/quests/QuestDataDictionary.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/hero/quests/HeroQuest.h"
#include "model/hero/quests/QuestBoard.h"
#include "model/hero/quests/QuestCreator.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/quests/PopupQuest_QuestUI.h"

void PopupQuest::ReadBoard() {
    UserManager* user = HubRecords::User();
    hQuest = user ? user->Quest() : nullptr;
}

// Computed from the board's settings on each call, so a changed size is picked up; 0 without a
// board.
int PopupQuest::StackSize() const { return hQuest ? QuestBoard::Settings::For(*hQuest).stack : 0; }

void PopupQuest::OnPostInit() {
    // Each slot needs its root to refresh the take control after a claim.
    for (PopupQuest_QuestUI* slot : {uiQuest_1, uiQuest_2, uiQuest_3, uiQuest_4, uiQuest_5})
        if (slot) slot->root = this;
    ReadBoard();
    const GlobalConfiguration::C_Quest& config = GlobalConfiguration::Quest();
    // The configured cost is negated for display: a value of -50 would read 50.
    SetLabel(text_gemAddQuestsCost, std::to_string(-config.QUEST_ADD_COST()));
    SetLabel(text_AddQuestCount, Str::Format("+{0} Quests to Stack", config.QUEST_ADD_COUNT()));
    if (hQuest) UpdateQuestStack(hQuest->StackRemaining(), StackSize());
    ReloadQuest();
}

void PopupQuest::OnPostShow() {
    ReadBoard();
    if (!hQuest) {
        Log::Error("Quest board: the player's records are not loaded");
        return;
    }
    // The next stack time is repaired before the wait is read below, so the countdown starts from
    // the corrected time.
    QuestBoard::RepairNextStackTime(*hQuest, QuestBoard::Now());
    UpdateQuestStack(hQuest->StackRemaining(), StackSize());
    // The wait is 64-bit and the label takes an int; clamping before the cast keeps a huge value
    // from wrapping.
    UpdateQuestTimeCount(
        static_cast<int>(std::clamp<int64_t>(QuestBoard::TimeToNextQuest(*hQuest), -2147483647, 2147483647)));
    ReloadQuest();
}

void PopupQuest::Update() {
    if (!isOpened() || !hQuest) return;
    const int before = hQuest->StackRemaining();
    // A false result leaves both labels as they are.
    if (!QuestBoard::RefillStack(*hQuest, QuestBoard::Now())) return;
    // Grown by the clock, or cut back to the stack size: either way the label follows.
    if (hQuest->StackRemaining() != before) UpdateQuestStack(hQuest->StackRemaining(), StackSize());
    UpdateQuestTimeCount(
        static_cast<int>(std::clamp<int64_t>(QuestBoard::TimeToNextQuest(*hQuest), -2147483647, 2147483647)));
}

void PopupQuest::UpdateQuestStack(int current, int max) {
    SetLabel(text_questStack, Str::Format("{0}/{1}", current, max));
    // The add is offered only while all the quests it sells fit.
    QuestBoard::Settings settings = hQuest ? QuestBoard::Settings::For(*hQuest) : QuestBoard::Settings{};
    // The add button is judged against the same size the label shows, whatever size the settings
    // held.
    settings.stack = max;
    ExtensionClass::SetActiveSelf(object_buttonAddMoreQuest, QuestBoard::CanAddQuests(current, settings));
    UpdateAddable();
}

void PopupQuest::UpdateAddable() {
    if (!hQuest) {
        ExtensionClass::SetActiveSelf(object_buttonQueueQuest, false);
        return;
    }
    // The take is limited by free slots and by stacked quests: three free slots with two quests
    // waiting offer 2, and no free slot or an empty stack hides the button.
    const int n = std::min(CountCompleteOrEmptyQuest(*hQuest), hQuest->StackRemaining());
    if (n <= 0) {
        ExtensionClass::SetActiveSelf(object_buttonQueueQuest, false);
        return;
    }
    ExtensionClass::SetActiveSelf(object_buttonQueueQuest, true);
    SetLabel(text_QueueNewQuest, n == 1 ? std::string("Get 1 new Quest") : Str::Format("Get {0} new Quests", n));
}

// Takes whole seconds and pads them to two digits, so 125 reads 2:05.
void PopupQuest::UpdateQuestTimeCount(int questTime) {
    SetLabel(text_questTimeCount, Str::Format("{0}:{1:D2}", questTime / 60, questTime % 60));
}

// A claimed quest still sits in its slot but counts as free, because a new quest may replace it. A
// completed, unclaimed one does not count.
int PopupQuest::CountCompleteOrEmptyQuest(const HeroQuest& h) {
    int n = 0;
    for (int slot = 1; slot <= HeroQuest::SLOT_COUNT; ++slot) {
        const Quest* q = h.GetQuest(slot);
        n += q == nullptr || q->IsClaimed();
    }
    return n;
}

void PopupQuest::ReloadQuest() {
    PopupQuest_QuestUI* slots[] = {uiQuest_1, uiQuest_2, uiQuest_3, uiQuest_4, uiQuest_5};
    // Board slots are numbered from 1 and the array from 0. The array holds five entries, so
    // SLOT_COUNT must not exceed five. Without a board every slot is loaded as empty.
    for (int i = 0; i < HeroQuest::SLOT_COUNT; ++i)
        if (slots[i]) slots[i]->Load(hQuest ? hQuest->GetQuest(i + 1) : nullptr);
}

// QuestBoard fills the slots and changes the stack; the label, buttons and slots are then redrawn
// together. Missing stats count as level 1.
void PopupQuest::GetNewQuest() {
    if (!hQuest) return;
    HeroStats* stats = HubRecords::Stats();
    QuestBoard::TakeNewQuests(*hQuest, stats ? stats->HeroLevel() : 1);
    UpdateQuestStack(hQuest->StackRemaining(), StackSize());
    ReloadQuest();
}

// Builds one quest and hands its ownership to the caller without placing it in a slot or touching
// the stack. Returns null without quest data or a board.
std::unique_ptr<Quest> PopupQuest::GetNewRandomQuest() {
    auto* quests = Datas::TryGetDict<QuestDataDictionary>();
    HeroStats* stats = HubRecords::Stats();
    if (!quests || !hQuest) return nullptr;
    return QuestCreator::Pool().CreateQuestFromQuestData(quests->GetRandomQuestData(hQuest),
                                                         stats ? stats->HeroLevel() : 1);
}

void PopupQuest::AddQuestsToStack() {
    HeroWallet* wallet = HubRecords::Wallet();
    if (!hQuest || !wallet) return;
    // The same settings serve the purchase and the shortage dialog, so both use one price.
    const QuestBoard::Settings settings = QuestBoard::Settings::For(*hQuest);
    const QuestBoard::AddResult result = QuestBoard::AddQuestsToStack(*hQuest, *wallet, QuestBoard::Now(), settings);
    if (result == QuestBoard::AddResult::NoRoom) {
        Log::Info("Quest board: the quests to add do not fit in the stack");
        // Redrawing also hides the add button if the quests no longer fit.
        UpdateQuestStack(hQuest->StackRemaining(), StackSize());
        return;
    }
    if (result == QuestBoard::AddResult::NotEnoughGems) {
        Log::Info("Quest board: not enough gems to add quests");
        // The dialog gets the shortfall: a cost of 50 against 30 gems gives 20.
        if (auto* dialog = UISystem::ShowPopup<PopupDialog>(); dialog && dialog->options)
            dialog->ShowOptionDialog().ShowNotEnoughGem(settings.addCost - wallet->Gem());
        return;
    }
    UpdateQuestStack(hQuest->StackRemaining(), StackSize());
    ReloadQuest();
}
