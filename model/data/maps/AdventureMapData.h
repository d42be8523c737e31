#pragma once
// An adventure map: a band of monsters for a range of hero levels, listed once one of
// its monsters lies within the hero's monster unlock level.
#include <string>
#include <vector>

#include "core/data/DataUnit.h"
#include "model/data/maps/MapMonsterEnumerator.h"

class AdventureMapData : public DataUnit {
public:
    void Read(DataReader& reader) override;

    const std::string& Name() const { return name; }
    void SetName(std::string v) { name = std::move(v); }
    const std::string& MiniImg() const { return miniImg; }
    void SetMiniImg(std::string v) { miniImg = std::move(v); }
    const std::string& Background() const { return background; }
    void SetBackground(std::string v) { background = std::move(v); }
    int MinLevelRequire() const { return minLevelRequire; }
    void SetMinLevelRequire(int v) { minLevelRequire = v; }
    int MaxLevelRequire() const { return maxLevelRequire; }
    void SetMaxLevelRequire(int v) { maxLevelRequire = v; }
    // The monsters' code ids in display order (the untyped enumeration).
    const std::vector<std::string>& Monsters() const { return monsters; }
    void SetMonsters(std::vector<std::string> v) { monsters = std::move(v); }

    // (min + max) / 2 in integer division.
    int GetAverageLevel() const { return (minLevelRequire + maxLevelRequire) / 2; }
    // The typed enumeration over the monster definitions.
    MapMonsterEnumerator GetEnumerator() const { return MapMonsterEnumerator(monsters); }
    bool ContainsMonster(const std::string& codeId) const;

    std::string name;
    std::string miniImg;     // sprite name
    std::string background;  // sprite name
    int minLevelRequire = 0;
    int maxLevelRequire = 0;
    std::vector<std::string> monsters;
};
