/*
 * Runs the board's rules as static functions without state of their own: what they change lives in
 * the HeroQuest, the wallet and the quest passed in. The short overloads read Settings from the
 * configuration and forward to the long ones, which take every number as an argument. RefillStack
 * turns elapsed clock time into stack, TakeNewQuests spends stack on free slots, and
 * AddQuestsToStack adds stack for gems. The next stack time counts only while the stack is below
 * its size, so a step that crosses that border also moves it.
 */
#include "model/hero/quests/QuestBoard.h"

#include <algorithm>

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "core/utils/UtilsTimer.h"
#include "model/data/quests/QuestDataDictionary.h"
#include "model/hero/HeroWallet.h"
#include "model/hero/quests/HeroQuest.h"
#include "model/hero/quests/QuestCreator.h"
#include "model/hero/quests/QuestSaves.h"
#include "platform/log/Log.h"

QuestBoard::Settings QuestBoard::Settings::For(const HeroQuest& board) {
    const GlobalConfiguration::C_Quest& q = GlobalConfiguration::Quest();
    Settings s;
    s.stack = q.GetQuestStack(board.IsUpgrade());
    s.cooldown = q.GetQuestCdTime(board.IsUpgrade());
    s.plainStack = q.QUEST_STACK();
    s.plainCooldown = q.QUEST_COOLDOWN_TIME();
    s.addCount = q.QUEST_ADD_COUNT();
    s.addCost = q.QUEST_ADD_COST();
    return s;
}

bool QuestBoard::RefillStack(HeroQuest& board, int64_t now, const Settings& settings) {
    // Only an equal time is skipped; a clock that went back is still stored as the current time.
    if (now == board.CurrentTime()) return false;
    board.SetCurrentTime(now);
    if (now >= board.NextStackTime()) {
        // The configuration refuses a zero cool-down; guard the division anyway.
        const int64_t cooldown = std::max(1, settings.cooldown);
        // The + 1 counts the quest due at the next time itself. With next time 1000, cool-down 600
        // and now 2300, 1300 / 600 + 1 gives 3.
        const int64_t k = (now - board.NextStackTime()) / cooldown + 1;
        // Summed in 64 bits, so a very long absence cannot overflow before the comparison with the
        // stack size.
        const int64_t stack = static_cast<int64_t>(board.StackRemaining()) + k;
        if (stack < settings.stack) {
            board.SetStackRemaining(static_cast<int>(stack));
            // Moving by whole cool-downs keeps the part already waited: in the example the next
            // time becomes 2800, 500 seconds away.
            board.SetNextStackTime(board.NextStackTime() + k * cooldown);
        } else {
            // Quests beyond the stack size are dropped, and with both times at the clock
            // TimeToNextQuest gives 0.
            board.SetStackRemaining(settings.stack);
            board.SetNextStackTime(now);
            board.SetCurrentTime(now);
        }
    }
    // True means the second was handled, not that the stack grew.
    return true;
}

bool QuestBoard::RefillStack(HeroQuest& board, int64_t now) { return RefillStack(board, now, Settings::For(board)); }

// Works from the time stored on the board, not from the clock, so it is as fresh as the last
// refill.
int64_t QuestBoard::TimeToNextQuest(const HeroQuest& board) { return board.NextStackTime() - board.CurrentTime(); }

bool QuestBoard::RepairNextStackTime(HeroQuest& board, int64_t now, const Settings& settings) {
    if (board.StackRemaining() >= settings.plainStack) return false;
    const double ahead = static_cast<double>(board.NextStackTime() - now);
    // Compared as doubles, so doubling a large cool-down cannot overflow an int. With 600, a time
    // 1200 ahead stays and 1201 is cut to 600.
    if (!(ahead > 2.0 * settings.plainCooldown)) return false;
    board.SetNextStackTime(now + settings.plainCooldown);
    QuestSaves::SaveUser();
    return true;
}

bool QuestBoard::RepairNextStackTime(HeroQuest& board, int64_t now) {
    return RepairNextStackTime(board, now, Settings::For(board));
}

int QuestBoard::TakeNewQuests(HeroQuest& board, int heroLevel, QuestDataDictionary& quests, const Settings& settings) {
    const int before = board.StackRemaining();
    int taken = 0;
    // The stack is not reduced until the loop has ended, so the limit stays the stack held at the
    // start.
    for (int slot = 1; slot <= HeroQuest::SLOT_COUNT && taken < board.StackRemaining(); ++slot) {
        const Quest* current = board.GetQuest(slot);
        if (current && !current->IsClaimed()) continue;
        QuestData* pick = quests.GetRandomQuestData(&board);
        if (!pick) {
            Log::Warning("Quest board: no quest definition left to offer");
            break;
        }
        std::unique_ptr<Quest> quest = QuestCreator::Pool().CreateQuestFromQuestData(pick, heroLevel);
        if (!quest) break;
        // Placed before the next pick is drawn, because that pick is handed the board as it then
        // stands.
        board.SetQuest(slot, std::move(quest));
        ++taken;
    }
    board.SetStackRemaining(before - taken);
    // Leaving the full state starts the cool-down; below it, the running one is left alone. This
    // relies on RefillStack having kept the next time at the clock: from 5 of 5 with next time
    // 1000, taking two leaves 3 and a next time of 1600.
    if (before >= settings.stack && board.StackRemaining() < settings.stack)
        board.SetNextStackTime(board.NextStackTime() + settings.cooldown);
    if (taken > 0) QuestSaves::SaveUser();
    return taken;
}

int QuestBoard::TakeNewQuests(HeroQuest& board, int heroLevel) {
    QuestDataDictionary* quests = Datas::GetDict<QuestDataDictionary>();
    if (!quests) return 0;
    return TakeNewQuests(board, heroLevel, *quests, Settings::For(board));
}

bool QuestBoard::CanAddQuests(int stackRemaining, const Settings& settings) {
    // With a size of 5 and an add count of 2, a stack of 3 may buy and a stack of 4 may not.
    return settings.addCount > 0 && static_cast<int64_t>(stackRemaining) + settings.addCount <= settings.stack;
}

QuestBoard::AddResult QuestBoard::AddQuestsToStack(HeroQuest& board, HeroWallet& wallet, int64_t now,
                                                   const Settings& settings) {
    // Both refusals come before the first change, so a failed purchase costs nothing.
    if (!CanAddQuests(board.StackRemaining(), settings)) return AddResult::NoRoom;
    if (wallet.Gem() < settings.addCost) return AddResult::NotEnoughGems;
    wallet.AddGem(-static_cast<int64_t>(settings.addCost));
    board.SetStackRemaining(board.StackRemaining() + settings.addCount);
    // Reaching the full size ends the cool-down, as in RefillStack.
    if (board.StackRemaining() >= settings.stack) {
        board.SetNextStackTime(now);
        board.SetCurrentTime(now);
    }
    // The gems are spent: keep the purchase.
    QuestSaves::SaveUser();
    return AddResult::Added;
}

QuestBoard::AddResult QuestBoard::AddQuestsToStack(HeroQuest& board, HeroWallet& wallet, int64_t now) {
    return AddQuestsToStack(board, wallet, now, Settings::For(board));
}

QuestBoard::ClaimResult QuestBoard::Claim(Quest* quest) {
    if (!quest) return ClaimResult::NoQuest;
    if (quest->IsClaimed()) return ClaimResult::AlreadyClaimed;
    if (!quest->IsCompleted()) return ClaimResult::NotCompleted;
    // Set before paying, because CompleteQuest saves the user record and that record must already
    // hold the claim. The completion test has to come earlier still: the collect kinds give up the
    // very items it counts.
    quest->SetIsClaimed(true);
    quest->CompleteQuest();
    return ClaimResult::Claimed;
}

int64_t QuestBoard::Now() {
    const UtilsTimer* timer = UtilsCenter::Get<UtilsTimer>(UtilsId::TIMER);
    return timer ? timer->GetCurrentTime() : 0;
}
