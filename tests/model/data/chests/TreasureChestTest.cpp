// The chest roll's bands (no-drop weight, the shifted first and last entries, nested
// chests drawing again), the loader's chest rules, and the soul chest counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/DataChecks.h"
#include "model/data/chests/SpecialChestDictionary.h"
#include "model/data/chests/TreasureChestData.h"
#include "model/hero/HeroWallet.h"
#include "model/items/EconomyFixture.h"
#include "platform/log/Log.h"

namespace {

// Chests are built by hand in the fixture's own tables, so a test knows the weights behind each
// draw. Rolls take scripted draws, while RunChecks applies the loader's rules to the same rows.
class TreasureChestTest : public EconomyTest {
protected:
    // The entry the roll gives for the scripted draw a; "-" for nothing.
    std::string RollAt(const TreasureChestData& chest, std::vector<int> draws) {
        // Draws are used up in order: the first belongs to the chest itself, the next to a nested
        // chest it picks. Clearing the script right after the roll keeps unused values, such as
        // the second 0 in {k.a, 0} when no nested chest wins, from reaching a later draw.
        Random::ScriptInts(std::move(draws));
        const TreasureChestItemChance* e = chest.Roll();
        Random::ClearScript();
        return e ? e->ItemCodeId() : "-";
    }
    static TreasureChestStackableItemChance Stackable(const char* code, int chance, int quantity = 1) {
        TreasureChestStackableItemChance e;
        e.itemCodeId = code;
        e.chance = chance;
        e.quantity = quantity;
        return e;
    }
    static TreasureChestEquipmentItemChance Equipment(const char* code, int chance) {
        TreasureChestEquipmentItemChance e;
        e.itemCodeId = code;
        e.chance = chance;
        return e;
    }
    // A new DataChecks is filled on each call, so the rules see the chests as they stand at that
    // moment.
    DataError RunChecks() {
        DataChecks checks;
        data.chests.AddChecks(checks);
        return checks.RunAll();
    }
};

}  // namespace

// The weights add up to 10 + 10 = 20, so draws run from 0 to 19. No-drop wins while the draw is at
// most 10, which is eleven values, and the sword keeps the nine that remain.
TEST_F(TreasureChestTest, NoDropWinsOneValueMoreAndTheLastEntryOneLess) {
    TreasureChestData* c = data.Chest("CH_A", 10);
    c->equipmentChances.push_back(Equipment("EQ_SWORD", 10));
    ASSERT_EQ(c->GetTotalChance(), 20);
    int nothing = 0, sword = 0;
    // The conditional yields one of the two counters itself, so the increment lands on whichever
    // was picked.
    for (int a = 0; a < 20; ++a) (RollAt(*c, {a}) == "-" ? nothing : sword)++;
    EXPECT_EQ(nothing, 11);  // a = 0..10
    EXPECT_EQ(sword, 9);     // a = 11..19
    EXPECT_EQ(RollAt(*c, {10}), "-");
    EXPECT_EQ(RollAt(*c, {11}), "EQ_SWORD");
}

// The running sums are 5, 10, 15 and 20, and the first sum that reaches the draw wins. A draw of 5
// therefore still belongs to the first entry, and since 20 is never drawn the last one loses a
// value.
TEST_F(TreasureChestTest, EntriesAreWalkedNestedEquipmentStackableShardWithSumAtLeastTheDraw) {
    // With no no-drop weight and a single entry, the inner chest gives ST_B for a draw of 0, so
    // seeing ST_B shows that the nested entry was picked.
    TreasureChestData* inner = data.Chest("CH_INNER", 0);
    inner->stackableChances.push_back(Stackable("ST_B", 1));
    TreasureChestData* c = data.Chest("CH_A", 0);
    // Declared out of walk order on purpose: the walk order is fixed by kind.
    TreasureChestShardItemChance shard;
    shard.itemCodeId = "SH_A";
    shard.chance = 5;
    c->shardChances.push_back(shard);
    c->stackableChances.push_back(Stackable("ST_A", 5));
    c->equipmentChances.push_back(Equipment("EQ_SWORD", 5));
    c->treasureChances.push_back({"CH_INNER", 5});
    ASSERT_EQ(c->GetTotalChance(), 20);
    struct Case {
        int a;
        const char* want;
    };
    // a = 0..5 nested (six values), 6..10 sword, 11..15 stone, 16..19 shard (four).
    const Case cases[] = {{0, "ST_B"},  {5, "ST_B"},  {6, "EQ_SWORD"}, {10, "EQ_SWORD"},
                          {11, "ST_A"}, {15, "ST_A"}, {16, "SH_A"},    {19, "SH_A"}};
    for (const Case& k : cases) EXPECT_EQ(RollAt(*c, {k.a, 0}), k.want) << "a = " << k.a;
}

// A sum of 0 already reaches a draw of 0, so an entry of weight 0 wins that one value when it
// stands first. A no-drop weight of 0 claims nothing, or the draw of 0 would give "-".
TEST_F(TreasureChestTest, ZeroWeightFirstEntryStillWinsAtZero) {
    TreasureChestData* c = data.Chest("CH_A", 0);
    c->stackableChances.push_back(Stackable("ST_A", 0));
    c->stackableChances.push_back(Stackable("ST_B", 5));
    EXPECT_EQ(RollAt(*c, {0}), "ST_A");
    for (int a = 1; a <= 4; ++a) EXPECT_EQ(RollAt(*c, {a}), "ST_B") << a;
}

// The inner weights are 3 + 2 = 5: a draw of 3 is still no-drop, a draw of 4 reaches the
// stackable's sum of 5. The inner nothing becomes the outer result; the outer chest does not draw
// a second time.
TEST_F(TreasureChestTest, NestedChestDrawsAgainAndPassesOnItsNothing) {
    TreasureChestData* inner = data.Chest("CH_INNER", 3);
    inner->stackableChances.push_back(Stackable("ST_A", 2));
    TreasureChestData* outer = data.Chest("CH_OUTER", 0);
    outer->treasureChances.push_back({"CH_INNER", 4});
    // The outer draw picks the nested chest; the second draw is the inner chest's own.
    EXPECT_EQ(RollAt(*outer, {2, 3}), "-");
    EXPECT_EQ(RollAt(*outer, {2, 4}), "ST_A");
}

TEST_F(TreasureChestTest, EmptyChestLogsOnlyWithoutNoDrop) {
    std::vector<std::string> lines;
    // The listener writes into a local vector, so it has to be removed before the test returns.
    const int id = Log::AddListener([&](LogLevel, const std::string& m, const std::string&) { lines.push_back(m); });
    TreasureChestData* bare = data.Chest("CH_BARE", 0);
    EXPECT_EQ(RollAt(*bare, {0}), "-");
    TreasureChestData* closed = data.Chest("CH_CLOSED", 5);
    EXPECT_EQ(RollAt(*closed, {3}), "-");
    Log::RemoveListener(id);
    int strange = 0;
    for (const auto& l : lines) strange += l == "quite strange here?";
    // Two rolls gave nothing but only one message came: the closed chest has a no-drop weight of 5
    // that covers the draw of 3, so its empty result is expected.
    EXPECT_EQ(strange, 1);
}

TEST_F(TreasureChestTest, ChestsBuiltInACycleStopAtTheDepthCapAndTheLoaderRefusesThem) {
    TreasureChestData* a = data.Chest("CH_A", 0);
    TreasureChestData* b = data.Chest("CH_B", 0);
    a->treasureChances.push_back({"CH_B", 1});
    b->treasureChances.push_back({"CH_A", 1});
    // The number of draws depends on how deep the roll goes, so the generator is seeded here
    // instead of scripted.
    Random::Seed(7);
    EXPECT_EQ(a->Roll(), nullptr);  // terminates, gives nothing

    DataError err = RunChecks();
    ASSERT_TRUE(err.HasError());
    EXPECT_NE(err.rule.find("cycle"), std::string::npos) << err.Message();
    EXPECT_NE(err.rule.find("CH_A > CH_B > CH_A"), std::string::npos) << err.Message();
}

TEST_F(TreasureChestTest, LoaderRulesNameTheBrokenEntry) {
    // The setUp member is a plain function pointer, which only lambdas without captures convert
    // to. That works because Equipment and Stackable are static and need no fixture object.
    struct Case {
        const char* name;
        void (*setUp)(TreasureChestData&);
        const char* field;
    };
    const Case cases[] = {
        {"missing nested chest",
         [](TreasureChestData& c) {
             c.treasureChances.push_back({"CH_NONE", 1});
         },
         "treasureChances[0].treasureId"},
        {"stone as equipment", [](TreasureChestData& c) { c.equipmentChances.push_back(Equipment("ST_A", 1)); },
         "equipmentChances[0].itemCodeId"},
        {"equipment as stackable", [](TreasureChestData& c) { c.stackableChances.push_back(Stackable("EQ_SWORD", 1)); },
         "stackableChances[0].itemCodeId"},
        {"empty stack", [](TreasureChestData& c) { c.stackableChances.push_back(Stackable("ST_A", 1, 0)); },
         "stackableChances[0].quantity"},
        {"negative weight", [](TreasureChestData& c) { c.stackableChances.push_back(Stackable("ST_A", -1)); },
         "stackableChances[0].chance"},
        {"more options than rarities", [](TreasureChestData& c) { c.maxOptions = 6; }, "maxOptions"},
        {"level past the grades",
         [](TreasureChestData& c) {
             c.equipmentChances.push_back(Equipment("EQ_SWORD", 1));
             c.maxTreasureEquipLevel = 100;
         },
         "maxTreasureEquipLevel"},
    };
    // Each case starts from an empty table, since a broken chest left by the case before would be
    // reported again and hide the field under test.
    for (const Case& k : cases) {
        data.chests.Clear();
        k.setUp(*data.Chest("CH_X", 0));
        DataError err = RunChecks();
        EXPECT_EQ(err.field, k.field) << k.name << ": " << err.Message();
    }
    // The accepted side of the limits: level 99 and 5 options pass, where 100 and 6 were refused
    // above.
    data.chests.Clear();
    TreasureChestData* ok = data.Chest("CH_OK", 10);
    ok->equipmentChances.push_back(Equipment("EQ_SWORD", 1));
    ok->maxTreasureEquipLevel = 99;
    ok->maxOptions = 5;
    EXPECT_FALSE(RunChecks().HasError()) << RunChecks().Message();
}

TEST_F(TreasureChestTest, SoulChestCountsAndPurchase) {
    SpecialChestDictionary special;
    special.maxSoulPerChest = 50;
    // 130 / 50 gives 2 full chests, and the remainder of 30 is shown as progress towards the next.
    EXPECT_EQ(special.GetCurrentSoulChestCount(130), 2);
    EXPECT_EQ(special.GetCurrentSoulCount(130), "30/50");
    HeroWallet wallet;
    struct Case {
        int souls;
        bool bought;
        int left;
    };
    // A purchase takes exactly one chest's 50 souls, so 130 leaves 80 and 50 leaves 0. With 49 it
    // is refused and the wallet stays untouched.
    for (const Case& k : {Case{130, true, 80}, Case{50, true, 0}, Case{49, false, 49}}) {
        wallet.SetSoul(k.souls);
        EXPECT_EQ(special.BuySoulChest(wallet), k.bought) << k.souls;
        EXPECT_EQ(wallet.Soul(), k.left) << k.souls;
    }
    special.maxSoulPerChest = 0;  // refused by the loader; still no division by zero
    EXPECT_EQ(special.GetCurrentSoulChestCount(130), 0);
    // The wallet still holds 49 souls from the last case, so this refusal comes from the zero
    // setting and not from an empty wallet.
    EXPECT_FALSE(special.BuySoulChest(wallet));
}
