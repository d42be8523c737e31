// The series reward: stone merging under the stack cap, the per-fight sums and the
// soul rule, and the result popup's experience line.
#include <gtest/gtest.h>

#include <memory>

#include "../model/LegacyFixture.h"
#include "legacy/combat/CombatReward.h"
#include "legacy/screens/PopupCombatResult.h"
#include "model/data/MonsterData.h"
#include "model/data/items/ItemData.h"
#include "model/items/Equipment.h"
#include "model/items/Stone.h"

namespace {

std::unique_ptr<Stone> MakeStone(StoneData* data, int quantity) {
    auto stone = std::make_unique<Stone>();
    stone->SetData(data);
    stone->SetQuantity(quantity);
    return stone;
}

// The cast is unchecked, so the index must be that of a stone. The reward list can also hold
// equipment.
int Quantity(const CombatReward& reward, size_t i) { return static_cast<Stone*>(reward.items[i].get())->Quantity(); }

}  // namespace

TEST(DuelReward, StonesMergeIntoTheLastTwinBelowItsCap) {
    StoneData ruby;
    ruby.id = 7;
    ruby.maxQuantity = 10;
    StoneData jade;
    jade.id = 8;
    jade.maxQuantity = 10;
    CombatReward reward;
    reward.AddItem(MakeStone(&ruby, 8));
    reward.AddItem(MakeStone(&ruby, 5));  // 8 + 5: the first fills to 10, 3 follow
    ASSERT_EQ(reward.items.size(), 2u);
    EXPECT_EQ(Quantity(reward, 0), 10);
    EXPECT_EQ(Quantity(reward, 1), 3);
    // The search has to pass over the first ruby entry, which is full at 10, and reach the second
    // one.
    reward.AddItem(MakeStone(&ruby, 2));  // merges into the last twin (3 -> 5)
    ASSERT_EQ(reward.items.size(), 2u);
    EXPECT_EQ(Quantity(reward, 1), 5);
    reward.AddItem(MakeStone(&jade, 4));  // another kind is appended
    // Equipment is not a stackable stone and gets its own entry: two rubies, one jade and this
    // make four.
    reward.AddItem(std::make_unique<Equipment>());
    EXPECT_EQ(reward.items.size(), 4u);

    CombatReward full;
    full.AddItem(MakeStone(&ruby, 10));
    full.AddItem(MakeStone(&ruby, 1));  // the twin is at its cap: a separate entry
    ASSERT_EQ(full.items.size(), 2u);
    EXPECT_EQ(Quantity(full, 1), 1);
    full.Clear();
    EXPECT_TRUE(full.items.empty());
}

TEST(DuelReward, FightSumsAndTheSoulRule) {
    MonsterData monster;
    monster.exp = 150;
    monster.gold = 40;
    monster.gem = 2;
    CombatReward reward;
    // The sums take the monster's values as they are. The levels 30 and 10 decide only the soul,
    // and a gap of exactly 20 still earns one.
    reward.AddFightRewards(monster, nullptr, 30, 10);  // 20 levels above: a soul
    EXPECT_EQ(reward.expAdd, 150);
    EXPECT_EQ(reward.goldAdd, 40);
    EXPECT_EQ(reward.gemAdd, 2);
    EXPECT_EQ(reward.soulAdd, 1);
    reward.AddFightRewards(monster, nullptr, 31, 10);  // 21 above: none
    EXPECT_EQ(reward.soulAdd, 1);
    EXPECT_EQ(reward.goldAdd, 80);
    // Returning the reward clears all four sums, so a reused object starts from zero.
    reward.DropToPool();
    EXPECT_EQ(reward.expAdd + reward.goldAdd + reward.gemAdd + reward.soulAdd, 0);
}

class DuelResultText : public legacytest::ShippedTables {};

TEST_F(DuelResultText, ExperienceShareOfTheNextLevelAndZeroAtTheCap) {
    const int need = heroes->levelDatabase.GetNextLevelExp(1);
    // The share below divides by this number, so a table without an entry for level 1 must stop
    // the test here.
    ASSERT_GT(need, 0);
    EXPECT_EQ(
        PopupCombatResult::ExpText(need / 2, 1), std::to_string(need / 2) + "\n(" + [&] {
            char b[32];
            // Uses need / 2 after integer division, so an odd requirement still matches: with 75
            // it would be 37, or 49.33 %.
            std::snprintf(b, sizeof b, "%.2f", static_cast<float>(need / 2) * 100.0f / static_cast<float>(need));
            return std::string(b);
        }() + "%)");
    // At the cap there is no next level to take a share of, so the amount is shown with 0.00 %.
    EXPECT_EQ(PopupCombatResult::ExpText(500, heroes->levelDatabase.levelCap()), "500\n(0.00%)");
}
