#pragma once
// Regenerates first-generation balancing data (monster stats, the experience table)
// from the first-generation hero formulas, in memory: the loaded hero and monster
// tables are changed in place and nothing is written to the store.
//
// The hero of these operations is the first-generation hero record 1; each operation
// sets its level as it goes, and the record keeps the last level set. An operation
// whose lists are too short (or without hero 1) logs why at error level, returns
// false and changes nothing.
#include <string>

#include "platform/scene/Component.h"

class HeroDatabase;
class MonsterDatabase;

class PowerfulScript : public Component {
public:
    // The monster positions SwapItem and GODMode_ChangeMonsterData work on.
    static constexpr int kReworkedMonsters = 60;

    void Start() override { SwapItem(); }

    // Pairs of monsters (by list position) take the treasure list of a source monster.
    bool SwapItem(std::string* error = nullptr);
    // "AR {0}, EVA {1}" of the hero at levels 1, 20, 50, 75 and 99.
    bool TestStat(std::string* error = nullptr);
    // Reworks the first 60 monsters from the hero's values at their level.
    bool GODMode_ChangeMonsterData(std::string* error = nullptr);
    // Rebuilds the monster list: 42 monsters from the hero's values.
    bool GODMode_MonsterData(std::string* error = nullptr);
    // Rebuilds the experience table (60 entries) from the monsters' hit points.
    bool GodMode_ExpData(std::string* error = nullptr);

    // The tables worked on; the registry's when left null.
    HeroDatabase* heroes = nullptr;
    MonsterDatabase* monsters = nullptr;

private:
    bool Tables(bool needHero, HeroDatabase** h, MonsterDatabase** m, std::string* error) const;
};
