#pragma once
// An audio clip: a named sound asset with its length in seconds. Clips are read from
// WAV files; the length comes from the file's header, so it is known without an audio
// device. The decoded samples for the mixer are loaded on first play, only when a
// device is open.
#include <memory>
#include <string>
#include <vector>

class AudioClip {
public:
    // A clip without a file (tests, generated sounds): plays silently for `length`.
    static std::shared_ptr<AudioClip> Make(std::string name, float length);
    // Reads the WAV header of `path`. A file that is missing or not a PCM WAV gives
    // null and one warning line naming the file.
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::string name);
    // Every WAV clip directly in a resource folder (Resources::LoadAll), sorted by name;
    // unreadable files are skipped with a warning.
    static std::vector<std::shared_ptr<AudioClip>> LoadAll(const std::string& folder);

    AudioClip(std::string name, float length, std::string path);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    const std::string& path() const { return path_; }

    // For the output: the mixer's decoded chunk, loaded once; null when it cannot be.
    void* MixerChunk();

private:
    std::string name_;
    float length_ = 0;
    std::string path_;
    void* chunk_ = nullptr;
    bool chunkTried_ = false;
};
