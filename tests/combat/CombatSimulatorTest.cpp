// The developer tools' demonstration fight and its random equipment, on the shipped data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/CombatFixture.h"
#include "core/data/Datas.h"
#include "model/data/GameDataTables.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroInventory.h"
#include "model/items/Equipment.h"
#include "model/items/ItemGenerator.h"
#include "platform/Engine.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"

namespace {

// Loads the real game tables before each test. The resource root is set first because the tables
// are read from below it, and a failed load is a fatal failure in SetUp, so the test body does not
// run without data.
class CombatSimulatorTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Resources::SetRoot(GAME_DATA_DIR);
        std::string error;
        ASSERT_TRUE(GameDataTables::Load(&error)) << error;
    }
};

// What identifies a generated piece: its definition and its rolled extra options.
std::string Describe(const Equipment* e) {
    // Equal pieces are still separate objects, so they are compared by this text. An empty slot
    // and a missing definition get their own marks instead of a null access.
    if (!e) return "none";
    std::string out = e->Data() ? e->Data()->CodeId() : "?";
    for (const auto& p : e->ExtraProperties())
        out += " " + (p.Property() ? p.Property()->CodeId() : "?") + "=" + std::to_string(p.Value());
    return out;
}

}  // namespace

TEST_F(CombatSimulatorTest, RandomItemFillsTheNineSlotsInOrderWithTheQualitysOptionCount) {
    const ItemRarity* rarity = Datas::GetDict<ItemRarityDictionary>()->Get(5);
    ASSERT_NE(rarity, nullptr);
    HeroInventory inventory;
    // Fixes the equipment rolls so that the nine pieces can be generated a second time.
    Random::Seed(77);
    manager->RandomItem(inventory, 10, 5);
    // Runs parallel to `types` below: the helm is type 3 and the primary weapon, filled last, is
    // type 1. All pieces draw from one random sequence, so filling two slots in another order
    // would change what they contain.
    Equipment* slots[] = {inventory.helm,  inventory.armor,           inventory.gloves,
                          inventory.boots, inventory.amulet,          inventory.accessory,
                          inventory.charm, inventory.secondaryWeapon, inventory.primaryWeapon};
    const int types[] = {3, 4, 8, 9, 5, 6, 7, 2, 1};
    // The same draws made by hand in that order give the same pieces.
    Random::Seed(77);
    // The generated pieces are owned here and freed with the vector.
    std::vector<std::unique_ptr<Equipment>> expected;
    for (int type : types)
        expected.push_back(ItemGenerator::Get()->GenerateRandomizeEquipmentWithType(type, 10, rarity->OptionCount()));
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE("slot of type " + std::to_string(types[i]));
        // Stops before the slot is read if nothing was generated for it.
        ASSERT_NE(slots[i], nullptr);
        EXPECT_EQ(slots[i]->TypeId(), types[i]);
        EXPECT_EQ(slots[i]->ExtraOptionsCount(), rarity->OptionCount());
        EXPECT_EQ(Describe(slots[i]), Describe(expected[static_cast<size_t>(i)].get()));
    }
}

TEST_F(CombatSimulatorTest, TheDemonstrationFightRunsTimedBetweenTheTwoClassesToTheEnd) {
    const auto* catalogue = Datas::GetDict<SkillDataDictionary>();
    manager->left_skill_autocast = "SK_WAR_STRIKE";
    manager->right_skill_autocast = "SK_WAR_STRIKE";
    // Only the right side gets a trigger; the left one stays unset to show that an empty id leaves
    // an empty slot.
    manager->right_skill_trigger = "SK_WAR_ADDITIONAL_SLASH";
    manager->combatSpeed = 4;
    std::vector<std::string> shown;
    const CombatParticipant* opponent = nullptr;
    // Records each call as side, class id and level in one string, so the order of the calls is
    // checked along with their values.
    manager->showSimulatorSide = [&](CombatSide side, const HeroData& cls, int level) {
        shown.push_back(std::to_string(static_cast<int>(side)) + " " + std::to_string(cls.Id()) + " " +
                        std::to_string(level));
    };
    manager->showOpponentInfo = [&](CombatParticipant& p) { opponent = &p; };
    bool finished = false;
    manager->SetCombatCallback([&](bool) { finished = true; });

    // Builds both sides and starts the fight in one call; it is a timed fight, so it moves only
    // when the engine is stepped.
    manager->LoadSimulatorCombat();
    ASSERT_TRUE(manager->IsCombatRunning());
    EXPECT_FALSE(CombatManager::IS_SIMULATE);
    // Sixty seconds at 40 ticks each.
    EXPECT_EQ(manager->combatTimeLimit, 2400);
    // The left side comes first with class 2, then the right with class 1. The level passed to the
    // display is 75, while the built blocks below carry level 10.
    EXPECT_EQ(shown, (std::vector<std::string>{"0 2 75", "1 1 75"}));
    EXPECT_EQ(opponent, right);
    for (CombatParticipant* p : {left, right}) {
        EXPECT_EQ(p->unitType, 1);
        EXPECT_EQ(p->data_Original.level, 10);
    }
    // Both pointers are compared as the common base type. They must be the same object, since the
    // slot refers to the catalogue's entry.
    EXPECT_EQ(static_cast<const SkillData*>(left->skill_AutoCast.skillData), catalogue->GetSkill("SK_WAR_STRIKE"));
    EXPECT_EQ(left->skill_AutoCast.currentSkillLevel, 10);
    EXPECT_FALSE(left->skill_Trigger.HasSkill());
    EXPECT_EQ(static_cast<const SkillData*>(right->skill_Trigger.skillData),
              catalogue->GetSkill("SK_WAR_ADDITIONAL_SLASH"));

    // At speed 4 the sixty second limit takes about 15 s of frame time, some 300 steps, so the cap
    // is reached only if the fight hangs.
    for (int i = 0; i < 20000 && manager->IsCombatRunning(); ++i) Engine::Step(0.05f);
    EXPECT_FALSE(manager->IsCombatRunning());
    EXPECT_TRUE(finished);
    EXPECT_GT(manager->GetCombatTimeTick(), 0);
}
