#pragma once
// The progression report's tables: the shipped data, current and first-generation,
// with the tools' utilities, as kestrivon-tools progression loads them.
#include <gtest/gtest.h>

#include <string>

#include "core/config/GlobalConfiguration.h"
#include "legacy/model/LegacyDataTables.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "scenes/GameUtilities.h"

class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoInfo(false);
        Resources::SetRoot(GAME_DATA_DIR);
        ASSERT_TRUE(GlobalConfiguration::EnsureLoaded()) << GlobalConfiguration::LastError();
        RegisterToolUtilities();
        std::string error;
        ASSERT_TRUE(LegacyDataTables::Load(&error)) << error;
    }
};
