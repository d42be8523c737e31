// Fight rewards: stacks merge per kind and definition, equipment and shards are listed
// one by one, and a cleared reward is empty.
#include <gtest/gtest.h>

#include <memory>

#include "model/items/EconomyFixture.h"
#include "model/items/Equipment.h"
#include "model/items/FightingReward.h"
#include "model/items/Prop.h"
#include "model/items/Shard.h"
#include "model/items/Stone.h"

namespace {

class FightingRewardTest : public EconomyTest {
protected:
    std::unique_ptr<Stone> StoneOf(const char* code, int quantity) {
        auto s = std::make_unique<Stone>();
        s->SetData(data.items.GetStoneData(std::string(code)));
        s->SetQuantity(quantity);
        return s;
    }
    // Takes the definition itself and not a code, so that a test can pass one that is in no
    // dictionary.
    std::unique_ptr<Prop> PropOf(PropData* def, int quantity) {
        auto p = std::make_unique<Prop>();
        p->SetData(def);
        p->SetQuantity(quantity);
        return p;
    }
    std::unique_ptr<Equipment> Sword() {
        auto e = std::make_unique<Equipment>();
        e->SetData(data.items.GetEquipmentData(std::string("EQ_SWORD")));
        return e;
    }
    FightingReward reward;
};

// Gives -1 for an item that is neither a stone nor a prop, so an unexpected kind at this index
// fails the comparison instead of being read through a wrong cast.
int QuantityAt(const FightingReward& r, std::size_t i) {
    if (auto* s = dynamic_cast<Stone*>(r.items[i].get())) return s->Quantity();
    if (auto* p = dynamic_cast<Prop*>(r.items[i].get())) return p->Quantity();
    return -1;
}

}  // namespace

TEST_F(FightingRewardTest, StonesMergeByDefinitionInFirstAddedOrderWithoutACap) {
    reward.AddItem(StoneOf("ST_A", 2));
    reward.AddItem(StoneOf("ST_B", 3));
    // Releasing the stone into a pointer to the base type selects the generic AddItem, which has
    // to find out the real kind at run time and merge just as the typed form does.
    reward.AddItem(std::unique_ptr<Item>(StoneOf("ST_A", 4).release()));  // through the generic form
    reward.AddItem(StoneOf("ST_A", 95));
    ASSERT_EQ(reward.items.size(), 2u);
    EXPECT_EQ(static_cast<Stone*>(reward.items[0].get())->Data()->CodeId(), "ST_A");
    // The three additions of ST_A give 2 + 4 + 95 = 101 in the place of the first one. The cap
    // belongs to the bag, and a reward does not split its stacks by it.
    EXPECT_EQ(QuantityAt(reward, 0), 101) << "above the stack cap of 99";
    EXPECT_EQ(QuantityAt(reward, 1), 3);
}

TEST_F(FightingRewardTest, KindsAreKeptApartAndUnstackablesListedOneByOne) {
    // A prop whose definition id equals a stone's stays a separate entry.
    PropData twin;
    // The same id as ST_A. The stone stays at index 0 and the two twins merge into 1 + 2 = 3 at
    // index 1, so merging has to compare the kind as well as the id.
    twin.id = 201;
    twin.codeId = "PR_TWIN";
    reward.AddItem(StoneOf("ST_A", 1));
    reward.AddItem(PropOf(&twin, 1));
    reward.AddItem(PropOf(&twin, 2));
    reward.AddItem(Sword());
    reward.AddItem(Sword());
    reward.AddItem(std::make_unique<Shard>());
    // Empty pointers are accepted in both forms and add nothing: eight calls leave one stone, one
    // prop, two swords and one shard, five entries in all.
    reward.AddItem(std::unique_ptr<Item>());
    reward.AddItem(std::unique_ptr<Stone>());
    ASSERT_EQ(reward.items.size(), 5u);
    EXPECT_EQ(QuantityAt(reward, 1), 3);
    EXPECT_NE(dynamic_cast<Equipment*>(reward.items[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<Equipment*>(reward.items[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<Shard*>(reward.items[4].get()), nullptr);
}

TEST_F(FightingRewardTest, ClearAndTake) {
    reward.gold = 10;
    reward.gem = 1;
    reward.soul = 2;
    reward.exp = 300;
    reward.AddItem(Sword());
    reward.ClearRewards();
    // Each amount was set above zero, so a single one left uncleared would show in the sum.
    EXPECT_EQ(reward.gold + reward.gem + reward.soul + reward.exp, 0);
    EXPECT_TRUE(reward.items.empty());

    reward.AddItem(StoneOf("ST_A", 1));
    // Ownership moves to the caller and the reward is left empty, so a second take could not hand
    // out the same items again.
    auto taken = reward.TakeItems();
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_TRUE(reward.items.empty());
}
