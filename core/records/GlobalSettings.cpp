/*
 * Keeps four switches in memory, reads them from JSON in the store and writes them back. Init only
 * fills config; the sound players follow it once ActiveMusicAndAudio or a setter runs.
 */
#include "core/records/GlobalSettings.h"

#include <nlohmann/json.hpp>

#include "core/records/RecordBackup.h"
#include "core/sound/SoundSystem.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

std::string GlobalSettings::ToJson(const Config& config) {
    // The ordered type writes members in the order set here, where plain json would sort them by
    // name.
    nlohmann::ordered_json json;
    json["isShowAds"] = config.isShowAds;
    json["isMusicOn"] = config.isMusicOn;
    json["isSfxOn"] = config.isSfxOn;
    json["askBeforeShowAds"] = config.askBeforeShowAds;
    return json.dump();
}

bool GlobalSettings::FromJson(const std::string& text, Config& config, std::string* error) {
    // Through the capped parser: a stored text nested thousands deep is refused at once.
    std::string why;
    const auto doc = Json::Parse(text, &why);
    if (!doc || !doc->is_object()) {
        if (error) *error = doc ? std::string("not a JSON object") : "not a JSON object (" + why + ")";
        return false;
    }
    const nlohmann::json& json = *doc;
    // Filled apart from config, so a failure halfway leaves the caller's settings untouched.
    Config parsed;
    const std::pair<const char*, bool*> fields[] = {{"isShowAds", &parsed.isShowAds},
                                                    {"isMusicOn", &parsed.isMusicOn},
                                                    {"isSfxOn", &parsed.isSfxOn},
                                                    {"askBeforeShowAds", &parsed.askBeforeShowAds}};
    for (const auto& [name, target] : fields) {
        auto it = json.find(name);
        // A missing member keeps its default and unknown ones are ignored: {"isMusicOn":false}
        // turns music off and leaves ads and effects on.
        if (it == json.end()) continue;
        if (!it->is_boolean()) {
            if (error) *error = std::string("member ") + name + " is not a boolean";
            return false;
        }
        *target = it->get<bool>();
    }
    config = parsed;
    return true;
}

void GlobalSettings::Init() {
    const std::string text = KeyValueStore::GetString(key_setting, "");
    if (!text.empty()) {
        std::string error;
        if (FromJson(text, config, &error)) return;
        // Keep what could not be read; the player starts on the defaults.
        RecordBackup::Keep(key_setting, text, error);
    }
    // Reached when nothing is stored or the text cannot be read; assigning a fresh Config also
    // clears values from earlier use.
    config = Config{};
    Log::Info("DefaultTrue");
}

void GlobalSettings::Save() {
    KeyValueStore::SetString(key_setting, ToJson(config));
    KeyValueStore::Save();
}

// Unlike the two sound setters, this one writes to the store and flushes at once.
void GlobalSettings::SetIsShowAds(bool value) {
    config.isShowAds = value;
    Save();
}

void GlobalSettings::SetIsMusicOn(bool value) {
    config.isMusicOn = value;
    // Either player may be null; the flag is then still kept, and ActiveMusicAndAudio can apply it
    // later.
    SoundBG* music = SoundSystem::soundBGs();
    if (music && value) music->Unmute();
    if (music && !value) music->Mute();
}

void GlobalSettings::SetIsSfxOn(bool value) {
    config.isSfxOn = value;
    SoundEffect* effects = SoundSystem::soundEffects();
    if (effects && value) effects->Unmute();
    if (effects && !value) effects->Mute();
}

void GlobalSettings::ActiveMusicAndAudio() {
    // Setting each flag to its own value changes no setting but brings the player's mute state in
    // line with it.
    SetIsMusicOn(config.isMusicOn);
    SetIsSfxOn(config.isSfxOn);
    Save();
}
