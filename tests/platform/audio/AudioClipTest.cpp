/*
 * Writes small sound files to a temporary folder and loads them singly or by folder, checking
 * names, lengths and the warnings for files that cannot be read. The last test loads the game's
 * own sounds instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "WavFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("audioclip-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Sounds");
        // The id is kept because the callback captures this fixture and has to be removed before
        // the fixture dies.
        listener = Log::AddListener([this](LogLevel level, const std::string& m, const std::string&) {
            if (level == LogLevel::Warning) warnings.push_back(m);
        });
    }
    void TearDown() override {
        Log::RemoveListener(listener);
        fs::remove_all(dir);
    }
    fs::path dir;
    int listener = 0;
    std::vector<std::string> warnings;
};

TEST_F(AudioClipTest, LengthComesFromTheWavHeader) {
    wavfixture::WriteWav((dir / "a.wav").string(), 0.5f, 8000);
    auto clip = AudioClip::Load((dir / "a.wav").string(), "a");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "a");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

TEST_F(AudioClipTest, BrokenFilesGiveNullWithAWarning) {
    std::ofstream((dir / "text.wav").string()) << "not a wav at all";
    // Starts with the right four bytes but ends there, so it covers a cut-off header, while
    // text.wav covers a wrong one.
    std::ofstream((dir / "short.wav").string()) << "RIFF";
    EXPECT_FALSE(AudioClip::Load((dir / "text.wav").string(), "text"));
    EXPECT_FALSE(AudioClip::Load((dir / "short.wav").string(), "short"));
    EXPECT_FALSE(AudioClip::Load((dir / "missing.wav").string(), "missing"));
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(AudioClipTest, LoadAllTakesTheWavClipsOfAFolderByName) {
    // Written in reverse order of name, so the order checked below must come from sorting.
    wavfixture::WriteWav((dir / "Sounds" / "b_hit.wav").string(), 0.25f);
    wavfixture::WriteWav((dir / "Sounds" / "a_music.wav").string(), 1.0f);
    std::ofstream((dir / "Sounds" / "broken.wav").string()) << "x";
    std::ofstream((dir / "Sounds" / "notes.txt").string()) << "ignored";
    Resources::SetRoot(dir.string());
    auto clips = AudioClip::LoadAll("Sounds");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name(), "a_music");
    EXPECT_FLOAT_EQ(clips[0]->length(), 1.0f);
    EXPECT_EQ(clips[1]->name(), "b_hit");
    // The text file adds no warning: it is passed over, not tried and rejected.
    EXPECT_EQ(warnings.size(), 1u);  // the broken file
}

TEST(AudioClipData, TheGamesClipsAllLoad) {
    Resources::SetRoot(GAME_DATA_DIR);
    auto clips = AudioClip::LoadAll("Sounds");
    // A lower bound, so adding sounds to the game does not break the test.
    EXPECT_GE(clips.size(), 10u);
    for (auto& clip : clips) EXPECT_GT(clip->length(), 0.0f) << clip->name();
}

}  // namespace
