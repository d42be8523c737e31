#pragma once
// The first-generation profile, kept as one JSON text under "__LOCAL__": the hero's
// name, level, experience, money, highest unlocked monster level and inventory.
#include <string>
#include <vector>

#include "legacy/profile/GameInventory.h"
#include "platform/json/JsonFwd.h"

struct LocalUserProfile {
    std::string name;
    int level = 1;
    int exp = 0;
    int gold = 0;
    int gem = 0;
    int unlock = 1;
    GameInventory heroInventory;

    int Level() const { return level; }
    void SetLevel(int v) { level = v; }
    int Exp() const { return exp; }
    void SetExp(int v) { exp = v; }
    int Gold() const { return gold; }
    void SetGold(int v) { gold = v < 0 ? 0 : v; }
    int Gem() const { return gem; }
    void SetGem(int v) { gem = v; }

    void ReadJson(Json::Reader& r);
    nlohmann::ordered_json ToJson() const;
};

// The stored profile: read once at start-up by the profile system, written only by
// first-generation code (never by the current game or the save conversion).
class LocalProfile {
public:
    static constexpr const char* key = "__LOCAL__";

    LocalUserProfile& Profile() { return profile; }
    // Reads "__LOCAL__": missing or empty gives a new profile; a text that does not
    // read gives a new profile too, with an error line (the text stays stored).
    void InitProfile();
    // Writes the profile under "__LOCAL__" and flushes the store.
    void SaveProfile();

    // What a field-by-field read met: one line per field or item that could not be
    // read, and the texts of the items left out.
    struct ReadNotes {
        std::vector<std::string> lines;
        std::vector<std::string> unreadItems;
    };
    // Parses a profile text field by field and item by item; false (with the reason in
    // *error) only for a text that is not a JSON object. A field that cannot be read,
    // is missing or null keeps its default and an item that cannot be read is left out;
    // a number read saturated or cut to a whole number, and half of a character cut in
    // two (read as U+FFFD), are read on. Each is told in *notes when given. Never throws.
    static bool ProfileFromJSON(const std::string& text, LocalUserProfile& out, std::string* error,
                                ReadNotes* notes = nullptr);
    static std::string ProfileToJSON(const LocalUserProfile& profile);

    LocalUserProfile profile;
};
