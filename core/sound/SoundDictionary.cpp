/*
 * Builds the name-to-clip table once from a resource folder and answers lookups from it. An empty
 * folder still gives a usable dictionary, with a warning, in which no name is found.
 */
#include "core/sound/SoundDictionary.h"

#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"

std::unique_ptr<SoundDictionary> SoundDictionary::LoadFromPath(const std::string& path) {
    auto dictionary = std::make_unique<SoundDictionary>();
    for (auto& clip : AudioClip::LoadAll(path)) dictionary->Add(std::move(clip));
    if (dictionary->dicts.empty()) Log::Warning("No sound clips found in \"" + path + "\"");
    return dictionary;
}

bool SoundDictionary::Add(std::shared_ptr<AudioClip> clip) {
    if (!clip) return false;
    if (dicts.count(clip->name())) {
        Log::Error("Sound clip name used twice: " + clip->name());
        return false;
    }
    // The key is copied out first because the next call gives clip away.
    std::string name = clip->name();
    dicts.emplace(std::move(name), std::move(clip));
    return true;
}

std::shared_ptr<AudioClip> SoundDictionary::GetClip(const std::string& name) const {
    auto it = dicts.find(name);
    if (it != dicts.end()) return it->second;
    // insert reports true only the first time a name goes into the set, which keeps a sound
    // missing in every fight from flooding the log.
    if (!name.empty() && reportedMissing_.insert(name).second) Log::Warning("Sound clip not found: " + name);
    return nullptr;
}
