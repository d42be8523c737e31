/*
 * Drives the music player and the effect player through a Rig and reads the outcome from AudioLog,
 * the sources in the pool and the two mute keys in KeyValueStore. Clips are added and mute keys
 * set before InitPlayers, and time moves only through Engine::Advance, so clip lengths and delays
 * are exact. The music player holds one source from InitPlayers on, which is why the counts of
 * taken sources include one that no effect asked for. The expected entry counts assume that a test
 * starts with an empty audio log and an empty store.
 */
#include <gtest/gtest.h>

#include "SoundTestRig.h"
#include "platform/Engine.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace {

using soundrig::Rig;

// Keeps the message of each log call made while it lives. The listener holds `this`, so a copy
// would go on filling the original and its destructor would remove the same listener id a second
// time; keep it as a plain local.
struct LogCapture {
    LogCapture() {
        id = Log::AddListener([this](LogLevel, const std::string& m, const std::string&) { lines.push_back(m); });
    }
    ~LogCapture() { Log::RemoveListener(id); }
    // Counts the messages that contain the text, not its occurrences: a message holding it twice
    // adds 1.
    int Count(const std::string& text) const {
        int n = 0;
        for (auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }
    int id = 0;
    std::vector<std::string> lines;
};

TEST(SoundBG, SameTrackIsNotRestartedOnlyItsVolumeChanges) {
    Rig rig;
    rig.AddClip("bg_main", 4.0f);
    rig.InitPlayers();
    rig.music->PlayBackgroundSound("bg_main", 0.6f);
    // One second into a 4 s clip the position is 1.0, so a restart by the second call would show
    // as 0. The clip must be longer than this wait, or the loop would blur the difference.
    Engine::Advance(1.0f);
    rig.music->PlayBackgroundSound("bg_main", 1.0f);
    AudioSource* source = rig.music->soundInstance->source();
    EXPECT_EQ(AudioLog::Entries().size(), 1u);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->time(), 1.0f);
    EXPECT_TRUE(source->loop());
}

// Stop takes the clip off the source, so the same name then counts as a new play: a second log
// entry, with the position at 0 instead of 1. The source pointer is read once and used after the
// replay too, so the test also relies on the player keeping its source across Stop.
TEST(SoundBG, StopThenTheSameTrackStartsFromTheBeginning) {
    Rig rig;
    rig.AddClip("bg_main", 4.0f);
    rig.InitPlayers();
    rig.music->PlayBackgroundSound("bg_main", 0.6f);
    Engine::Advance(1.0f);
    rig.music->Stop();
    AudioSource* source = rig.music->soundInstance->source();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
    rig.music->PlayBackgroundSound("bg_main", 0.6f);
    EXPECT_EQ(AudioLog::Entries().size(), 2u);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

// A stored 1 means muted and 0 means audible. For music Toggle, Mute and Unmute all write the key,
// whereas for effects only Toggle does.
TEST(SoundBG, MuteFollowsAndWritesTheStoreKey) {
    KeyValueStore::SetInt("__SOUNDBG__", 1);
    Rig rig;
    rig.AddClip("bg_main", 4.0f);
    rig.InitPlayers();
    EXPECT_TRUE(rig.music->isMute());
    rig.music->PlayBackgroundSound("bg_main", 0.6f);
    ASSERT_EQ(AudioLog::Entries().size(), 1u);
    EXPECT_TRUE(AudioLog::Entries()[0].mute);  // it runs, silently

    rig.music->Toggle();
    EXPECT_FALSE(rig.music->isMute());
    // The fallback of -1 tells a written 0 from a key that was never written.
    EXPECT_EQ(KeyValueStore::GetInt("__SOUNDBG__", -1), 0);
    EXPECT_FALSE(rig.music->soundInstance->source()->mute());
    rig.music->Toggle();
    EXPECT_TRUE(rig.music->isMute());
    EXPECT_EQ(KeyValueStore::GetInt("__SOUNDBG__", -1), 1);
    rig.music->Unmute();
    EXPECT_EQ(KeyValueStore::GetInt("__SOUNDBG__", -1), 0);
    rig.music->Mute();
    EXPECT_EQ(KeyValueStore::GetInt("__SOUNDBG__", -1), 1);
}

TEST(SoundBG, AMissingStoreKeyMeansNotMuted) {
    Rig rig;
    rig.InitPlayers();
    EXPECT_FALSE(rig.music->isMute());
    EXPECT_FALSE(rig.effects->isMute());
}

TEST(SoundBG, TheMusicSourceIsNeverLentToEffects) {
    // With one preloaded source, the effect asks first and could be given the one meant for music.
    // A final count of 2 shows that music already held its own and that the pool grew by one for
    // the effect.
    Rig rig(1);
    rig.AddClip("hit", 0.25f);
    rig.AddClip("bg_main", 4.0f);
    rig.InitPlayers();
    rig.effects->PlaySoundEffect("hit", 1.0f);  // before any music has started
    rig.music->PlayBackgroundSound("bg_main", 0.6f);
    // The wait outlasts the 0.25 s effect, so the music must survive the moment when the effect's
    // source is given back.
    Engine::Advance(1.0f);
    EXPECT_TRUE(rig.music->soundInstance->source()->isPlaying());
    EXPECT_EQ(rig.pool->count(), 2);
}

TEST(SoundEffect, OneShotFreesItsSourceAfterTheClip) {
    Rig rig(1);
    rig.AddClip("hit", 0.5f);
    rig.InitPlayers();
    rig.effects->PlaySoundEffect("hit", 1.0f);
    EXPECT_EQ(rig.TakenSources(), 2);  // music + effect
    EXPECT_EQ(AudioLog::Clips(), std::vector<std::string>{"hit"});
    // 0.75 s is past the end of the 0.5 s clip, so only the music source remains taken. The next
    // effect then fits into the freed source and the pool stays at 2.
    Engine::Advance(0.75f);
    EXPECT_EQ(rig.TakenSources(), 1);
    rig.effects->PlaySoundEffect("hit", 1.0f);  // reuses the freed source
    EXPECT_EQ(rig.pool->count(), 2);
}

TEST(SoundEffect, MutedTakesNoSourceAndToggleWritesTheKey) {
    KeyValueStore::SetInt("__SOUNDFX__", 1);
    // With nothing preloaded, a borrowed source would have to be created, so an unchanged pool
    // count proves that neither muted call took one.
    Rig rig(0);
    rig.AddClip("hit", 0.5f);
    rig.InitPlayers();
    ASSERT_TRUE(rig.effects->isMute());
    int before = rig.pool->count();
    rig.effects->PlaySoundEffect("hit", 1.0f);
    rig.effects->PlaySoundEffectDelay("hit", 0.1f, 1.0f);
    EXPECT_EQ(rig.pool->count(), before);
    EXPECT_TRUE(AudioLog::Entries().empty());

    rig.effects->Toggle();
    EXPECT_EQ(KeyValueStore::GetInt("__SOUNDFX__", -1), 0);
    rig.effects->PlaySoundEffect("hit", 1.0f);
    EXPECT_EQ(AudioLog::Entries().size(), 1u);
    // Mute and Unmute do not touch the store.
    rig.effects->Mute();
    EXPECT_EQ(KeyValueStore::GetInt("__SOUNDFX__", -1), 0);
    // Toggle flips the player's live state, not the stored value. Mute left the key at 0 while the
    // player was muted, so this call unmutes and writes 0 again; working from the key would have
    // given 1. The next Toggle mutes and writes 1.
    rig.effects->Toggle();
    EXPECT_EQ(KeyValueStore::GetInt("__SOUNDFX__", -1), 0);  // was muted: toggled on
    rig.effects->Toggle();
    EXPECT_EQ(KeyValueStore::GetInt("__SOUNDFX__", -1), 1);
}

TEST(SoundEffect, MutingStopsNoSoundAlreadyPlaying) {
    Rig rig(1);
    rig.AddClip("hit", 1.0f);
    rig.InitPlayers();
    rig.effects->PlaySoundEffect("hit", 1.0f);
    rig.effects->Mute();
    // Half of the 1 s clip is still to come, so the effect can only be silent here if Mute stopped
    // it. No music was started, so the single playing source is the effect's.
    Engine::Advance(0.5f);
    int playing = 0;
    for (auto& ref : rig.pool->instances) playing += ref->source()->isPlaying();
    EXPECT_EQ(playing, 1);
}

TEST(SoundEffect, DelayedEffectsStartInOrderOnTheirOwnSources) {
    Rig rig(0);
    rig.AddClip("slash", 0.5f);
    rig.InitPlayers();
    rig.effects->PlaySoundEffectDelay("slash", 0.07f, 1.0f);
    rig.effects->PlaySoundEffectDelay("slash", 0.12f, 1.0f);
    rig.effects->PlaySoundEffectDelay("slash", 0.17f, 1.0f);
    EXPECT_EQ(rig.TakenSources(), 4);  // taken at once, music included
    EXPECT_TRUE(AudioLog::Entries().empty());
    // Steps of 0.01 s keep the starts at 0.07, 0.12 and 0.17 s in different frames; one step of
    // 0.25 s would cover all three and the order could not be seen. The tolerance of 0.021 below
    // allows a start to be two steps late.
    Engine::Advance(0.5f, 0.01f);
    const auto& plays = AudioLog::Entries();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_LT(plays[0].time, plays[1].time);
    EXPECT_LT(plays[1].time, plays[2].time);
    EXPECT_NEAR(plays[0].time, 0.07, 0.021);
    EXPECT_NEAR(plays[2].time, 0.17, 0.021);
    EXPECT_NE(plays[0].source, plays[1].source);
    EXPECT_NE(plays[1].source, plays[2].source);
    // The last effect starts near 0.17 s and ends near 0.67 s, so by 1.5 s all three sources are
    // back and only the music source is taken.
    Engine::Advance(1.0f, 0.25f);
    EXPECT_EQ(rig.TakenSources(), 1);
}

TEST(SoundPlayers, AnUnknownClipLogsOnceAndPlaysNothing) {
    // Declared before the rig, so it listens through the whole set-up as well as the plays.
    LogCapture log;
    Rig rig(1);
    rig.InitPlayers();
    rig.effects->PlaySoundEffect("nope", 1.0f);
    rig.effects->PlaySoundEffect("nope", 1.0f);
    rig.effects->PlaySoundEffectDelay("nope", 0.1f, 1.0f);
    rig.music->PlayBackgroundSound("nope", 0.6f);
    rig.effects->PlaySoundEffect("", 1.0f);  // a fighter without that sound: silent
    Engine::Advance(0.5f);
    EXPECT_TRUE(AudioLog::Entries().empty());
    EXPECT_EQ(rig.TakenSources(), 1);
    EXPECT_EQ(log.Count("Sound clip not found: nope"), 1);
    // Four requests for the same unknown name, spread over both players and the one dictionary
    // they share, give a single message. This broader count also covers the empty name, which
    // would have raised it to 2 had it been reported.
    EXPECT_EQ(log.Count("Sound clip not found"), 1);
}

}  // namespace
