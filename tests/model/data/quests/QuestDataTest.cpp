/*
 * Checks how quest definitions become quests and how those quests advance, pay and name
 * themselves. A definition and a hero level go through QuestCreator, which gives a quest with its
 * target, rewards, title and the values its kind matches on. The quest is then placed in a slot of
 * a HeroQuest board, whose callbacks forward game events to it. Random choices are fixed by
 * scripting the draws just before the call that uses them. The last tests cover the weighted
 * choice of a definition and reading definitions from JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "model/data/quests/QuestCollectKinds.h"
#include "model/data/quests/QuestEventKinds.h"
#include "model/data/quests/QuestKillKinds.h"
#include "model/hero/quests/HeroQuest.h"
#include "model/hero/quests/QuestCreator.h"
#include "model/hero/quests/QuestWorld.h"
#include "platform/random/Random.h"
#include "platform/text/TextFormat.h"

namespace {

using QuestKinds = QuestWorld;

// Follows the same route as the game's creator, so the kind's own setup runs. The caller owns the
// quest until it is moved onto a board, while the definition stays with its table.
std::unique_ptr<Quest> Create(QuestData* data, int heroLevel) {
    return QuestCreator::Pool().CreateQuestFromQuestData(data, heroLevel);
}

}  // namespace

// The target is the base plus the whole part of level x 0.5, so level 12 gives 5 + 6 = 11. Gold
// and experience are multiplied by 1.2 once for each full five levels, and fractions are dropped
// at the end.
TEST(QuestData, TargetAndRewardFormulas) {
    QuestData q;
    q.base_value = 5;
    q.value_per_level = 0.5f;
    q.gold_per_value = 10;
    q.exp_per_value = 3;
    q.soul_per_value = 0.3f;
    q.gem_per_quest = 2;
    q.multiply_per_5_level = 1.2f;
    // Souls are not scaled by the level factor: at level 12, 3.3 x 1.44 would give 4, but 3 is
    // expected. Gems are a flat amount and so have no column here.
    struct Case {
        int level, target, gold, exp, soul;
    };
    const Case cases[] = {
        {12, 11, 158, 47, 3},  // 110 x 1.44; 33 x 1.44 = 47.52; 11 x 0.3 = 3.3
        {0, 5, 50, 15, 1},     // no level factor below 5
        {4, 7, 70, 21, 2},     // 4 / 5 = 0 factors
        {5, 7, 84, 25, 2},     // one factor of 1.2: 70 x 1.2 = 84, 21 x 1.2 = 25.2
        {1, 5, 50, 15, 1},     // floor(0.5) = 0
    };
    for (const auto& c : cases) {
        const int target = q.GetValue(c.level);
        EXPECT_EQ(target, c.target) << c.level;
        EXPECT_EQ(q.GetGoldReward(c.level, target), c.gold) << c.level;
        EXPECT_EQ(q.GetExpReward(c.level, target), c.exp) << c.level;
        EXPECT_EQ(q.GetSoulReward(c.level, target), c.soul) << c.level;
        EXPECT_EQ(q.GetGemReward(c.level, target), 2);
    }
}

// The fixture's row starts with a base target of 3, so level 4 adds floor(4 x 0.5) = 2 and gives
// 5. The per-value rewards of 1 then pay 5 each, while the gems stay at 4 whatever the target is.
TEST_F(QuestKinds, BaseCreationSetsTargetRewardsAndATitleWithTheTarget) {
    auto* d = AddQuest<Quest_ForgeItemSuccess>(1);
    d->value_per_level = 0.5f;
    d->gem_per_quest = 4;
    d->soul_per_value = 1;
    d->str_format = "Forge {0} times";
    auto q = Create(d, 4);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Data(), d);
    EXPECT_EQ(q->DataId(), 1);
    EXPECT_EQ(q->MaximumValue(), 5);
    EXPECT_EQ(q->CurrentValue(), 0);
    EXPECT_EQ(q->GoldReward(), 5);
    EXPECT_EQ(q->ExpReward(), 5);
    EXPECT_EQ(q->SoulReward(), 5);
    EXPECT_EQ(q->GemReward(), 4);
    EXPECT_EQ(q->QuestLevel(), 0);
    EXPECT_EQ(q->GetQuestName(), "Forge 5 times");
    EXPECT_FALSE(q->IsClaimed());
    EXPECT_EQ(QuestCreator::Pool().CreateQuestFromQuestData(99, 1), nullptr) << "unknown definition id";
}

TEST_F(QuestKinds, EventKindsAdvanceOnTheirOwnEventOnlyAndStopAtTheTarget) {
    // The order of these calls fixes the slots: the first definition goes to slot 1, the last to
    // slot 4.
    auto* arenaAny = AddQuest<Quest_ParticipateArena>(1);
    auto* arenaWin = AddQuest<Quest_ParticipateArena>(2);
    arenaWin->forceWin = true;
    auto* forge = AddQuest<Quest_ForgeItemSuccess>(3);
    auto* instance = AddQuest<Quest_CompleteInstance>(4);
    HeroQuest board;
    // Slots count from 1 and the list from 0, hence the i + 1.
    for (int i = 0; i < 4; ++i) board.SetQuest(i + 1, Create(quests.quests[static_cast<std::size_t>(i)].get(), 1));
    auto progress = [&] {
        std::vector<int> v;
        for (int s = 1; s <= 4; ++s) v.push_back(board.GetQuest(s)->CurrentValue());
        return v;
    };
    board.QuestCallback_ParticipateArena(false);
    EXPECT_EQ(progress(), (std::vector<int>{1, 0, 0, 0})) << "a lost fight counts only without forceWin";
    board.QuestCallback_ParticipateArena(true);
    EXPECT_EQ(progress(), (std::vector<int>{2, 1, 0, 0}));
    // A failed forging moves nothing and the successful one counts. Any instance id counts, even
    // 777, and the kill, map and collect events leave all four quests alone.
    board.QuestCallback_ForgeItem(false);
    board.QuestCallback_ForgeItem(true);
    board.QuestCallback_CompleteInstance(777);
    board.QuestCallback_KillMonster(1);
    board.QuestCallback_KillMonsterMap(1);
    board.QuestCallback_CollectMiscItem(4001);
    EXPECT_EQ(progress(), (std::vector<int>{2, 1, 1, 1}));
    // Ten more completions on top of the one above would make 11, but the target of 3 holds.
    for (int i = 0; i < 10; ++i) board.QuestCallback_CompleteInstance(101);
    EXPECT_EQ(board.GetQuest(4)->CurrentValue(), 3) << "progress stops at the target";
    EXPECT_TRUE(board.GetQuest(4)->IsCompleted());
    (void)arenaAny;
    (void)forge;
    (void)instance;
}

// The board passes events on without looking at the claimed flag, and the empty slots around slot
// 3 do no harm. Code that must ignore claimed quests has to check the flag itself.
TEST_F(QuestKinds, HooksReachClaimedQuestsToo) {
    auto* forge = AddQuest<Quest_ForgeItemSuccess>(1);
    HeroQuest board;
    board.SetQuest(3, Create(forge, 1));
    board.GetQuest(3)->SetIsClaimed(true);
    board.QuestCallback_ForgeItem(true);
    EXPECT_EQ(board.GetQuest(3)->CurrentValue(), 1);
}

// The accepted levels are offsets from the hero's level. For level 2 they give -1 to 1, and all of
// these end at 1, so the first creation needs no scripted draw.
TEST_F(QuestKinds, WeakKillPicksTheMonsterAroundTheHeroLevel) {
    auto* d = AddQuest<Quest_KillMonster_Weak>(1);
    d->minLevelAccept = -3;
    d->maxLevelAccept = -1;
    auto q = Create(d, 2);
    EXPECT_EQ(q->Value_1(), 1) << "level 2 + (-3..-1) is raised to 1";
    EXPECT_EQ(q->GetQuestName(), "3|Monster 1");

    d->minLevelAccept = 0;
    d->maxLevelAccept = 2;
    Random::ScriptInts({2});
    q = Create(d, 5);
    EXPECT_EQ(q->Value_1(), 7) << "the offset is drawn with both ends included";

    HeroQuest board;
    // The board now owns the quest and q is empty, so from here on it is read through GetQuest.
    board.SetQuest(1, std::move(q));
    board.QuestCallback_KillMonster(6);
    EXPECT_EQ(board.GetQuest(1)->CurrentValue(), 0);
    board.QuestCallback_KillMonster(7);
    EXPECT_EQ(board.GetQuest(1)->CurrentValue(), 1);
}

// Hero level 6 falls in the band of map 2. The kill of monster 2 carries the same number as the
// map id and still does not count, because only the map event is matched against it.
TEST_F(QuestKinds, MapKillTargetsTheMapOfTheHeroLevel) {
    auto* d = AddQuest<Quest_KillMonsterMap_Weak>(1);
    auto q = Create(d, 6);
    EXPECT_EQ(q->Value_1(), 2);
    EXPECT_EQ(q->GetQuestName(), "3|Forest");
    HeroQuest board;
    board.SetQuest(1, std::move(q));
    board.QuestCallback_KillMonsterMap(1);
    board.QuestCallback_KillMonster(2);
    EXPECT_EQ(board.GetQuest(1)->CurrentValue(), 0);
    board.QuestCallback_KillMonsterMap(2);
    EXPECT_EQ(board.GetQuest(1)->CurrentValue(), 1);
}

// One definition is switched from mode to mode, and each quest keeps the values it was created
// with. The target stays 3; what changes is the level that the gold is priced on.
TEST_F(QuestKinds, FullKillKindSetsValuesRewardsAndTitlesByMode) {
    auto* d = AddQuest<Quest_KillMonster>(1);
    d->gold_per_value = 10;
    d->exact_format = "Hunt {0} ({1})";
    d->range_format = "Levels {0}-{1}";
    d->map_format = "Clear {0}";
    // With both ends at 1 there is nothing to choose: a hero of level 4 gets monster 5, and 10 x 5
    // = 50 gold.
    d->minLevelAccept = 1;
    d->maxLevelAccept = 1;
    d->minRange = -2;
    d->maxRange = 1;
    d->randomRange = 1;

    d->questMode = Quest_KillMonster::Mode::EXACT;
    auto exact = Create(d, 4);
    EXPECT_EQ(exact->Value_1(), 5);
    EXPECT_EQ(exact->MaximumValue(), 3);
    EXPECT_EQ(exact->GoldReward(), 50) << "priced on the monster level";
    EXPECT_EQ(exact->GetQuestName(), "Hunt Monster 5 (5)");

    d->questMode = Quest_KillMonster::Mode::RANGE;
    // The first draw moves the low end, 5 - 2 + 1 = 4, and the second leaves the high end at 5 + 1
    // + 0 = 6. The middle is 5, so 10 x 5 = 50 gold.
    Random::ScriptInts({1, 0});
    auto range = Create(d, 5);
    EXPECT_EQ(range->Value_1(), 4);
    EXPECT_EQ(range->Value_2(), 6);
    EXPECT_EQ(range->GoldReward(), 50) << "priced on the window's middle";
    EXPECT_EQ(range->GetQuestName(), "Levels 4-6");

    // Level 2 lies on map 1, whose average of (1 + 4) / 2 rounds down to 2, so the price is 10 x 2
    // = 20.
    d->questMode = Quest_KillMonster::Mode::INMAP;
    auto inMap = Create(d, 2);
    EXPECT_EQ(inMap->Value_1(), 1);
    EXPECT_EQ(inMap->GoldReward(), 20) << "priced on the map's average level (1 + 4) / 2";
    EXPECT_EQ(inMap->GetQuestName(), "Clear Meadow");

    // A value outside the three modes still creates a quest, but with no gold and an empty title.
    d->questMode = static_cast<Quest_KillMonster::Mode>(7);
    auto other = Create(d, 2);
    EXPECT_EQ(other->GoldReward(), 0);
    EXPECT_EQ(other->GetQuestName(), "");
}

// The low end is raised to 1 and the high end is never below it. For level 2 with -5 and -3 the
// window would be -3 to -1, and both ends become 1.
TEST_F(QuestKinds, AKillLevelWindowStartsAtLevelOne) {
    auto* d = AddQuest<Quest_KillMonster>(1);
    d->questMode = Quest_KillMonster::Mode::RANGE;
    d->range_format = "Levels {0}-{1}";
    d->gold_per_value = 10;
    // Without a random shift the ends follow from the offsets alone, so no draws are scripted.
    d->randomRange = 0;
    const struct {
        int heroLevel, minRange, maxRange, low, high;
    } cases[] = {
        {1, -2, 0, 1, 1},  // -1 to 1 asked
        {1, -4, 1, 1, 2},
        {2, -5, -3, 1, 1},  // the whole window below 1
        {5, -2, 1, 3, 6},   // above 1: as drawn
    };
    for (const auto& c : cases) {
        d->minRange = c.minRange;
        d->maxRange = c.maxRange;
        auto q = Create(d, c.heroLevel);
        EXPECT_EQ(q->Value_1(), c.low) << c.heroLevel << " " << c.minRange;
        EXPECT_EQ(q->Value_2(), c.high) << c.heroLevel << " " << c.maxRange;
        EXPECT_EQ(q->GetQuestName(), Str::Format("Levels {0}-{1}", c.low, c.high));
        // The middle is rounded down as well: 3 to 6 gives 9 / 2 = 4 and so 40 gold.
        EXPECT_EQ(q->GoldReward(), 10 * ((c.low + c.high) / 2)) << "priced on the window's middle";
    }
}

TEST_F(QuestKinds, FullKillKindAdvancesByItsMode) {
    auto* exact = AddQuest<Quest_KillMonster>(1);
    exact->questMode = Quest_KillMonster::Mode::EXACT;
    auto* range = AddQuest<Quest_KillMonster>(2);
    range->questMode = Quest_KillMonster::Mode::RANGE;
    auto* inMap = AddQuest<Quest_KillMonster>(3);
    inMap->questMode = Quest_KillMonster::Mode::INMAP;
    HeroQuest board;
    board.SetQuest(1, Create(exact, 3));  // monster 3
    board.SetQuest(2, Create(range, 5));  // levels 5 to 5
    board.SetQuest(3, Create(inMap, 6));  // map 2
    // One kill raises two events, first with the monster and then with the adventure map it
    // belongs to, if there is one. Each mode has to react to just one of them, or a kill would
    // count twice.
    auto kill = [&](int monsterId) {
        board.QuestCallback_KillMonster(monsterId);
        const MonsterData* m = monsters.Get(monsterId);
        if (const AdventureMapData* map = maps.GetAdventureMapMonsterBelongTo(m))
            board.QuestCallback_KillMonsterMap(map->Id());
    };
    // Monster 3 serves only the exact quest. Monster 5 serves the range and the map quest, and
    // monster 6 only the map quest, which gives 1, 1 and 2.
    kill(3);
    kill(5);
    kill(6);
    EXPECT_EQ(board.GetQuest(1)->CurrentValue(), 1);
    EXPECT_EQ(board.GetQuest(2)->CurrentValue(), 1);
    EXPECT_EQ(board.GetQuest(3)->CurrentValue(), 2);
}

// The quest keeps no count of its own: progress is read from the inventory each time, so items
// owned earlier count and items spent are lost again.
TEST_F(QuestKinds, CollectKindCountsTheInventoryAndTakesItemsOnClaim) {
    auto* d = AddQuest<Quest_CollectMiscItem>(1);
    d->collectables = {{1, "STONE"}, {3, "HERB"}, {8, "STONE"}};
    d->lowestItemLevel = -3;
    // The collectable of level 8 lies outside the window of 1 to 4, which leaves two candidates.
    // Draw 1 is the second of them, the herb.
    Random::ScriptInts({1});
    auto q = Create(d, 4);
    EXPECT_EQ(q->Value_1(), 4001) << "level window 1..4 holds the stone and the herb; the draw picks the herb";
    EXPECT_EQ(q->GetQuestName(), "3|<color=#0000FF>Herb</color>");
    EXPECT_EQ(q->CurrentValue(), 0);
    GiveProps(2);
    EXPECT_EQ(q->CurrentValue(), 2);
    EXPECT_FALSE(q->IsCompleted());
    GiveProps(3);
    EXPECT_EQ(q->CurrentValue(), 5) << "the count is the inventory's, above the target too";
    EXPECT_TRUE(q->IsCompleted());
    q->SetCurrentValue(0);
    EXPECT_EQ(q->CurrentValue(), 5) << "stored progress plays no part";
    // Completing takes only the target of 3 out of the 5 props, which leaves 2, and the inventory
    // is saved.
    q->CompleteQuest();
    EXPECT_EQ(inventory->CountPropWithId("HERB"), 2);
    EXPECT_TRUE(InventorySaved());
}

// The window runs from two levels below the hero up to the hero's own level. At level 4 it is 2 to
// 4 and holds neither item: the stone is one level below it, the herb two above, and the stone is
// chosen. At level 20 the herb is nearer.
TEST_F(QuestKinds, CollectKindPicksInItsLevelWindowOrTheNearestCollectable) {
    auto* d = AddQuest<Quest_CollectMiscItem>(1);
    d->collectables = {{1, "STONE"}, {6, "HERB"}};
    d->lowestItemLevel = -2;
    struct Case {
        int heroLevel;
        int want;
    };
    const Case cases[] = {{1, 2001}, {3, 2001}, {4, 2001}, {7, 4001}, {20, 4001}};
    for (const auto& c : cases) {
        auto q = Create(d, c.heroLevel);
        EXPECT_EQ(q->Value_1(), c.want) << "hero level " << c.heroLevel;
    }
}

TEST_F(QuestKinds, ShopCollectKindNamesItsItemAndIsFoundByKind) {
    auto* d = AddQuest<Quest_CollectShopItem>(1);
    d->collectable.id = "STONE";
    d->chanceToSpawnAtShop = 35;
    auto q = Create(d, 1);
    EXPECT_EQ(q->Value_1(), 2001);
    EXPECT_EQ(q->GetQuestName(), "3|<color=#00FF00>Stone</color>");
    // The type check also accepts a base class of the definition's kind, as QuestCollectBase
    // shows, but not a sibling kind that shares this base.
    EXPECT_TRUE(q->CheckQuestType<Quest_CollectShopItem>());
    EXPECT_TRUE(q->CheckQuestType<QuestCollectBase>());
    EXPECT_FALSE(q->CheckQuestType<Quest_CollectMiscItem>());
    EXPECT_EQ(static_cast<Quest_CollectShopItem*>(q->Data())->GetItemId(), "STONE");
    GiveStones(4);
    EXPECT_TRUE(q->IsCompleted());
}

// The sword is neither a stone nor a prop and is shown in the default rarity's white. A null item
// gives an empty text instead of failing.
TEST_F(QuestKinds, ColoredNameUsesTheDefaultRarityForOtherItems) {
    EXPECT_EQ(QuestCollectBase::ColoredItemName(items.GetItemData(1001)), "<color=#FFFFFF>Sword</color>");
    EXPECT_EQ(QuestCollectBase::ColoredItemName(nullptr), "");
}

// An empty track_key turns the event into a no-op. Once a key is set, the event's name is not
// compared with it: "other" counts although the key is "kills". The second event would make 2 + 5
// = 7 and is held at the target of 3.
TEST_F(QuestKinds, LogEventCountsOnlyWithATrackKey) {
    auto* d = AddQuest<QuestData>(1);
    auto q = Create(d, 1);
    d->LogEvent(*q, "any", 2);
    EXPECT_EQ(q->CurrentValue(), 0);
    d->track_key = "kills";
    d->LogEvent(*q, "other", 2);
    EXPECT_EQ(q->CurrentValue(), 2);
    d->LogEvent(*q, "other", 5);
    EXPECT_EQ(q->CurrentValue(), 3);
}

// A definition is listed once for each copy still allowed, with its full weight each time. The two
// copies of the first one therefore hold 20 of the 50 values.
TEST_F(QuestKinds, WeightedPickSkipsCopiesOnTheBoardAndWalksRunningTotals) {
    auto* a = AddQuest<QuestData>(1, 2, 10);
    auto* b = AddQuest<QuestData>(2, 1, 30);
    HeroQuest board;
    // Candidates A, A, B with totals 10, 20, 50: a draw picks the first total above it.
    struct Case {
        int draw;
        QuestData* want;
    };
    const Case cases[] = {{0, a}, {9, a}, {10, a}, {19, a}, {20, b}, {49, b}};
    for (const auto& c : cases) {
        Random::ScriptInts({c.draw});
        EXPECT_EQ(quests.GetRandomQuestData(&board), c.want) << c.draw;
    }
    // One copy of the first definition and the only copy of the second are now in use; being
    // claimed does not free a copy. The total drops to 10, so 0 and 9 are the outermost draws.
    board.SetQuest(2, Create(a, 1));
    board.SetQuest(4, Create(b, 1));
    board.GetQuest(4)->SetIsClaimed(true);
    for (int draw : {0, 9}) {
        Random::ScriptInts({draw});
        EXPECT_EQ(quests.GetRandomQuestData(&board), a) << "one copy of A is left";
    }
    board.SetQuest(5, Create(a, 1));
    EXPECT_EQ(quests.GetRandomQuestData(&board), nullptr) << "every definition at its maximum";
}

// With all weights at 0 no running total ever exceeds the draw, so the walk runs through and ends
// on the last candidate.
TEST_F(QuestKinds, WeightedPickWithZeroWeightsTakesTheLastCandidate) {
    AddQuest<QuestData>(1, 1, 0);
    auto* last = AddQuest<QuestData>(2, 2, 0);
    HeroQuest board;
    EXPECT_EQ(quests.GetRandomQuestData(&board), last);
    // Starts with a null entry so that a fetch which only appended would show up as a size of 4
    // instead of 1 + 2 = 3.
    std::vector<QuestData*> list = {nullptr};
    quests.FetchListQuestAvailable(list);
    EXPECT_EQ(list.size(), 3u) << "the list is cleared, then each definition maximum_allowed times";
    EXPECT_EQ(list[0]->Id(), 1);
    EXPECT_EQ(list[2]->Id(), 2);
    EXPECT_NE(quests.GetRandomQuestData(nullptr), nullptr) << "without a board, any definition";
}

// The type member decides which class is created, and the remaining members fill that class's own
// fields. The casts below prove the kind, because a definition read as plain QuestData would give
// null.
TEST_F(QuestKinds, DefinitionsReadTheirKindFromTheTypeMember) {
    QuestDataDictionary read;
    DataError err;
    ASSERT_TRUE(read.ReadData("Data/Quests.json", nlohmann::json::parse(R"([
        {"type": "Quest_KillMonster", "id": 1, "codeId": "K", "questMode": 1, "minRange": -2, "maxRange": 2,
         "randomRange": 1, "range_format": "{0}-{1}", "chance": 5, "maximum_allowed": 2, "gold_per_value": 1.5},
        {"type": "Quest_CollectMiscItem", "id": 2, "codeId": "C", "lowestItemLevel": -5,
         "collectables": [{"level": 1, "id": "HERB"}]},
        {"type": "Quest_CollectShopItem", "id": 3, "codeId": "S", "collectable": {"level": 0, "id": "STONE"},
         "chanceToSpawnAtShop": 12.5},
        {"type": "Quest_ParticipateArena", "id": 4, "codeId": "A", "forceWin": true}
    ])"),
                              err))
        << err.Message();
    ASSERT_EQ(read.Quests().size(), 4u);
    auto* k = dynamic_cast<Quest_KillMonster*>(read.Get(1));
    ASSERT_NE(k, nullptr);
    // The file stores the mode as a number, and 1 stands for RANGE.
    EXPECT_EQ(k->questMode, Quest_KillMonster::Mode::RANGE);
    EXPECT_EQ(k->maxRange, 2);
    EXPECT_EQ(k->Maximum_allowed(), 2);
    EXPECT_FLOAT_EQ(k->Gold_per_value(), 1.5f);
    EXPECT_EQ(dynamic_cast<Quest_CollectMiscItem*>(read.Get(std::string("C")))->collectables[0].id, "HERB");
    EXPECT_FLOAT_EQ(dynamic_cast<Quest_CollectShopItem*>(read.Get(3))->ChanceToSpawnAtShop(), 12.5f);
    EXPECT_TRUE(dynamic_cast<Quest_ParticipateArena*>(read.Get(4))->forceWin);
    EXPECT_EQ(read.Get(5), nullptr);

    // An unknown kind refuses the whole file and names the kind in the error. The four definitions
    // read before stay in place, so a failed read never leaves half a table.
    EXPECT_FALSE(read.ReadData("Data/Quests.json", nlohmann::json::parse(R"([{"type": "Quest_Fly", "id": 9}])"), err));
    EXPECT_NE(err.Message().find("Quest_Fly"), std::string::npos);
    EXPECT_EQ(read.Quests().size(), 4u) << "a refused file leaves the table as it was";
}
