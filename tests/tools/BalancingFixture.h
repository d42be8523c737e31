/*
 * Opens a new GE_Workbench on the shipped data for each test, with a warrior as owner and a ranger
 * as opponent. Tests edit the two heroes, then call BindBoth to hand what their builders hold to
 * the left and right participants, and fight after that.
 */
#pragma once
// The balancing editor's classes on the shipped data, without a window.
#include <gtest/gtest.h>

#include <string>

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "core/data/Datas.h"
#include "model/hero/HeroStats.h"
#include "model/items/Equipment.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "tools/balancing/GE_PanelMain_Combat_HeroEdit.h"
#include "tools/balancing/GE_Workbench.h"

class BalancingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(GAME_DATA_DIR);
        std::string error;
        // A failed ASSERT leaves SetUp here, before the editors are touched.
        ASSERT_TRUE(bench.Open(&error)) << error;
        owner().hero_class = "warrior";
        opponent().hero_class = "ranger";
        owner().Init();
        opponent().Init();
    }
    GE_PanelMain_Combat_HeroEdit& owner() { return *bench.owner; }
    GE_PanelMain_Combat_HeroEdit& opponent() { return *bench.opponent; }
    void BindBoth() {
        owner().Builder()->BindDataToCombatParticipant(*bench.combat->LeftParticipant());
        opponent().Builder()->BindDataToCombatParticipant(*bench.combat->RightParticipant());
    }

    GE_Workbench bench;
};
