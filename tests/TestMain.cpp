// Shared main of every test executable: process-wide engine state is reset after
// each test, so tests never see each other's singletons, scenes or store.
#include <gtest/gtest.h>

#include "platform/EngineHooks.h"

namespace {

class ResetEngineAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { EngineHooks::ResetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetEngineAfterEachTest);
    return RUN_ALL_TESTS();
}
