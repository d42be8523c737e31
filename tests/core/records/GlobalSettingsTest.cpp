// The older settings record's music and sound switches reach the running players.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/records/GlobalSettings.h"
#include "core/sound/SoundSystem.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/ui/SoundSystemTemplate.h"

namespace {

const bool dummyDriver = [] {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

TEST(GlobalSettings, MusicAndSoundSettersMuteAndUnmuteThePlayersWithoutSaving) {
    Resources::SetRoot(GAME_DATA_DIR);
    GameObject* object = Instantiate(SoundSystemTemplate());
    auto* system = object->GetComponent<SoundSystem>();
    ASSERT_TRUE(system);
    system->ForceStart();
    SoundBG* music = SoundSystem::soundBGs();
    SoundEffect* effects = SoundSystem::soundEffects();
    ASSERT_TRUE(music && effects);
    music->PlayBackgroundSound("bg_main", 0.6f);

    GlobalSettings settings;
    settings.Init();
    settings.SetIsMusicOn(false);
    EXPECT_FALSE(settings.IsMusicOn());
    EXPECT_TRUE(music->isMute());
    EXPECT_TRUE(music->soundInstance->source()->mute());
    EXPECT_FALSE(effects->isMute());
    settings.SetIsSfxOn(false);
    EXPECT_TRUE(effects->isMute());
    effects->PlaySoundEffect("fx_click", 1.0f);
    EXPECT_EQ(AudioLog::Clips(), (std::vector<std::string>{"bg_main"}));
    // The switches themselves are stored only by Save.
    EXPECT_FALSE(KeyValueStore::HasKey(GlobalSettings::key_setting));

    settings.SetIsMusicOn(true);
    settings.SetIsSfxOn(true);
    EXPECT_FALSE(music->isMute());
    EXPECT_FALSE(music->soundInstance->source()->mute());
    EXPECT_FALSE(effects->isMute());
    effects->PlaySoundEffect("fx_click", 1.0f);
    EXPECT_EQ(AudioLog::Clips(), (std::vector<std::string>{"bg_main", "fx_click"}));

    // Applying a stored record sets both players and saves it.
    settings.config.isMusicOn = false;
    settings.ActiveMusicAndAudio();
    EXPECT_TRUE(music->isMute());
    EXPECT_FALSE(effects->isMute());
    GlobalSettings reread;
    reread.Init();
    EXPECT_FALSE(reread.IsMusicOn());
}

TEST(GlobalSettings, SettersWithoutASoundSystemOnlyStoreTheValue) {
    GlobalSettings settings;
    settings.SetIsMusicOn(false);
    settings.SetIsSfxOn(false);
    EXPECT_FALSE(settings.IsMusicOn());
    EXPECT_FALSE(settings.IsSfxOn());
}

}  // namespace
