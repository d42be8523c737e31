// Linked into every test executable whose tests read the skill catalogue or run fights:
// plugs the fight into the model once, before the first test, as the game does at start.
// The plug-ins outlive the engine's reset between tests, as they do in the game.
#include <gtest/gtest.h>

#include "combat/CombatCatalogue.h"

namespace {

class FightPlugins : public ::testing::Environment {
    void SetUp() override { CombatCatalogue::Register(); }
};

const auto* const kFightPlugins = ::testing::AddGlobalTestEnvironment(new FightPlugins);

}  // namespace
