#pragma once
// The first-generation profile, kept as one JSON text under "__LOCAL__": the hero's
// name, level, experience, money, highest unlocked monster level and inventory.
#include <optional>
#include <string>
#include <vector>

#include "legacy/profile/ItemData_Old.h"
#include "platform/json/Json.h"

struct GameInventory {
    std::optional<ItemEquipmentData> head, armor, shield, amulet, leftRing, rightRing, weapon, charm;
    std::vector<ItemEquipmentData> equipItems;
    std::vector<ItemMiscData> miscItems;

    void ReadJson(Json::Reader& r) {
        r.Field("head", head).Field("armor", armor).Field("shield", shield).Field("amulet", amulet);
        r.Field("leftRing", leftRing).Field("rightRing", rightRing).Field("weapon", weapon).Field("charm", charm);
        r.Field("equipItems", equipItems).Field("miscItems", miscItems);
    }
};

struct LocalUserProfile {
    std::string name;
    int level = 1;
    int exp = 0;
    int gold = 0;
    int gem = 0;
    int unlock = 1;
    GameInventory heroInventory;

    void ReadJson(Json::Reader& r) {
        r.Field("name", name).Field("level", level).Field("exp", exp).Field("gold", gold).Field("gem", gem);
        r.Field("unlock", unlock).Field("heroInventory", heroInventory);
    }
};

// The stored profile and its reader.
class LocalProfile {
public:
    static constexpr const char* key = "__LOCAL__";

    // Parses a profile text; false (with the reason in *error) when it does not read.
    // Never throws.
    static bool ProfileFromJSON(const std::string& text, LocalUserProfile& out, std::string* error);
};
