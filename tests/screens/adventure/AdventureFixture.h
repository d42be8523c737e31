#pragma once
// The real game from its start-up scene, a hero with a class in the hub, and helpers to
// run fight series through the adventure screens.
#include <memory>
#include <string>

#include "../hub/HubFixture.h"
#include "combat/CombatManager.h"
#include "core/data/Datas.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/chests/TreasureChestData.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/items/Prop.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestDriver.h"

namespace advtest {

inline const char* const kFighting = "UI/Popups/PopupFighting";
inline const char* const kCombat = "UI/Popups/PopupCombat";
inline const char* const kSelect = "UI/Popups/PopupSelectEnemy";
inline const char* const kKey = "PROP_KEY_CRYPT";

class AdventureGame : public hubtest::HubGame {
protected:
    void SetUp() override {
        hubtest::HubGame::SetUp();
        Random::Seed(12345);
    }

    static MonsterData* Monster(const std::string& code) { return Datas::GetDict<MonsterDataDictionary>()->Get(code); }

    // The giant rat's chest gives one key prop on every roll, through the game's own
    // item generator (the merged stack grows by one each win).
    static void RollKeysOnWins() {
        TreasureChestData* chest = Datas::GetDict<TreasureChestDataDictionary>()->Get("CH_MON_GIANT_RAT");
        ASSERT_NE(chest, nullptr);
        chest->noDrop = 0;
        chest->treasureChances.clear();
        chest->equipmentChances.clear();
        chest->shardChances.clear();
        chest->stackableChances.assign(1, {});
        chest->stackableChances[0].itemCodeId = kKey;
        chest->stackableChances[0].chance = 1;
        chest->stackableChances[0].quantity = 1;
    }
    static std::unique_ptr<Item> MakeKey(int quantity) {
        auto prop = std::make_unique<Prop>();
        prop->SetData(Datas::GetDict<ItemDataDictionary>()->GetPropData(kKey));
        prop->SetQuantity(quantity);
        return prop;
    }

    // Hub -> adventure panel -> first map -> `count` fights -> monster cell `cell`.
    void StartSeries(int count, const std::string& cell = "Monster1") {
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Adventure")) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelAdventure/Maps/Map1")) << TestDriver::LastError();
        for (int i = 1; i < count; ++i) ASSERT_TRUE(TestDriver::Click(std::string(kSelect) + "/Increase"));
        ASSERT_TRUE(TestDriver::Click(std::string(kSelect) + "/Monsters/" + cell)) << TestDriver::LastError();
    }

    // Frames until the fight popup shows a result sign (false after `seconds`).
    bool RunToResult(float seconds = 900, float step = 0.25f) {
        for (float t = 0; t < seconds; t += step) {
            if (TestDriver::IsShown(std::string(kFighting) + "/Victory") ||
                TestDriver::IsShown(std::string(kFighting) + "/Defeat"))
                return true;
            TestDriver::Frame(step);
        }
        return false;
    }
};

}  // namespace advtest
