/*
 * Plays clips on a fixed set of mixer channels and lets callers control a sound through a play id
 * instead of a channel number. A process-wide state decides whether the calls reach the mixer: the
 * first play tries the device, and the outcome is kept. Each successful play writes its id into
 * the channel's owner slot, which later volume and stop calls search.
 */
#include "platform/audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"

namespace {

enum class State { Untried, Open, Silent };

constexpr int kChannels = 32;

State state = State::Untried;
unsigned lastPlayId = 0;
// The play that last started on each channel. A channel whose sound ended may be
// reused by a later play, so a stale id must never halt the newer sound.
std::vector<unsigned> channelOwner(kChannels, 0);

// Gives -1 when the id is 0 or its channel has since been taken by a newer play, so callers then
// do nothing. The zero check matters because free slots hold 0 too.
int ChannelOf(unsigned playId) {
    if (playId == 0) return -1;
    for (int c = 0; c < static_cast<int>(channelOwner.size()); ++c)
        if (channelOwner[c] == playId) return c;
    return -1;
}

int MixVolume(float volume, bool mute) {
    // The negated test sends NaN to silence as well, before the conversion to int below.
    if (mute || !(volume > 0)) return 0;
    if (volume >= 1) return MIX_MAX_VOLUME;
    // The mixer's scale ends at 128, so 0.5 becomes 64; fractions are cut off.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

bool AudioOutput::Open() {
    if (state != State::Untried) return state == State::Open;
    // Assumed silent until everything has succeeded, so each early return below leaves a final
    // state and the device is not tried again.
    state = State::Silent;
    const char* wanted = std::getenv("KESTRIVON_AUDIO");
    if (wanted && std::strcmp(wanted, "0") == 0) {
        Log::Info("Audio: silent (KESTRIVON_AUDIO=0)");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no audio device, playing silently (") + SDL_GetError() + ")");
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("Audio: no audio device, playing silently (") + Mix_GetError() + ")");
        // Undoes the subsystem start above, which succeeded even though the mixer did not open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    state = State::Open;
    return true;
}

bool AudioOutput::IsOpen() { return state == State::Open; }

void AudioOutput::ForceSilent() {
    if (state == State::Open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state = State::Silent;
}

unsigned AudioOutput::Play(AudioClip& clip, bool loop, float volume, bool mute) {
    if (!Open()) return 0;
    auto* chunk = static_cast<Mix_Chunk*>(clip.MixerChunk());
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: stays silent
    // The mixer picks the channel itself, so the volume can be set only once the channel is known.
    Mix_Volume(channel, MixVolume(volume, mute));
    unsigned id = ++lastPlayId;
    // Skips 0 when the counter wraps, since 0 means that nothing was started.
    if (id == 0) id = ++lastPlayId;
    channelOwner[channel] = id;
    return id;
}

void AudioOutput::SetVolume(unsigned playId, float volume, bool mute) {
    if (state != State::Open) return;
    int channel = ChannelOf(playId);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume, mute));
}

void AudioOutput::Stop(unsigned playId) {
    if (state != State::Open) return;
    int channel = ChannelOf(playId);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelOwner[channel] = 0;
}

void AudioOutput::StopAll() {
    if (state == State::Open) Mix_HaltChannel(-1);
    std::fill(channelOwner.begin(), channelOwner.end(), 0u);
}
