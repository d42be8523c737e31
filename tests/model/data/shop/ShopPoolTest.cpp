// Shop pool picks by level and weight, amounts and prices with their rounding.
#include <gtest/gtest.h>

#include <vector>

#include "model/data/shop/ShopItemDataDictionary.h"
#include "platform/random/Random.h"

namespace {

// Builds small shop pools in memory and checks which entry a level and a draw select, how a list
// of cells is filled, and how amounts and prices are rounded. Draws are fixed through the script
// held by Random, so results can be compared exactly. That script is shared state: it has to be
// cleared before the loops that test real random draws against their bounds.
ShopItemPoolData Entry(const char* id, int minLevel, int weight) {
    ShopItemPoolData e;
    e.itemId = id;
    e.minLevelSell = minLevel;
    e.poolChance = weight;
    return e;
}

class ShopPoolTest : public ::testing::Test {
protected:
    const ShopItemPoolData* PickAt(const std::vector<ShopItemPoolData>& pool, int level, int a) {
        Random::ScriptInts({a});
        const ShopItemPoolData* p = shop.GetItem(pool, level);
        // Clearing here keeps a scripted value that GetItem did not draw from reaching a later
        // pick.
        Random::ClearScript();
        return p;
    }
    ShopItemDataDictionary shop;
};

}  // namespace

TEST_F(ShopPoolTest, PickFiltersByLevelThenWalksRunningTotalsAboveTheDraw) {
    const std::vector<ShopItemPoolData> pool = {Entry("A", 1, 70), Entry("B", 10, 30)};
    // B sells from level 10, so at level 5 even a draw of 99, beyond A's weight of 70, must give
    // A.
    for (int a : {0, 50, 99}) EXPECT_EQ(PickAt(pool, 5, a)->itemId, "A") << a;
    struct Case {
        int a;
        const char* want;
    };
    // The running totals are 70 and 100, and the first total above the draw wins: 69 gives A,
    // while 70 is not below 70 and gives B.
    for (const Case& k : {Case{0, "A"}, Case{69, "A"}, Case{70, "B"}, Case{99, "B"}})
        EXPECT_EQ(PickAt(pool, 10, k.a)->itemId, k.want) << k.a;
}

TEST_F(ShopPoolTest, ZeroWeightsGiveTheLastOpenEntryAndNothingOpenGivesNone) {
    // No running total can rise above a draw of 0 here, so the pick falls to the last open entry.
    // C needs level 50 and does not count as open.
    const std::vector<ShopItemPoolData> zero = {Entry("A", 1, 0), Entry("B", 1, 0), Entry("C", 50, 0)};
    EXPECT_EQ(PickAt(zero, 5, 0)->itemId, "B");
    EXPECT_EQ(shop.GetItem(zero, 0), nullptr);
    EXPECT_EQ(shop.GetItem({}, 10), nullptr);
}

TEST_F(ShopPoolTest, FetchFillsEveryCellAndSkipsWhenNothingIsSold) {
    shop.shopNormal = {Entry("A", 1, 5)};
    std::vector<const ShopItemPoolData*> cells = {nullptr, nullptr};
    shop.FetchListShopNormalItem(cells, 1, 6);
    ASSERT_EQ(cells.size(), 6u);
    // The cells point at the shop's own entries, so replacing shopNormal can leave them dangling
    // until the next fetch.
    for (const auto* c : cells) EXPECT_EQ(c, &shop.shopNormal[0]);
    shop.shopNormal = {Entry("A", 20, 5)};
    shop.FetchListShopNormalItem(cells, 1, 6);
    EXPECT_TRUE(cells.empty());
}

TEST_F(ShopPoolTest, AmountsRoundHalvesToEvenWithinTheLevelRange) {
    ShopItemPoolData e;
    e.baseAmount = 2;
    e.amountPerLevel = 0.5f;
    e.amountAddedRange = 1;
    struct Case {
        float drawn;
        int want;
    };
    // At level 1 the range is 2 to 2 + 0 + 1 = 3. The tie 2.5 goes to the even 2, and 3.5 is
    // clamped to 3 before rounding, or it would give 4.
    for (const Case& k : {Case{2.0f, 2}, Case{2.5f, 2}, Case{2.51f, 3}, Case{3.0f, 3}, Case{3.5f, 3}}) {
        Random::ScriptFloats({k.drawn});
        EXPECT_EQ(e.GetAmountBaseOnLevel(1), k.want) << k.drawn;
    }
    // Level 5 widens the top to 2 + 4 x 0.5 + 1 = 5; the script is clamped into it.
    Random::ScriptFloats({9.0f});
    EXPECT_EQ(e.GetAmountBaseOnLevel(5), 5);
    Random::ClearScript();
    for (int i = 0; i < 200; ++i) {
        const int v = e.GetAmountBaseOnLevel(1);
        EXPECT_TRUE(v == 2 || v == 3) << v;
    }

    ShopItemData fixed;
    fixed.baseQuantity = 2.5f;
    fixed.maxQuantityAddedPerLevel = 3;
    EXPECT_EQ(fixed.GetQuantity(1), 2);  // [2.5, 2.5] to even
}

TEST_F(ShopPoolTest, PricesSwingWithinTheirBoundsPerCurrency) {
    ShopItemPoolData e;
    e.goldPricePerAmount = 10;
    e.gemPricePerAmount = 0.5f;
    e.soulPricePerAmount = 2;
    e.maximumDecreasePrice = 0.2f;
    e.maximumIncreasePrice = 0.2f;
    struct Case {
        float r;
        int gold, gem, soul;
    };
    // 4 x 10 x (1 + r); 4 x 0.5 x (1 + r) = 1.6 .. 2.4; 4 x 2 x (1 + r).
    for (const Case& k : {Case{-0.2f, 32, 2, 6}, Case{0.0f, 40, 2, 8}, Case{0.2f, 48, 2, 10}, Case{0.1f, 44, 2, 9}}) {
        // One value for each of the three price calls below. With r = -0.2 the soul price is 8 x
        // 0.8 = 6.4, rounded to 6.
        Random::ScriptFloats({k.r, k.r, k.r});
        EXPECT_EQ(e.GetGoldPrice(4), k.gold) << k.r;
        EXPECT_EQ(e.GetGemPrice(4), k.gem) << k.r;
        EXPECT_EQ(e.GetSoulPrice(4), k.soul) << k.r;
    }
    Random::ClearScript();
    for (int i = 0; i < 200; ++i) {
        const int p = e.GetGoldPrice(4);
        EXPECT_GE(p, 32);
        EXPECT_LE(p, 48);
    }
}
