/*
 * Checks that asking twice for a wait of the same duration returns the same object, while another
 * duration gets its own, and that a routine waiting on such a shared object resumes once its time
 * has passed.
 */
#include "core/utils/Utils.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

struct Waiter : Component {
    int resumed = 0;
    Routine WaitHalf() {
        co_await Utils::Yielder::GetTimeYielder(0.5f);
        ++resumed;
    }
};

}  // namespace

TEST(UtilsYielder, SharesOneWaitPerDurationAndTheWaitWorks) {
    const Wait& half = Utils::Yielder::GetTimeYielder(0.5f);
    EXPECT_EQ(&half, &Utils::Yielder::GetTimeYielder(0.5f));
    EXPECT_NE(&half, &Utils::Yielder::GetTimeYielder(0.25f));
    EXPECT_EQ(half.seconds, 0.5f);
    EXPECT_EQ(&Utils::Yielder::waitForEndOfFrame(), &Utils::Yielder::waitForEndOfFrame());

    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->WaitHalf());
    // A quarter second is too short for the half-second wait; the next advance brings the total to
    // 0.75 s.
    Engine::Advance(0.25f, 0.25f);
    EXPECT_EQ(waiter->resumed, 0);
    Engine::Advance(0.5f, 0.25f);
    EXPECT_EQ(waiter->resumed, 1);
}
