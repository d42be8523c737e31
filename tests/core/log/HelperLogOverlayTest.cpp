#include "core/log/HelperLogOverlay.h"

#include <gtest/gtest.h>

#include "core/config/DeveloperOptions.h"
#include "core/log/HelperLog.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/UIFactory.h"

namespace {

HelperLog* MakeLog(bool developer) {
    Log::SetEcho(false);
    DeveloperOptions::SetEnabled(developer);
    // A game screen below, so taps elsewhere land on something else.
    UIFactory::CreateBackground("Screen", UIFactory::CreateCanvas("Game"), Color::Black());
    auto* log = GameObject::Create("HelperLog")->AddComponent<HelperLog>();
    log->activeLog = true;
    HelperLogOverlay::Build(log);
    log->Init();
    return log;
}

}  // namespace

TEST(HelperLogOverlay, DoubleTapInTheCornerShowsTheLogAndCloseHidesIt) {
    MakeLog(true);
    Log::Warning("Create manager?");
    TestDriver::Frame();
    EXPECT_FALSE(TestDriver::IsShown("HelperLogOverlay/LogPanel"));

    TestDriver::Advance(1.0f);
    ASSERT_TRUE(TestDriver::Click("HelperLogOverlay/LogTapArea")) << TestDriver::LastError();
    EXPECT_FALSE(TestDriver::IsShown("HelperLogOverlay/LogPanel"));  // a single tap does nothing
    TestDriver::Advance(0.25f);
    // The panel opens on the press and covers the area before the release, so the
    // click as a whole reports that the area did not take it.
    TestDriver::Click("HelperLogOverlay/LogTapArea");
    ASSERT_TRUE(TestDriver::IsShown("HelperLogOverlay/LogPanel"));
    EXPECT_NE(TestDriver::TextOf("HelperLogOverlay/LogPanel/View/LogText").find("]Create manager?"), std::string::npos);

    ASSERT_TRUE(TestDriver::Click("Close")) << TestDriver::LastError();
    EXPECT_FALSE(TestDriver::IsShown("HelperLogOverlay/LogPanel"));
    Log::SetEcho(true);
}

TEST(HelperLogOverlay, PlayersBuildHasNoTapArea) {
    MakeLog(false);
    TestDriver::Advance(1.0f);
    EXPECT_FALSE(TestDriver::IsShown("HelperLogOverlay/LogTapArea"));
    EXPECT_FALSE(TestDriver::Click("HelperLogOverlay/LogTapArea"));
    EXPECT_FALSE(TestDriver::Click("HelperLogOverlay/LogTapArea"));
    EXPECT_FALSE(TestDriver::IsShown("HelperLogOverlay/LogPanel"));
    Log::SetEcho(true);
}
