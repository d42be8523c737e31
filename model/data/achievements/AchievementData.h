#pragma once
// One achievement: a target over one statistics counter, paid once in gems.
// Its id is what the claimed list of the user text stores.
#include <cstdint>
#include <string>

class DataReader;

class AchievementData {
public:
    void Read(DataReader& reader);

    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    const std::string& Tracking_key() const { return tracking_key; }
    const std::string& Icon() const { return icon; }
    int64_t Value() const { return value; }
    int Gem_reward() const { return gem_reward; }
    bool Allow_trackNumb() const { return allow_trackNumb; }

    // The description with {0} = the target when the numbers are shown; otherwise
    // the description as written.
    std::string GetDescription() const;

    std::string id;
    std::string name;
    std::string description;
    std::string tracking_key;
    std::string icon;  // sprite name
    int64_t value = 0;
    int gem_reward = 0;
    bool allow_trackNumb = true;
};
