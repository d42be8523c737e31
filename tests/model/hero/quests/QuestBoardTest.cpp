/*
 * Drives the QuestBoard functions against a hero's quest board, passing the clock in as plain
 * seconds so that no test waits on real time. The board keeps a stack of waiting quests, the time
 * the next one is due and its numbered slots; refilling and buying raise the stack, and taking
 * moves quests from it into slots. Tests about timing alone use a bare local HeroQuest, while
 * those that check wallet, stats or saving use the board of the live user record. A save is
 * noticed by the user key appearing in the key-value store, so a test that checks it more than
 * once has to delete the key in between.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/config/GlobalConfiguration.h"
#include "model/data/quests/QuestEventKinds.h"
#include "model/hero/quests/HeroQuest.h"
#include "model/hero/quests/QuestBoard.h"
#include "model/hero/quests/QuestCreator.h"
#include "model/hero/quests/QuestWorld.h"
#include "platform/resources/Resources.h"

namespace {

// The plain and the current values start out equal here, so a test that must show which of the two
// a function reads has to change stack and cooldown itself, as the repair test does.
class QuestBoardTest : public QuestWorld {
protected:
    void SetUp() override {
        QuestWorld::SetUp();
        settings.stack = 5;
        settings.cooldown = 600;
        settings.plainStack = 5;
        settings.plainCooldown = 600;
        settings.addCount = 3;
        settings.addCost = 20;
        // This is the one definition in the dictionary, so a pick can give nothing else. Its
        // maximum of 10 is above the five slots used here and so does not limit a take unless a
        // test lowers it.
        forge = AddQuest<Quest_ForgeItemSuccess>(1, 10, 10);
    }

    HeroQuest& Board() { return *user->Quest(); }
    // The claimed flag is set on the quest read back from the board, because the created object
    // goes straight into SetQuest and no pointer to it is kept here.
    void Fill(int slot, bool claimed) {
        Board().SetQuest(slot, QuestCreator::Pool().CreateQuestFromQuestData(forge, 1));
        Board().GetQuest(slot)->SetIsClaimed(claimed);
    }

    QuestBoard::Settings settings;
    // Not owned: the quest dictionary of the base fixture holds the definition. Changing a field
    // through this pointer changes what later picks and rewards work with.
    Quest_ForgeItemSuccess* forge = nullptr;
};

}  // namespace

TEST_F(QuestBoardTest, RefillAddsEveryPassedCooldownAndStopsAtTheStackSize) {
    struct Case {
        int stack;
        int64_t next, now;
        int wantStack;
        int64_t wantNext, wantWait;
    };
    // In the last row the cool-downs end at 500 and 1100. At 1099 only the first has passed, so
    // the stack goes from 0 to 1 and one second is left.
    const Case cases[] = {
        {2, 1000, 1700, 4, 2200, 500},  // two cool-downs: the one due at 1000 and the one at 1600
        {2, 1000, 2250, 5, 2250, 0},    // three: full, the next time follows the clock
        {2, 1000, 999, 2, 1000, 1},     // not due yet
        {2, 1000, 1000, 3, 1600, 600},  // due exactly now
        {4, 0, 70000, 5, 70000, 0},     // a new record: the first open second fills the stack
        {4, 0, 1, 5, 1, 0},
        {0, 500, 1099, 1, 1100, 1},
    };
    for (const auto& c : cases) {
        // Each row needs a fresh board, since a refill remembers the second it last handled and a
        // reused board would carry that time into the next row.
        HeroQuest board;
        board.SetStackRemaining(c.stack);
        board.SetNextStackTime(c.next);
        // True means that this clock second was handled, not that a quest was added: the row at
        // 999 adds nothing and still expects true.
        EXPECT_TRUE(QuestBoard::RefillStack(board, c.now, settings));
        EXPECT_EQ(board.StackRemaining(), c.wantStack) << c.now;
        EXPECT_EQ(board.NextStackTime(), c.wantNext) << c.now;
        EXPECT_EQ(board.CurrentTime(), c.now);
        // No clock is passed here, so the wait comes from the current time the refill has just
        // stored: 2200 - 1700 = 500 in the first row.
        EXPECT_EQ(QuestBoard::TimeToNextQuest(board), c.wantWait) << c.now;
    }
}

TEST_F(QuestBoardTest, RefillActsOncePerClockSecondAndCatchesUpAfterTheBoardWasClosed) {
    HeroQuest board;
    board.SetStackRemaining(1);
    board.SetNextStackTime(600);
    // The stored time differs from 101, so the first call below counts as a new second and the
    // second call does not.
    board.SetCurrentTime(100);
    EXPECT_TRUE(QuestBoard::RefillStack(board, 101, settings));
    EXPECT_FALSE(QuestBoard::RefillStack(board, 101, settings)) << "the same second twice";
    EXPECT_EQ(board.StackRemaining(), 1);
    // Open every second up to 1300: one quest at 600 and one at 1200.
    for (int64_t t = 102; t <= 1300; ++t) QuestBoard::RefillStack(board, t, settings);
    EXPECT_EQ(board.StackRemaining(), 3);
    // The next time moves on from the due time by whole cool-downs, 600 to 1200 to 1800, so it
    // does not drift with the second in which the refill ran.
    EXPECT_EQ(board.NextStackTime(), 1800);
    // Closed from 1300 to 3100 (nothing runs), then opened again: 1800, 2400 and 3000
    // all count in that first second.
    QuestBoard::RefillStack(board, 3100, settings);
    // Three more would make 3 + 3 = 6, but the size is 5. As the stack is full, the next time
    // becomes the clock, 3100, instead of 3000 + 600 = 3600.
    EXPECT_EQ(board.StackRemaining(), 5);
    EXPECT_EQ(board.NextStackTime(), 3100);
    QuestBoard::RefillStack(board, 3101, settings);
    EXPECT_EQ(board.StackRemaining(), 5);
    EXPECT_EQ(board.NextStackTime(), 3101) << "a full stack keeps its next time at the clock";
    EXPECT_FALSE(UserSaved()) << "the refill saves nothing";
}

TEST_F(QuestBoardTest, TakingFillsEmptyAndClaimedSlotsInOrderAndStartsTheCooldown) {
    Fill(2, false);
    Fill(4, true);
    Fill(5, false);
    Board().SetStackRemaining(5);
    Board().SetNextStackTime(1000);
    // Both addresses are kept so that the checks below can tell an untouched quest from a replaced
    // one.
    Quest* open2 = Board().GetQuest(2);
    Quest* claimed4 = Board().GetQuest(4);
    // Slots 1 and 3 are empty and 4 holds a claimed quest, which makes three places; 2 and 5 hold
    // open quests. The stack of 5 covers all three and is left at 2.
    EXPECT_EQ(QuestBoard::TakeNewQuests(Board(), 7, quests, settings), 3);
    EXPECT_EQ(Board().GetQuest(2), open2);
    for (int slot : {1, 3, 4}) {
        ASSERT_NE(Board().GetQuest(slot), nullptr) << slot;
        EXPECT_FALSE(Board().GetQuest(slot)->IsClaimed()) << slot;
    }
    EXPECT_NE(Board().GetQuest(4), claimed4);
    EXPECT_EQ(Board().StackRemaining(), 2);
    // The stack was full before the take, so its cool-down starts only now: 1000 + 600 = 1600.
    EXPECT_EQ(Board().NextStackTime(), 1600);
    EXPECT_TRUE(UserSaved());
}

TEST_F(QuestBoardTest, TakingIsLimitedByTheStackAndChangesNothingWithoutRoomOrStack) {
    Fill(2, false);
    Fill(3, false);
    Board().SetStackRemaining(1);
    Board().SetNextStackTime(1000);
    // Slots 1, 4 and 5 are free but one quest is waiting, so the lowest free slot gets it and the
    // others stay empty.
    EXPECT_EQ(QuestBoard::TakeNewQuests(Board(), 1, quests, settings), 1);
    EXPECT_NE(Board().GetQuest(1), nullptr);
    EXPECT_EQ(Board().GetQuest(4), nullptr);
    EXPECT_EQ(Board().StackRemaining(), 0);
    EXPECT_EQ(Board().NextStackTime(), 1000) << "the stack was below its size before";

    // Drops any save made by the take above, so that the last check of this test covers just the
    // two calls that take nothing.
    ForgetSaves();
    EXPECT_EQ(QuestBoard::TakeNewQuests(Board(), 1, quests, settings), 0) << "empty stack";
    // With 2 and 3 filled at the start and 1 filled by the first take, this occupies the last free
    // slots.
    for (int s = 4; s <= 5; ++s) Fill(s, false);
    Board().SetStackRemaining(3);
    EXPECT_EQ(QuestBoard::TakeNewQuests(Board(), 1, quests, settings), 0) << "no free slot";
    EXPECT_EQ(Board().StackRemaining(), 3);
    EXPECT_FALSE(UserSaved());
}

TEST_F(QuestBoardTest, APickWithoutCandidatesLeavesTheSlotAndTheStack) {
    // Two quests of this definition may be on the board at once. The third pick finds no
    // candidate, so slots 1 and 2 are filled and the stack pays 5 - 2 = 3.
    forge->maximum_allowed = 2;
    Board().SetStackRemaining(5);
    EXPECT_EQ(QuestBoard::TakeNewQuests(Board(), 1, quests, settings), 2);
    EXPECT_EQ(Board().GetQuest(3), nullptr);
    EXPECT_EQ(Board().StackRemaining(), 3) << "only the quests taken are paid from the stack";
    Board().GetQuest(1)->SetIsClaimed(true);
    EXPECT_EQ(QuestBoard::TakeNewQuests(Board(), 1, quests, settings), 0)
        << "the claimed quest still counts against its definition's maximum";
    // A claimed quest is not cleared ahead of the pick: if no replacement is found, it stays where
    // it was.
    EXPECT_TRUE(Board().GetQuest(1)->IsClaimed());
    EXPECT_EQ(Board().StackRemaining(), 3);
}

TEST_F(QuestBoardTest, AddingChargesItsGemsOnlyWhenEveryQuestItAddsFits) {
    using R = QuestBoard::AddResult;
    struct Case {
        int stack;  // waiting before
        int gems;
        R result;
        int stackAfter;
        int gemsAfter;
        int64_t nextAfter;  // the stack full after the add: the wait follows the clock
    };
    // Three quests cost 20 gems and the size is 5. From 2 waiting, 2 + 3 = 5 fits and leaves 25 -
    // 20 = 5 gems; from 3 waiting, 6 would not fit. The last row has room but is one gem short.
    const Case cases[] = {
        {0, 20, R::Added, 3, 0, 900},      // below the size: the cool-down is kept
        {2, 25, R::Added, 5, 5, 500},      // exactly full
        {3, 100, R::NoRoom, 3, 100, 900},  // one of three would not fit: nothing sold
        {4, 100, R::NoRoom, 4, 100, 900}, {5, 100, R::NoRoom, 5, 100, 900}, {0, 19, R::NotEnoughGems, 0, 19, 900},
    };
    for (const Case& c : cases) {
        Board().SetStackRemaining(c.stack);
        Board().SetNextStackTime(900);
        // One second behind the time passed to the add. The full row expects 500, so the wait
        // follows the passed time and not the one stored on the board.
        Board().SetCurrentTime(499);
        user->Wallet()->SetGem(c.gems);
        // Without this, the save of a row that was sold would still be there when the next,
        // refused row is checked.
        KeyValueStore::DeleteKey(UserManager::KEY_USER);
        EXPECT_EQ(QuestBoard::AddQuestsToStack(Board(), *user->Wallet(), 500, settings), c.result) << c.stack;
        // This answers for room alone, so it is true as well for the row that fails for lack of
        // gems.
        EXPECT_EQ(QuestBoard::CanAddQuests(c.stack, settings), c.result != R::NoRoom) << c.stack;
        EXPECT_EQ(Board().StackRemaining(), c.stackAfter) << c.stack;
        EXPECT_EQ(user->Wallet()->Gem(), c.gemsAfter) << c.stack;
        EXPECT_EQ(Board().NextStackTime(), c.nextAfter) << c.stack;
        EXPECT_EQ(UserSaved(), c.result == R::Added) << "the gems spent are kept at once";
    }
    // The next second's refill has nothing to cut back.
    Board().SetStackRemaining(2);
    user->Wallet()->SetGem(20);
    ASSERT_EQ(QuestBoard::AddQuestsToStack(Board(), *user->Wallet(), 500, settings), R::Added);
    QuestBoard::RefillStack(Board(), 501, settings);
    EXPECT_EQ(Board().StackRemaining(), 5);
}

TEST_F(QuestBoardTest, RepairBringsAFarNextTimeBackWithThePlainValues) {
    settings.cooldown = 100;  // upgraded values must not matter
    settings.stack = 9;
    struct Case {
        int stack;
        int64_t next;
        bool repaired;
        int64_t wantNext;
    };
    // The limit is 1000 + 2 x 600 = 2200, and a repair sets 1000 + 600 = 1600. With the upgraded
    // cool-down of 100 the second row would be past its limit, and with the upgraded size of 9 the
    // stack in the third row would not count as full.
    const Case cases[] = {
        {4, 1000 + 1201, true, 1600},   // more than two plain cool-downs ahead
        {4, 1000 + 1200, false, 2200},  // exactly two: kept
        {5, 99999, false, 99999},       // the plain stack is full
    };
    for (const auto& c : cases) {
        ForgetSaves();
        Board().SetStackRemaining(c.stack);
        Board().SetNextStackTime(c.next);
        EXPECT_EQ(QuestBoard::RepairNextStackTime(Board(), 1000, settings), c.repaired) << c.next;
        EXPECT_EQ(Board().NextStackTime(), c.wantNext);
        EXPECT_EQ(UserSaved(), c.repaired);
    }
}

TEST_F(QuestBoardTest, ClaimPaysACompletedQuestOnce) {
    // The gems are paid once per quest and the souls per unit of the target. The target is 3 here,
    // so a claim gives 2 gems and 3 souls, and likewise 3 gold and 3 experience from the rates set
    // in AddQuest.
    forge->gem_per_quest = 2;
    forge->soul_per_value = 1;
    Fill(1, false);
    Quest* q = Board().GetQuest(1);
    user->Wallet()->SetGold(100);
    EXPECT_EQ(QuestBoard::Claim(q), QuestBoard::ClaimResult::NotCompleted);
    EXPECT_FALSE(q->IsClaimed());
    EXPECT_EQ(user->Wallet()->Gold(), 100);
    EXPECT_FALSE(UserSaved());

    // Progress arrives through the board's callback, not on the quest directly; three successes
    // reach the target of 3.
    for (int i = 0; i < 3; ++i) Board().QuestCallback_ForgeItem(true);
    EXPECT_EQ(QuestBoard::Claim(q), QuestBoard::ClaimResult::Claimed);
    EXPECT_TRUE(q->IsClaimed());
    EXPECT_EQ(user->Wallet()->Gold(), 103);
    EXPECT_EQ(user->Wallet()->Gem(), 2);
    EXPECT_EQ(user->Wallet()->Soul(), 3);
    EXPECT_EQ(user->Stats()->Exp(), 3);
    EXPECT_TRUE(UserSaved());
    EXPECT_EQ(QuestBoard::Claim(q), QuestBoard::ClaimResult::AlreadyClaimed);
    EXPECT_EQ(user->Wallet()->Gold(), 103);
    EXPECT_EQ(Board().GetQuest(1), q) << "a claimed quest stays until replaced";
    EXPECT_EQ(QuestBoard::Claim(nullptr), QuestBoard::ClaimResult::NoQuest);
}

TEST_F(QuestBoardTest, SettingsFollowTheUpgradeFlag) {
    Resources::SetRoot(GAME_DATA_DIR);
    ASSERT_TRUE(GlobalConfiguration::EnsureLoaded()) << GlobalConfiguration::LastError();
    // Expected values are read from the same configuration, so changing the game's numbers does
    // not break this test; it checks which entry each setting comes from.
    const auto& c = GlobalConfiguration::Quest();
    HeroQuest board;
    QuestBoard::Settings plain = QuestBoard::Settings::For(board);
    EXPECT_EQ(plain.stack, c.QUEST_STACK());
    EXPECT_EQ(plain.cooldown, c.QUEST_COOLDOWN_TIME());
    EXPECT_EQ(plain.addCost, c.QUEST_ADD_COST());
    EXPECT_EQ(plain.addCount, c.QUEST_ADD_COUNT());
    board.SetIsUpgrade(true);
    QuestBoard::Settings up = QuestBoard::Settings::For(board);
    EXPECT_EQ(up.stack, c.QUEST_STACK_UPGRADE());
    EXPECT_EQ(up.cooldown, c.QUEST_COOLDOWN_TIME_UPGRADED());
    // The plain pair ignores the upgrade flag, because the repair of the next time measures with
    // it on upgraded boards too.
    EXPECT_EQ(up.plainStack, c.QUEST_STACK());
    EXPECT_EQ(up.plainCooldown, c.QUEST_COOLDOWN_TIME());
}
