/*
 * Checks that play time follows the real clock in whole seconds, and that combat time grows only
 * while switched on and keeps its value when a scene load removes its holder.
 */
#include "core/utils/GameplayTimer.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"

TEST(GameplayTimer, PlayTimeIsWholeSecondsOfRealTimeAndIgnoresTimeScale) {
    GameplayTimer timer;
    Time::SetTimeScale(0.5f);
    // At half speed 2.75 real seconds are 1.375 scaled ones, so a result of 2 rather than 1 proves
    // the real clock is used.
    Engine::Advance(2.75f, 0.25f);
    EXPECT_EQ(timer.GetCurrentPlayTime(), 2);
    Engine::Advance(0.25f, 0.25f);
    EXPECT_EQ(timer.GetCurrentPlayTime(), 3);
}

TEST(GameplayTimer, CombatTimeCountsOnlyWhileSwitchedOnAndSurvivesItsHolder) {
    GameplayTimer timer;
    Engine::Advance(2.0f, 0.25f);
    EXPECT_EQ(timer.GetCurrentCombatTime(), 0);
    timer.SetCountCombatTime(true);
    Engine::Advance(3.0f, 0.25f);
    timer.SetCountCombatTime(false);
    Engine::Advance(2.0f, 0.25f);
    EXPECT_EQ(timer.GetCurrentCombatTime(), 3);

    // Its holder is a scene object: a scene load removes it, the value stays.
    Scenes::Register(1, [] {});
    ASSERT_TRUE(Scenes::LoadImmediately(1));
    EXPECT_EQ(timer.timer(), nullptr);
    timer.SetCountCombatTime(true);
    Engine::Advance(2.0f, 0.25f);
    // Switching on again after the load adds nothing: the holder is gone, so the count stays at 3.
    EXPECT_EQ(timer.GetCurrentCombatTime(), 3);
}
