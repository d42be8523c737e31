#pragma once
// The sound output behind every AudioSource: SDL_mixer when an audio device opens,
// silent otherwise. Sources keep their own state on the engine clock; the output only
// mirrors it, so a game plays identically with and without a device.
//
// The device is opened on first use. SDL_AUDIODRIVER picks the driver (tests use
// "dummy"); KESTRIVON_AUDIO=0 keeps the game silent without trying a device.
class AudioClip;

class AudioOutput {
public:
    // Tries the device once per process; true when sound really comes out.
    static bool Open();
    static bool IsOpen();
    // Silent from now on (closes the device when open).
    static void ForceSilent();

    // Starts the clip; returns a play id (0 when nothing was started).
    static unsigned Play(AudioClip& clip, bool loop, float volume, bool mute);
    static void SetVolume(unsigned playId, float volume, bool mute);
    static void Stop(unsigned playId);
    static void StopAll();
};
