/*
 * Checks the frame clock by driving Engine::Advance and Engine::Step and reading Time afterwards.
 * Advance cuts a span into frames, 0.25 s long here unless a step is given. Scale changes
 * deltaTime and time but leaves the unscaled clock alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace {

TEST(FrameClock, StartsAtZeroWithUnitScale) {
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::targetFrameRate(), -1);
}

TEST(FrameClock, AdvanceSumsExactFramesUnderChangingScale) {
    Engine::Advance(1.0f);
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_EQ(Time::time(), 1.0f);
    EXPECT_EQ(Time::deltaTime(), 0.25f);

    Time::SetTimeScale(2);
    // Half a second is two more frames. Each lasts 0.25 s unscaled and 0.5 s scaled, so time goes
    // from 1 to 2.
    Engine::Advance(0.5f);
    EXPECT_EQ(Time::frameCount(), 6);
    EXPECT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_EQ(Time::time(), 2.0f);
    EXPECT_EQ(Time::unscaledTime(), 1.5f);
    EXPECT_EQ(Time::realtimeSinceStartup(), 1.5f);

    Time::SetTimeScale(0);
    Engine::Advance(1.0f, 1.0f / 32);
    // At scale 0 frames still run, 6 + 32 of them, but scaled time stands still.
    EXPECT_EQ(Time::frameCount(), 38);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::time(), 2.0f);
    EXPECT_EQ(Time::unscaledTime(), 2.5f);
}

TEST(FrameClock, AdvanceEndsWithAShorterFrameForARemainder) {
    Engine::Advance(0.6f);
    // 0.6 s is cut into 0.25, 0.25 and a last frame of 0.1.
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6);
    EXPECT_NEAR(Time::time(), 0.6f, 1e-6);

    Engine::Advance(1.0f, 0.1f);  // not exact in floats, still ten frames
    EXPECT_EQ(Time::frameCount(), 13);
}

TEST(FrameClock, BadInputsAreNeutral) {
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetTimeScale(std::nanf(""));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetTimeScale(1);
    Engine::Step(-1);
    Engine::Step(std::nanf(""));
    // A negative or NaN step counts as a frame in which no time passes.
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_EQ(Time::unscaledTime(), 0.0f);
    // Advance is different: a negative span or a zero frame length runs no frame at all.
    Engine::Advance(-1);
    Engine::Advance(1, 0);
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST(FrameClock, ResetRestoresTheStartValues) {
    Time::SetTimeScale(3);
    Time::SetTargetFrameRate(30);
    Engine::Advance(1.0f);
    Engine::Reset();
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeAsDouble(), 0.0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::targetFrameRate(), -1);
}

}  // namespace
