#pragma once
#include <string>

// The older settings record, kept as JSON under "__Settings__". The current
// screens use the settings record of the user manager; the first-generation
// screens, the save conversion and the older store tab read this one.
class GlobalSettings {
public:
    static constexpr const char* key_setting = "__Settings__";

    struct Config {
        bool isShowAds = true;
        bool isMusicOn = true;
        bool isSfxOn = true;
        bool askBeforeShowAds = false;
    };

    void Init();
    void Save();

    bool IsShowAds() const { return config.isShowAds; }
    void SetIsShowAds(bool value);
    bool IsMusicOn() const { return config.isMusicOn; }
    // Mutes (false) or unmutes (true) the sound system's music player; does not save.
    void SetIsMusicOn(bool value);
    bool IsSfxOn() const { return config.isSfxOn; }
    // The same for the sound-effect player.
    void SetIsSfxOn(bool value);
    bool AskBeforeShowAds() const { return config.askBeforeShowAds; }
    void SetAskBeforeShowAds(bool value) { config.askBeforeShowAds = value; }
    void ActiveMusicAndAudio();

    static std::string ToJson(const Config& config);
    // False when the text is not a JSON object of the four booleans.
    static bool FromJson(const std::string& text, Config& config, std::string* error);

    Config config;
};
