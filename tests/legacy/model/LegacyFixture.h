/*
 * Loads the shipped tables before each test and hands them to the test as plain pointers. SetUp
 * sets the resource root first, then loads, and only then looks the tables up, as the lookups
 * depend on a finished load. The pointers are borrowed, so tests must not delete them.
 */
#pragma once
// Unit tests of the first-generation model over the shipped tables (current and
// first-generation), loaded once per test.
#include <gtest/gtest.h>

#include <string>

#include "core/data/Datas.h"
#include "legacy/model/ItemDatabase.h"
#include "legacy/model/LegacyDataTables.h"
#include "legacy/model/MapDatabase.h"
#include "legacy/model/RewardDatabase.h"
#include "legacy/model/UnitDatabases.h"
#include "platform/resources/Resources.h"

namespace legacytest {

class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(GAME_DATA_DIR);
        std::string error;
        // A fatal failure in SetUp makes gtest skip the test body, so tests can use the pointers
        // unchecked.
        ASSERT_TRUE(LegacyDataTables::Load(&error)) << error;
        items = Datas::GetDict<ItemDatabase>();
        heroes = Datas::GetDict<HeroDatabase>();
        monsters = Datas::GetDict<MonsterDatabase>();
        maps = Datas::GetDict<MapDatabase>();
        rewards = Datas::GetDict<RewardDatabase>();
        ASSERT_TRUE(items && heroes && monsters && maps && rewards);
    }

    ItemDatabase* items = nullptr;
    HeroDatabase* heroes = nullptr;
    MonsterDatabase* monsters = nullptr;
    MapDatabase* maps = nullptr;
    RewardDatabase* rewards = nullptr;
};

}  // namespace legacytest
