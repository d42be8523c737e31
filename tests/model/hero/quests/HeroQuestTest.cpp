/*
 * Tests the text form of the quest board. The board writes five quest slots, then the remaining
 * stack, two times and the upgrade flag. An empty slot is a single 0, and a filled one is 1
 * followed by 13 fields. A stored quest holds only the id of its definition, so reading looks the
 * definition up and the tests register the ones they need beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/data/quests/QuestEventKinds.h"
#include "model/data/quests/QuestKillKinds.h"
#include "model/hero/quests/HeroQuest.h"
#include "model/hero/quests/QuestCreator.h"
#include "model/hero/quests/QuestWorld.h"
#include "platform/log/Log.h"

namespace {

using HeroQuestText = QuestWorld;

std::string Text(const HeroQuest& board) {
    std::string out;
    board.Serialize(out);
    return out;
}

}  // namespace

TEST_F(HeroQuestText, AnEmptyBoardIsNineFields) {
    HeroQuest board;
    board.SetStackRemaining(4);
    // Five empty slots and the four closing fields make nine.
    EXPECT_EQ(Text(board), "0,0,0,0,0,4,0,0,0");
    HeroQuest read;
    ASSERT_TRUE(read.Deserialize("0,0,0,0,0,4,0,0,0"));
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(read.GetQuest(s), nullptr);
    EXPECT_EQ(read.StackRemaining(), 4);
}

TEST_F(HeroQuestText, QuestsProgressAndTimesSurviveASaveAndReload) {
    auto* kill = AddQuest<Quest_KillMonster_Weak>(7);
    auto* forge = AddQuest<Quest_ForgeItemSuccess>(8);
    HeroQuest board;
    auto q = QuestCreator::Pool().CreateQuestFromQuestData(kill, 1);
    q->SetMaximumValue(10);
    q->SetCurrentValue(3);
    q->SetValue_3(33);
    q->SetValue_4(-4);
    q->SetQuestLevel(2);
    board.SetQuest(2, std::move(q));
    board.SetQuest(4, QuestCreator::Pool().CreateQuestFromQuestData(forge, 1));
    board.GetQuest(4)->SetIsClaimed(true);
    board.SetStackRemaining(1);
    board.SetCurrentTime(5000000000LL);
    // Together 2147484248, just above the signed 32-bit limit, so a time cut to 32 bits would not
    // survive the comparison.
    board.SetNextStackTime(2147483648LL + 600);
    board.SetIsUpgrade(true);
    const std::string text = Text(board);
    // Slot 2 starts at the second field: 1 for present, 0 for not claimed, id 7 and quest level 2.
    // Its fields end with progress 3 and target 10. Slot 3 is the next 0, and slot 4 holds quest 8
    // as claimed.
    EXPECT_EQ(text, "0,1,0,7,2,3,0,3,0,1,0,33,-4,3,10,0,1,1,8,0,3,0,3,0,0,0,0,0,0,3,0,1,5000000000,2147484248,1");

    HeroQuest read;
    ASSERT_TRUE(read.Deserialize(text));
    EXPECT_EQ(Text(read), text);
    ASSERT_NE(read.GetQuest(2), nullptr);
    EXPECT_EQ(read.GetQuest(2)->Data(), kill);
    EXPECT_EQ(read.GetQuest(2)->CurrentValue(), 3);
    EXPECT_EQ(read.GetQuest(2)->MaximumValue(), 10);
    EXPECT_TRUE(read.GetQuest(4)->IsClaimed());
    EXPECT_EQ(read.NextStackTime(), 2147484248LL);
    EXPECT_TRUE(read.IsUpgrade());
}

TEST_F(HeroQuestText, ReadingClampsProgressAndReadsFlagsStrictly) {
    AddQuest<Quest_ForgeItemSuccess>(8);
    HeroQuest read;
    // The claimed flag is 2 and the upgrade flag is 3, and both read as false. Progress 15 with
    // target 10 becomes 10.
    ASSERT_TRUE(read.Deserialize("1,2,8,0,1,1,1,1,0,0,0,0,15,10,0,0,0,0,2,100,200,3"));
    ASSERT_NE(read.GetQuest(1), nullptr);
    EXPECT_EQ(read.GetQuest(1)->CurrentValue(), 10) << "progress above the target reads as the target";
    EXPECT_FALSE(read.GetQuest(1)->IsClaimed()) << "a flag is true only for 1";
    EXPECT_FALSE(read.IsUpgrade());
}

TEST_F(HeroQuestText, AQuestWhoseDefinitionIsGoneIsDroppedAndTheRestIsKept) {
    AddQuest<Quest_ForgeItemSuccess>(8);
    int warnings = 0;
    int id = Log::AddListener([&](LogLevel l, const std::string& m, const std::string&) {
        warnings += l == LogLevel::Warning && m.find("dropped") != std::string::npos;
    });
    HeroQuest read;
    // Id 99 has no definition. Its 13 fields must still be consumed, or slot 2 would start at the
    // wrong place and the closing fields would shift.
    ASSERT_TRUE(read.Deserialize("1,0,99,0,1,1,1,1,0,0,0,0,1,5,1,0,8,0,1,1,1,1,0,0,0,0,2,5,0,0,0,3,10,20,0"));
    // Removed straight after the read, so only its messages are counted and the listener does not
    // outlive the counter it refers to.
    Log::RemoveListener(id);
    EXPECT_EQ(read.GetQuest(1), nullptr);
    ASSERT_NE(read.GetQuest(2), nullptr);
    EXPECT_EQ(read.GetQuest(2)->CurrentValue(), 2);
    EXPECT_EQ(read.StackRemaining(), 3);
    EXPECT_EQ(read.NextStackTime(), 20);
    EXPECT_EQ(warnings, 1);
    // The dropped quest is written as an empty slot, so quest 8 stays in slot 2 instead of moving
    // up.
    EXPECT_EQ(Text(read), "0,1,0,8,0,1,1,1,1,0,0,0,0,2,5,0,0,0,3,10,20,0");
}

TEST_F(HeroQuestText, BrokenSectionsAreRefused) {
    // With quest 8 defined, the shortened text can fail only because its last quest field and all
    // that follows are missing.
    AddQuest<Quest_ForgeItemSuccess>(8);
    const char* cases[] = {
        "",                                      // no fields
        "0,0,0,0,0,4,0,0",                       // one field short
        "0,0,0,0,0,x,0,0,0",                     // not a number
        "1,0,8,0,1,1,1,1,0,0,0,0,2",             // a quest cut short
        "0,0,0,0,0,4,0,99999999999999999999,0",  // out of range
    };
    for (const char* text : cases) {
        HeroQuest read;
        std::string error;
        EXPECT_FALSE(read.Deserialize(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}
