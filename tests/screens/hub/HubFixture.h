#pragma once
// The real game, headless, from its start-up scene with a fresh profile: helpers to
// reach the main scene's screens as a new player and to hand the hero items.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class Equipment;

namespace hubtest {

constexpr float kStep = 1.0f / 32.0f;

class HubGame : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The data the game starts on: the shipped data, unless a test names others.
    virtual std::string DataRoot() const;

    // Frames until the main scene is live (the intro has just opened).
    void ReachMainScene(float step = kStep);
    // Frames until a label shows exactly text (false after `seconds`).
    bool WaitForText(const std::string& text, float seconds, float step = kStep);
    // Start, intro, tap: the hub with the class choice over it.
    void ReachHub();
    // ... and a class chosen through the popup.
    void ReachHubWithClass(const std::string& entry = "Class1");

    // The start-up scene again, as a restart does (the records live on in memory),
    // then the intro's tap: the hub of the new main scene.
    void RestartToHub();

    // A bag item of the game's data: equipment code id, rarity id, grade value, level.
    Equipment* GiveEquipment(const std::string& codeId, int rarityId = 1, int grade = 1, int level = 1);

    int LogCount(const std::string& text) const;

    std::filesystem::path profile;
    std::vector<std::string> logs;
    int logId = 0;
};

}  // namespace hubtest
