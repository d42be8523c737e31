#pragma once
#include <cstdint>
#include <map>
#include <string>

// The first-generation statistics record: 64-bit counters by field name, kept as
// JSON under "___Tracking___". Created once by the game root; written back only
// by Save.
class GameTracking {
public:
    static constexpr const char* KEY = "___Tracking___";

    // Reads the stored record; an empty, missing or unreadable text gives zeros.
    GameTracking();

    std::int64_t Get(const std::string& field) const;
    void Set(const std::string& field, std::int64_t value) { record_[field] = value; }
    void Save() const;

    const std::map<std::string, std::int64_t>& record() const { return record_; }

private:
    std::map<std::string, std::int64_t> record_;
};
