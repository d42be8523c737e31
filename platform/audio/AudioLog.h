#pragma once
// What the game played, for tests and diagnostics: one entry per AudioSource::Play,
// whether or not a device is open. Cleared between tests.
#include <cstdint>
#include <string>
#include <vector>

struct AudioPlayRecord {
    std::string clip;  // clip name
    float volume = 1;
    bool loop = false;
    bool mute = false;         // the source was muted when it started
    double time = 0;           // unscaled engine time at the start
    int frame = 0;             // engine frame at the start
    std::uint64_t source = 0;  // serial of the AudioSource
};

class AudioLog {
public:
    static const std::vector<AudioPlayRecord>& Entries();
    // Names of the clips played, in order (muted plays included).
    static std::vector<std::string> Clips();
    static void Clear();

    static void Record(AudioPlayRecord record);  // AudioSource use
};
