/*
 * Checks how registered callbacks are kept: reset hooks run once, newest first, while named frame
 * services run on every call until removed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/EngineHooks.h"

TEST(EngineHooks, ResetRunsNewestFirstAndForgetsHooks) {
    std::vector<int> order;
    EngineHooks::AddResetHook([&] { order.push_back(1); });
    EngineHooks::AddResetHook([&] { order.push_back(2); });
    EngineHooks::ResetAll();
    EngineHooks::ResetAll();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST(EngineHooks, FrameServicesRunInOrderAndReplaceByName) {
    std::vector<int> order;
    EngineHooks::AddFrameService("a", [&] { order.push_back(1); });
    EngineHooks::AddFrameService("b", [&] { order.push_back(2); });
    // Adding "a" again swaps its callback but keeps its place ahead of "b", hence 3, 2, then 3
    // alone.
    EngineHooks::AddFrameService("a", [&] { order.push_back(3); });
    EngineHooks::RunFrameServices();
    EngineHooks::RemoveFrameService("b");
    EngineHooks::RunFrameServices();
    EXPECT_EQ(order, (std::vector<int>{3, 2, 3}));
}
