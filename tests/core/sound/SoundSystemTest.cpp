/*
 * Starts the sound system from the scene's own template over the game's data, and checks how
 * UnitSounds picks a sound for a key. The first test needs a real data directory; the others work
 * on objects made in place or on none at all.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/sound/SoundSystem.h"
#include "core/sound/UnitSoundConstant.h"
#include "core/sound/UnitSounds.h"
#include "platform/audio/AudioLog.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "scenes/ui/SoundSystemTemplate.h"

namespace {

// Runs during static initialization, ahead of the tests, so the variable is set before audio is
// opened. The last argument of 0 keeps a driver that the environment already names.
const bool dummyDriver = [] {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

TEST(SoundSystem, TheSceneTemplateLoadsTheGamesClipsAndPlays) {
    Resources::SetRoot(GAME_DATA_DIR);
    GameObject* object = Instantiate(SoundSystemTemplate());
    auto* system = object->GetComponent<SoundSystem>();
    ASSERT_TRUE(system);
    system->ForceStart();
    EXPECT_FLOAT_EQ(system->progress(), 1.0f);
    ASSERT_TRUE(SoundSystem::soundBGs());
    ASSERT_TRUE(SoundSystem::soundEffects());
    EXPECT_TRUE(system->soundDictionary->GetClip("bg_main"));
    SoundSystem::soundBGs()->PlayBackgroundSound("bg_main", 0.6f);
    SoundSystem::soundEffects()->PlaySoundEffect("fx_click", 1.0f);
    EXPECT_EQ(AudioLog::Clips(), (std::vector<std::string>{"bg_main", "fx_click"}));
}

TEST(SoundSystem, AccessorsAreNullWithoutASystem) {
    EXPECT_EQ(SoundSystem::soundBGs(), nullptr);
    EXPECT_EQ(SoundSystem::soundEffects(), nullptr);
}

// The key "miss" has two entries, and twenty draws must never give "other": later entries with the
// same key are ignored, not merged.
TEST(UnitSounds, PicksAmongTheValuesOfTheFirstMatchingKey) {
    auto* sounds = GameObject::Create("Fighter")->AddComponent<UnitSounds>();
    sounds->sounds = {
        {UnitSoundConstant::ATTACK, {"hit_a", "hit_b"}},
        {UnitSoundConstant::MISS, {"miss_1"}},
        {UnitSoundConstant::MISS, {"other"}},
        {UnitSoundConstant::CAST, {}},
    };
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sounds->GetSound("miss"), "miss_1");
    // Scripted draws make the pick predictable: 1 selects "hit_b", then 0 selects "hit_a".
    Random::ScriptInts({1, 0});
    EXPECT_EQ(sounds->GetSound("attack"), "hit_b");
    EXPECT_EQ(sounds->GetSound("attack"), "hit_a");
    EXPECT_EQ(sounds->GetSound("Attack"), "");  // exact key only
    EXPECT_EQ(sounds->GetSound("cast"), "");    // an entry without values
    EXPECT_EQ(sounds->GetSound("healing"), "");
}

}  // namespace
