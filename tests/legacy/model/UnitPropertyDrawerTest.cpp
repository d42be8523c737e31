// The stat drawer on the player's hero: attribute bases from the class, bonuses from
// worn items, and the derived damage and defence values.
#include <gtest/gtest.h>

#include <cmath>

#include "core/data/Datas.h"
#include "legacy/model/UnitPropertyDrawer.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "model/items/Equipment.h"
#include "model/records/UserManager.h"
#include "screens/hub/HubFixture.h"
#include "screens/hub/HubRecords.h"

namespace {

class Drawer : public hubtest::HubGame {};

TEST_F(Drawer, BasesFromTheClassAndBonusesFromWornItems) {
    ReachHubWithClass();
    UnitPropertyDrawer* drawer = UnitPropertyDrawer::Get();
    ASSERT_NE(drawer, nullptr);
    const HeroData* hero = HubRecords::Stats()->GetHeroData();
    ASSERT_NE(hero, nullptr);
    // Seeded with -1 so that a call which leaves bonus unwritten fails the check against 0.
    int base = -1, bonus = -1;
    drawer->FetchHeroAttributeStatus(1, base, bonus);
    EXPECT_EQ(base, static_cast<int>(std::floor(hero->BaseStrength())));
    EXPECT_EQ(bonus, 0);
    for (int id : {0, 6}) {
        // The drawer has to write zeros for these ids: base still holds the strength read above,
        // so returning without writing would leave that value in the sum.
        drawer->FetchHeroAttributeStatus(id, base, bonus);
        EXPECT_EQ(base + bonus, 0) << id;
    }
    drawer->FetchHeroPropertyStatus(7, base, bonus);
    EXPECT_EQ(base + bonus, 0);

    // A ring of strength and vitality worn: bonuses, and the derived values follow.
    Equipment* ring = GiveEquipment("EQ_SIGNET_RING");
    // The whole base list is replaced before the ring is put on, so the bonuses checked below are
    // exactly these two numbers.
    ring->BaseProperties() = {
        {Datas::GetDict<ItemPropertyDictionary>()->Get(ItemPropertyEnum::ATTRIBUTE_STRENGTH), 10},
        {Datas::GetDict<ItemPropertyDictionary>()->Get(ItemPropertyEnum::DEFENSE_PHYSICAL_POINT), 7}};
    ASSERT_TRUE(HubRecords::User()->Inventory()->ReplaceEquippedItem(ring));
    drawer->FetchHeroAttributeStatus(1, base, bonus);
    EXPECT_EQ(bonus, 10);
    const int strength = drawer->GetTotalAttribute(1);
    EXPECT_EQ(strength, base + 10);
    drawer->FetchHeroPropertyStatus(2, base, bonus);
    // The derived base uses total strength with the ring's 10 included, and floors after the
    // multiplication: a total of 19 gives 85.5, so 85.
    EXPECT_EQ(base, static_cast<int>(std::floor(static_cast<float>(strength) * 4.5f)));
    drawer->FetchHeroPropertyStatus(5, base, bonus);
    // The 7 points reach the bonus part directly and are not scaled by any attribute.
    EXPECT_EQ(bonus, 7);
}

}  // namespace
