/*
 * Checks sound playback without audio hardware: the tests step time by hand with Engine::Advance
 * and look at what a source reports afterwards. MakeSource puts a fresh source on its own object,
 * and the tests then change its settings, play it and read its state. Plays also land in AudioLog,
 * which is static and shared, so the tests that count its entries need it empty when they start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"

namespace {

// The test binaries never need a real sound card.
const bool dummyDriver = [] {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The value only exists so that the lambda runs during static initialisation, before main. The
    // final 0 given to setenv keeps a driver already set in the environment.
    return true;
}();

AudioSource* MakeSource(const std::shared_ptr<AudioClip>& clip) {
    auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
    source->SetClip(clip);
    return source;
}

TEST(AudioSource, OneShotPlaysForItsLengthOnTheUnscaledClock) {
    auto* source = MakeSource(AudioClip::Make("hit", 0.5f));
    Time::SetTimeScale(0);  // a paused game still finishes its sounds
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Engine::Advance(0.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    Engine::Advance(0.25f);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, LoopPlaysUntilStopped) {
    auto* source = MakeSource(AudioClip::Make("music", 1.0f));
    source->SetLoop(true);
    source->Play();
    // 2.5 s over a 1 s clip is two full passes and half of a third, so the position wraps to 0.5.
    Engine::Advance(2.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, EveryPlayIsLoggedWithItsSettings) {
    auto* source = MakeSource(AudioClip::Make("music", 1.0f));
    source->SetVolume(0.6f);
    source->SetMute(true);
    source->SetLoop(true);
    source->Play();
    source->Play();  // a restart is a second play
    ASSERT_EQ(AudioLog::Entries().size(), 2u);
    const auto& e = AudioLog::Entries()[0];
    EXPECT_EQ(e.clip, "music");
    EXPECT_FLOAT_EQ(e.volume, 0.6f);
    EXPECT_TRUE(e.mute);
    EXPECT_TRUE(e.loop);
    EXPECT_EQ(e.source, source->serial());
    EXPECT_EQ(source->playCount(), 2);
}

TEST(AudioSource, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
    auto* empty = MakeSource(nullptr);
    empty->Play();
    auto* hidden = MakeSource(AudioClip::Make("hit", 1.0f));
    hidden->gameObject()->SetActive(false);
    hidden->Play();
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());
    EXPECT_TRUE(AudioLog::Entries().empty());
}

TEST(AudioSource, DeactivatingOrChangingTheClipStops) {
    auto clip = AudioClip::Make("music", 5.0f);
    auto* source = MakeSource(clip);
    source->Play();
    source->SetClip(clip);  // the same clip: keeps playing
    EXPECT_TRUE(source->isPlaying());
    source->SetClip(AudioClip::Make("other", 5.0f));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->gameObject()->SetActive(false);
    // Reactivating must not resume the sound: the stop caused by deactivating is final until the
    // next Play.
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, VolumeIsClamped) {
    auto* source = MakeSource(nullptr);
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    // NaN compares false with everything, so a clamp built on comparisons alone could let it
    // through; the volume must still read as a number from 0 to 1.
    source->SetVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

}  // namespace
