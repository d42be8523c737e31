#pragma once
// An instance: a fixed run of monsters behind a key prop, paying gems at the end.
#include <string>
#include <vector>

#include "core/data/DataUnit.h"
#include "model/data/maps/MapMonsterEnumerator.h"

class InstanceNormalMapData : public DataUnit {
public:
    void Read(DataReader& reader) override;

    const std::string& Name() const { return name; }
    void SetName(std::string v) { name = std::move(v); }
    int LevelRequire() const { return levelRequire; }
    void SetLevelRequire(int v) { levelRequire = v; }
    int LevelMaximum() const { return levelMaximum; }
    void SetLevelMaximum(int v) { levelMaximum = v; }
    const std::string& MiniImg() const { return miniImg; }
    void SetMiniImg(std::string v) { miniImg = std::move(v); }
    const std::string& Background() const { return background; }
    void SetBackground(std::string v) { background = std::move(v); }
    // The monsters' code ids in fight order (the untyped enumeration).
    const std::vector<std::string>& Monsters() const { return monsters; }
    void SetMonsters(std::vector<std::string> v) { monsters = std::move(v); }
    // Code id of the key prop.
    const std::string& ItemRequireId() const { return itemRequireId; }
    void SetItemRequireId(std::string v) { itemRequireId = std::move(v); }
    int ItemRequireAmount() const { return itemRequireAmount; }
    void SetItemRequireAmount(int v) { itemRequireAmount = v; }
    int GemReward() const { return gemReward; }
    void SetGemReward(int v) { gemReward = v; }

    // The typed enumeration over the monster definitions.
    MapMonsterEnumerator GetEnumerator() const { return MapMonsterEnumerator(monsters); }

    std::string name;
    int levelRequire = 0;
    int levelMaximum = 0;    // kept in the row; nothing reads it
    std::string miniImg;     // sprite name
    std::string background;  // sprite name
    std::vector<std::string> monsters;
    std::string itemRequireId;
    int itemRequireAmount = 0;
    int gemReward = 0;
};
