#pragma once
// The game's clips by name: every audio clip of one resource folder, each name once.
#include <map>
#include <memory>
#include <set>
#include <string>

class AudioClip;

class SoundDictionary {
public:
    static std::unique_ptr<SoundDictionary> LoadFromPath(const std::string& path);

    // Adds a clip under its name; a second clip of a name is refused (logged).
    bool Add(std::shared_ptr<AudioClip> clip);
    // Null for a name that is not here. An unknown name is logged once; the empty
    // name (a fighter without that sound) is not logged.
    std::shared_ptr<AudioClip> GetClip(const std::string& name) const;

    std::map<std::string, std::shared_ptr<AudioClip>> dicts;

private:
    mutable std::set<std::string> reportedMissing_;
};
