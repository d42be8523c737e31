// First-generation chests: weighted draws with a share of nothing, the special
// chests' souls and gem cool-down, and the shipped maps and chests.
#include <gtest/gtest.h>

#include <map>

#include "legacy/model/RewardDatabase.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestDriver.h"
#include "tests/legacy/model/LegacyFixture.h"

namespace {

// Item ids are handed out as 1, 2, 3 in the order of the weights, so a test can name the expected
// drop by its position in the list.
TreasureChestData_Old Chest(int noDrop, std::vector<int> weights) {
    TreasureChestData_Old c;
    c.noDropPoint = noDrop;
    int id = 1;
    for (int w : weights) {
        TreasureItemChance e;
        e.itemId = id++;
        e.chance = w;
        c.itemchances.push_back(e);
    }
    return c;
}

TEST(FirstGenerationChests, DrawsFollowTheWeightsAndNothingComesLast) {
    // The weights sum to 50 + 25 + 25 = 100: draws 0 to 24 give item 1, 25 to 49 give item 2, and
    // 50 to 99 fall into the share of nothing.
    const TreasureChestData_Old chest = Chest(50, {25, 25});
    struct Case {
        int draw;
        int item;  // 0: nothing
    };
    for (const Case& c : {Case{0, 1}, Case{24, 1}, Case{25, 2}, Case{49, 2}, Case{50, 0}, Case{99, 0}}) {
        Random::ScriptInts({c.draw});
        const TreasureItemChance* got = chest.GetRandomItem();
        EXPECT_EQ(got ? got->itemId : 0, c.item) << c.draw;
    }
    // The level rolls further down need real random numbers again, not a scripted one.
    Random::ClearScript();
    // A total weight of zero yields null, both without entries and with entries that all weigh 0.
    EXPECT_EQ(Chest(0, {}).GetRandomItem(), nullptr);
    EXPECT_EQ(Chest(0, {0, 0}).GetRandomItem(), nullptr);

    TreasureItemChance e;
    e.minLevel = 3;
    e.maxLevel = 5;
    e.minQuantity = 2;
    e.maxQuantity = 2;
    e.iscaleWithLevel = 4;
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[e.level()];
    EXPECT_EQ(seen.size(), 3u) << "both ends included";
    EXPECT_EQ(e.quantity(), 2);
    // The accessor reads 16 for a stored 4, so it is not a plain read of the field.
    EXPECT_EQ(e.Clone().ScaleWithLevel(), 16);
    EXPECT_EQ(e.Clone().MaxLevel(), 5);
}

TEST(FirstGenerationChests, SoulsAndTheGemCoolDown) {
    GameObject* object = GameObject::Create("Chests");
    auto* chests = object->AddComponent<SpecialChestDatabase>();
    chests->maxSoulPerChest = 5;
    chests->maxSoulChest = 3;
    // At 5 souls a chest, 14 souls make 2 full chests with 4 left over. The store holds at most 5
    // * 3 = 15, so adding 40 more stops at 15, and opening one chest takes 5 away.
    chests->AddSoulToChest(14);
    EXPECT_EQ(chests->currentSoulCountString(), "4/5");
    EXPECT_EQ(chests->currentSoulChestCountString(), "2/3");
    EXPECT_TRUE(chests->CanBuySoulChest());
    chests->AddSoulToChest(40);
    EXPECT_EQ(chests->currentSoul, 15);
    EXPECT_EQ(chests->currentSoulCountString(), "Max");
    chests->OpenSoulChest();
    EXPECT_EQ(chests->currentSoul, 10);

    int refreshed = 0;
    chests->AddOnGemRefreshed([&] { ++refreshed; });
    chests->gemChestCooldownTime = 2;
    // Switched off first, so that the check after the draw proves that taking the gem item
    // switches the component on.
    chests->SetEnabled(false);
    chests->GetItemFromGemChest();
    EXPECT_TRUE(chests->enabled());
    // The remaining time is set by hand: 2.1 s shows as 3 because seconds round up. Eight frames
    // of 0.25 s leave 0.1 s, and the next four pass zero and must fire the callback just once.
    chests->currentTime = 2.1f;
    EXPECT_EQ(chests->gemChestCurrentSecond(), 3);
    for (int i = 0; i < 8; ++i) TestDriver::Frame(0.25f);  // 2 s: still cooling down
    EXPECT_EQ(refreshed, 0);
    for (int i = 0; i < 4; ++i) TestDriver::Frame(0.25f);
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(chests->enabled()) << "switched off once refreshed";
    TestDriver::Frame(0.25f);
    EXPECT_EQ(refreshed, 1);
}

using ShippedRewards = legacytest::ShippedTables;

TEST_F(ShippedRewards, MonstersMapsAndChestsFitTogether) {
    const auto& treasures = rewards->Treasures();
    for (const auto& m : monsters->Monsters()) {
        for (int id : m->TreasureId()) {
            const TreasureChestData_Old* chest = treasures.GetTreasureChest(id);
            // A fatal check, because the draws below dereference the chest.
            ASSERT_NE(chest, nullptr) << m->Name();
            // Every drop names a template and is rolled at a sensible level.
            Random::Seed(static_cast<uint64_t>(m->Id()));
            for (int i = 0; i < 200; ++i) {
                const TreasureItemChance* drop = chest->GetRandomItem();
                // Null is a valid result here: the chest's share of nothing came up.
                if (!drop) continue;
                EXPECT_NE(items->templateDatabase().GetTemplate(drop->itemId), nullptr);
                EXPECT_GE(drop->level(), 1);
                EXPECT_GE(drop->quantity(), 1);
            }
            EXPECT_GE(chest->gold(), chest->minGold);
        }
    }
    EXPECT_GE(maps->adventureMap.MapDatas().size(), 8u);
    EXPECT_GE(maps->instanceMap.MapDatas().size(), 4u);
    EXPECT_FALSE(Datas::GetDict<InformationDatabase>()->tipDatabase.tips.empty());

    SpecialChestDatabase* special = rewards->SpecialChest();
    ASSERT_NE(special, nullptr);
    EXPECT_GT(special->NormalChestPrice(), 0);
    EXPECT_GT(special->MaxSoulPerChest(), 0);
    Random::Seed(5);
    int drops = 0;
    // Each draw that is not null adds 1, so 500 means that no draw came up empty.
    for (int i = 0; i < 500; ++i) drops += special->GetItemFromNormalChest() != nullptr;
    EXPECT_EQ(drops, 500) << "the bought chests always give something";
}

}  // namespace
