/*
 * Loads the skill and monster tables from the game's data folder into two dictionaries under one
 * root object. Both are registered with Datas only after both have been read; the first failure
 * comes back as text in error, with neither registered.
 */
#include "combat/builders/ShippedCatalogue.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/data/DataError.h"
#include "core/data/Datas.h"
#include "platform/scene/GameObject.h"

namespace {
nlohmann::json ReadJson(const std::string& relative) {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/" + relative);
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions switched off, missing or malformed text gives a discarded value instead of a
    // throw, and that value is passed on to ReadData.
    return nlohmann::json::parse(ss.str(), nullptr, false);
}
}  // namespace

ShippedCatalogue ShippedCatalogue::Load() {
    ShippedCatalogue c;
    GameObject* root = GameObject::Create("Shipped data");
    c.skills = root->AddComponent<SkillDataDictionary>();
    c.monsters = root->AddComponent<MonsterDataDictionary>();
    DataError error;
    // The skills are read first, and if they fail the monsters are not read at all.
    if (!c.skills->ReadData(SkillDataDictionary::FILE, ReadJson(SkillDataDictionary::FILE), error) ||
        !c.monsters->ReadData("Data/Monsters.json", ReadJson("Data/Monsters.json"), error)) {
        // The two pointers are already set at this point, so a caller has to test error and not
        // the pointers.
        c.error = error.Message();
        return c;
    }
    Datas::AddDict(c.skills);
    Datas::AddDict(c.monsters);
    return c;
}
