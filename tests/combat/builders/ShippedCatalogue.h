#pragma once
// The game's own skill catalogue and monsters, read from the data folder and registered
// for the test (the registry is reset after every test).
#include <string>

#include "model/data/MonsterDataDictionary.h"
#include "model/data/skills/SkillDataDictionary.h"

struct ShippedCatalogue {
    SkillDataDictionary* skills = nullptr;
    MonsterDataDictionary* monsters = nullptr;
    std::string error;  // empty when both read

    // Reads and registers both tables under a new root object.
    static ShippedCatalogue Load();
};
