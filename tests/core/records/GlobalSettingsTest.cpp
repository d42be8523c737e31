// The older settings record's music and sound switches reach the running players.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

// The initialiser of this constant runs before main, so the variable is in place before a test
// opens audio. SDL's dummy driver needs no sound device, and the final 0 keeps a driver that the
// environment already names.
const bool dummyDriver = [] {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

TEST(GlobalSettings, MusicAndSoundSettersMuteAndUnmuteThePlayersWithoutSaving) {
    Resources::SetRoot(GAME_DATA_DIR);
    GameObject* object = Instantiate(SoundSystemTemplate());
    auto* system = object->GetComponent<SoundSystem>();
    ASSERT_TRUE(system);
    // Starts the system at once, so that the static music and effect players can be fetched on the
    // next lines.
    system->ForceStart();
    SoundBG* music = SoundSystem::soundBGs();
    SoundEffect* effects = SoundSystem::soundEffects();
    ASSERT_TRUE(music && effects);
    // Something has to be playing, because the mute checks below reach through soundInstance to
    // its audio source.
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
    // The effect requested while muted never reaches the audio log; after unmuting, the same call
    // adds fx_click.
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
    // A second record has only the store to read from, so the false it reports proves that the
    // value was saved.
    GlobalSettings reread;
    reread.Init();
    EXPECT_FALSE(reread.IsMusicOn());
}

// With no sound system created, the setters have no player to mute and must still keep the value.
TEST(GlobalSettings, SettersWithoutASoundSystemOnlyStoreTheValue) {
    GlobalSettings settings;
    settings.SetIsMusicOn(false);
    settings.SetIsSfxOn(false);
    EXPECT_FALSE(settings.IsMusicOn());
    EXPECT_FALSE(settings.IsSfxOn());
}

TEST(GlobalSettings, StoredTextsAreReadThroughTheNestingCap) {
    // The enclosing object adds a level: 200 arrays make 201, over the cap of 128, while the 100
    // arrays used below make 101 and pass. The switch comes before the deep part, so a reader that
    // stored members as it went would already have changed the config.
    const std::string deep = "{\"isMusicOn\":false,\"x\":" + std::string(200, '[') + std::string(200, ']') + "}";
    struct Case {
        std::string text;
        bool reads;
        const char* error;  // part of the message when it does not read
    } const cases[] = {
        {R"({"isMusicOn":false,"isSfxOn":true})", true, ""},
        {"{\"isMusicOn\":false,\"x\":" + std::string(100, '[') + std::string(100, ']') + "}", true, ""},
        {deep, false, "nested deeper than 128 levels"},
        {"[true]", false, "not a JSON object"},
        {"{\"isMusicOn\":", false, "not a JSON object"},
        {R"({"isMusicOn":1})", false, "member isMusicOn is not a boolean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        GlobalSettings::Config config;
        std::string error;
        EXPECT_EQ(GlobalSettings::FromJson(c.text, config, &error), c.reads);
        if (c.reads) {
            // Config starts with music on and each readable text turns it off, so false shows the
            // text was applied and true shows it was not.
            EXPECT_FALSE(config.isMusicOn);
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_TRUE(config.isMusicOn) << "a refused text changes nothing";
        }
    }
}

}  // namespace
