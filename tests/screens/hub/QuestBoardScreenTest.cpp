// The quest board through the driver: the stack fills on the game clock while the
// board is open, quests are taken into free slots, a kill quest advances by winning
// fights and its claim pays once and saves; adding to the stack takes its gems, only
// while all it adds fits, and the stack label follows every change.
#include <memory>
#include <string>

#include "../adventure/AdventureFixture.h"
#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "model/data/quests/QuestDataDictionary.h"
#include "model/hero/HeroWallet.h"
#include "model/hero/quests/HeroQuest.h"
#include "model/hero/quests/QuestBoard.h"
#include "model/records/UserManager.h"
#include "platform/scene/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/quests/PopupQuest.h"
#include "screens/hub/quests/PopupQuest_QuestUI.h"

namespace {

const std::string kBoard = "UI/Popups/PopupQuest";
std::string Slot(int i) { return kBoard + "/Slots/Quest" + std::to_string(i); }

class QuestBoardScreen : public advtest::AdventureGame {
protected:
    HeroQuest* Board() { return HubRecords::User()->Quest(); }
    bool Saved() {
        UserManager* user = HubRecords::User();
        return KeyValueStore::GetString(UserManager::KEY_USER) == user->Text(UserManager::KEY_USER);
    }
    // Only the hunt of one monster can be offered (the other weights are 0).
    static void OfferOnlyHunts() {
        for (auto& q : Datas::GetDict<QuestDataDictionary>()->Quests())
            q->chance = q->CodeId() == "Q_HUNT_TARGET" ? 1 : 0;
    }
    void OpenBoard() {
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Quests")) << TestDriver::LastError();
        TestDriver::Advance(1.0f);
    }
};

}  // namespace

TEST_F(QuestBoardScreen, TheStackFillsOnTheClockAndTheTakeControlFillsTheFreeSlots) {
    ReachHubWithClass();
    const int stack = GlobalConfiguration::Quest().QUEST_STACK();
    const int cooldown = GlobalConfiguration::Quest().QUEST_COOLDOWN_TIME();
    OpenBoard();
    // A new record's first open second brings the stack to its size; a full stack
    // waits 0:00 and cannot be added to.
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/Stack"), std::to_string(stack) + "/" + std::to_string(stack));
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/TimeCount"), "0:00");
    EXPECT_FALSE(TestDriver::IsShown(kBoard + "/AddQuests"));
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/GetNewQuests"), "Get 5 new Quests");
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(TestDriver::IsShown(Slot(i) + "/Empty")) << i;

    ASSERT_TRUE(TestDriver::Click(kBoard + "/GetNewQuests"));
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/Stack"), "0/" + std::to_string(stack));
    EXPECT_FALSE(TestDriver::IsShown(kBoard + "/GetNewQuests"));
    EXPECT_TRUE(TestDriver::IsShown(kBoard + "/AddQuests"));
    EXPECT_TRUE(Saved());
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(TestDriver::IsShown(Slot(i) + "/Content")) << i;
        EXPECT_EQ(TestDriver::Find(Slot(i) + "/Content/Name")->GetComponent<Text>()->text(),
                  Board()->GetQuest(i)->GetQuestName());
        EXPECT_EQ(TestDriver::TextOf(Slot(i) + "/Content/Gold"), std::to_string(Board()->GetQuest(i)->GoldReward()));
        EXPECT_TRUE(TestDriver::IsShown(Slot(i) + "/Content/Open")) << i;
    }

    // The countdown follows the clock, minutes and two-digit seconds.
    TestDriver::Advance(1.0f);
    const int64_t wait = QuestBoard::TimeToNextQuest(*Board());
    EXPECT_GT(wait, cooldown - 3);
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/TimeCount"), Str::Format("{0}:{1:D2}", wait / 60, wait % 60));
    Board()->SetNextStackTime(QuestBoard::Now() + 501);
    TestDriver::Advance(1.0f);
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/TimeCount"), "8:20");
    TestDriver::Advance(435.0f, 1.0f);
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/TimeCount"), "1:05");
    TestDriver::Advance(65.0f, 1.0f);
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/Stack"), "1/" + std::to_string(stack));

    // Closed, the board does not count; the first second open again adds what passed.
    ASSERT_TRUE(TestDriver::Click(kBoard + "/Close"));
    TestDriver::Advance(static_cast<float>(cooldown) * 2, 4.0f);
    EXPECT_EQ(Board()->StackRemaining(), 1);
    OpenBoard();
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/Stack"), "3/" + std::to_string(stack));
}

// A new player's level-window hunt asks for monsters that exist: from level 1 up.
TEST_F(QuestBoardScreen, ANewPlayersLevelWindowHuntStartsAtLevelOne) {
    ReachHubWithClass();
    for (auto& q : Datas::GetDict<QuestDataDictionary>()->Quests()) q->chance = q->CodeId() == "Q_HUNT_LEVELS" ? 1 : 0;
    OpenBoard();
    ASSERT_TRUE(TestDriver::Click(kBoard + "/GetNewQuests"));
    int found = 0;
    for (int i = 1; i <= 5; ++i) {
        const Quest* quest = Board()->GetQuest(i);
        if (!quest || quest->Data()->CodeId() != "Q_HUNT_LEVELS") continue;
        ++found;
        EXPECT_EQ(quest->Value_1(), 1);
        EXPECT_GE(quest->Value_2(), quest->Value_1());
        EXPECT_EQ(TestDriver::TextOf(Slot(i) + "/Content/Name"),
                  Str::Format("Defeat monsters of level 1 to {0}", quest->Value_2()));
    }
    EXPECT_EQ(found, 1);
}

TEST_F(QuestBoardScreen, AKillQuestAdvancesByWinningFightsAndItsClaimPaysOnceAndSaves) {
    ReachHubWithClass();
    OfferOnlyHunts();
    OpenBoard();
    ASSERT_TRUE(TestDriver::Click(kBoard + "/GetNewQuests"));
    Quest* hunt = Board()->Quest_1();
    ASSERT_NE(hunt, nullptr);
    ASSERT_EQ(hunt->Data()->CodeId(), "Q_HUNT_TARGET");
    ASSERT_EQ(hunt->Value_1(), Monster("MON_GIANT_RAT")->Id());
    EXPECT_EQ(TestDriver::TextOf(Slot(1) + "/Content/Name"), Str::Format("Defeat {0} Giant Rat", hunt->MaximumValue()));
    hunt->SetMaximumValue(2);  // two fights are enough for the test
    ASSERT_TRUE(TestDriver::Click(kBoard + "/Close"));

    StartSeries(2);
    ASSERT_TRUE(RunToResult());
    ASSERT_TRUE(TestDriver::IsShown(std::string(advtest::kFighting) + "/Victory"));
    ASSERT_TRUE(TestDriver::Click(std::string(advtest::kFighting) + "/Close"));
    ASSERT_TRUE(TestDriver::Click(std::string(advtest::kSelect) + "/Close"));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelAdventure/Back"));
    EXPECT_EQ(hunt->CurrentValue(), 2);

    // An open quest's claim pays nothing, even reached another way than its button.
    Quest* open = Board()->Quest_2();
    ASSERT_NE(open, nullptr);
    HeroWallet* wallet = HubRecords::Wallet();
    const int gold = wallet->Gold(), gem = wallet->Gem(), soul = wallet->Soul();
    TestDriver::Find(Slot(2))->GetComponent<PopupQuest_QuestUI>()->OnClaimed();
    EXPECT_FALSE(open->IsClaimed());
    EXPECT_EQ(wallet->Gold(), gold);

    OpenBoard();
    EXPECT_TRUE(TestDriver::IsShown(Slot(1) + "/Content/Completed"));
    EXPECT_FALSE(TestDriver::IsShown(Slot(1) + "/Content/Open"));
    EXPECT_FALSE(TestDriver::IsShown(kBoard + "/GetNewQuests"));
    ASSERT_TRUE(TestDriver::Click(Slot(1) + "/Content/Completed/Claim")) << TestDriver::LastError();
    EXPECT_TRUE(TestDriver::IsShown(Slot(1) + "/Content/Claimed"));
    EXPECT_EQ(wallet->Gold(), gold + hunt->GoldReward());
    EXPECT_EQ(wallet->Gem(), gem + hunt->GemReward());
    EXPECT_EQ(wallet->Soul(), soul + hunt->SoulReward());
    EXPECT_TRUE(Saved());
    // The claimed slot is free again for the take control when quests wait.
    Board()->SetStackRemaining(1);
    TestDriver::Find(kBoard)->GetComponent<PopupQuest>()->UpdateAddable();
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/GetNewQuests"), "Get 1 new Quest");

    // A second claim pays nothing.
    TestDriver::Find(Slot(1))->GetComponent<PopupQuest_QuestUI>()->OnClaimed();
    EXPECT_EQ(wallet->Gold(), gold + hunt->GoldReward());
}

TEST_F(QuestBoardScreen, AddingToTheStackTakesItsGemsOrOffersTheGemStore) {
    ReachHubWithClass();
    const int cost = GlobalConfiguration::Quest().QUEST_ADD_COST();
    const int count = GlobalConfiguration::Quest().QUEST_ADD_COUNT();
    OpenBoard();
    ASSERT_TRUE(TestDriver::Click(kBoard + "/GetNewQuests"));
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/AddQuests/Cost"), std::to_string(-cost));
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/AddQuests/Count"), "+" + std::to_string(count) + " Quests to Stack");

    HeroWallet* wallet = HubRecords::Wallet();
    wallet->AddGem(cost - 1);
    ASSERT_TRUE(TestDriver::Click(kBoard + "/AddQuests"));
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/PopupDialog/Options"))
        << wallet->Gem() << " " << Board()->StackRemaining();
    EXPECT_EQ(TestDriver::TextOf("UI/Popups/PopupDialog/Options/Title"), "Not enough gems");
    EXPECT_EQ(wallet->Gem(), cost - 1);
    EXPECT_EQ(Board()->StackRemaining(), 0);
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupDialog/Options/Cancel"));

    wallet->AddGem(3);
    ASSERT_TRUE(TestDriver::Click(kBoard + "/AddQuests"));
    EXPECT_EQ(wallet->Gem(), 2);
    EXPECT_EQ(Board()->StackRemaining(), count);
    EXPECT_TRUE(Saved());
    const int stack = GlobalConfiguration::Quest().QUEST_STACK();
    ASSERT_EQ(count, stack) << "the cases below assume an add that fills an empty stack";
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/Stack"), Str::Format("{0}/{1}", count, stack));
    EXPECT_FALSE(TestDriver::IsShown(kBoard + "/AddQuests"));

    // With one quest short of full, the quests it sells would not fit: not offered, and
    // the handler sells nothing either.
    PopupQuest* popup = TestDriver::Find(kBoard)->GetComponent<PopupQuest>();
    Board()->SetStackRemaining(stack - 1);
    Board()->SetNextStackTime(QuestBoard::Now() + 10000);
    popup->UpdateQuestStack(Board()->StackRemaining(), stack);
    EXPECT_FALSE(TestDriver::IsShown(kBoard + "/AddQuests"));
    wallet->AddGem(cost);
    popup->AddQuestsToStack();
    EXPECT_EQ(wallet->Gem(), cost + 2);
    EXPECT_EQ(Board()->StackRemaining(), stack - 1);

    // A stack above its size (an older save) is cut back at the next second, and the
    // label follows.
    Board()->SetStackRemaining(stack + 4);
    Board()->SetNextStackTime(QuestBoard::Now());
    popup->UpdateQuestStack(Board()->StackRemaining(), stack);
    TestDriver::Advance(1.0f);
    EXPECT_EQ(Board()->StackRemaining(), stack);
    EXPECT_EQ(TestDriver::TextOf(kBoard + "/Stack"), Str::Format("{0}/{1}", stack, stack));
}
