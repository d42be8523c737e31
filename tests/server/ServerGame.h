#pragma once
// The real game from its start-up scene with a fresh profile, and a local game server of
// its own for each test: frames with real waits for the sockets.
#include <functional>

#include <gtest/gtest.h>

#include "screens/hub/HubFixture.h"
#include "server/FramePump.h"
#include "server/GameServerProcess.h"

namespace servertest {

class ServerGame : public hubtest::HubGame {
protected:
    // Game frames, with real waits for the sockets, until done holds.
    bool Until(const std::function<bool()>& done, double limitSeconds = 20.0) {
        return GameFramesUntil(done, hubtest::kStep, limitSeconds);
    }
    // Frames until every reply asked for has landed and been handled (and whatever it
    // asked for in turn): what a reply would have changed has changed by then, so a
    // check that nothing changed holds.
    bool Settle() {
        const bool quiet = GameFramesUntilQuiet(hubtest::kStep);
        EXPECT_TRUE(quiet) << "replies still in flight";
        return quiet;
    }

    GameServerProcess server;
};

}  // namespace servertest
