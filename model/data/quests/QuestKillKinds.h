#pragma once
// The kill kinds: a given monster, monsters of a level window, or monsters of a map.
#include <string>

#include "model/data/quests/QuestData.h"

// Kill one monster picked around the hero level (value_1 = its Id).
class Quest_KillMonster_Weak : public QuestData {
public:
    void Read(DataReader& reader) override;
    void CreateQuest(Quest& quest, int heroLevel) override;
    // str_format with {0} = the target and {1} = the monster's name.
    std::string QuestName(const Quest& quest) const override;
    void QuestCallback_KillMonster(int monsterId, Quest& quest) override;

    int minLevelAccept = 0;
    int maxLevelAccept = 0;
};

// Kill monsters of the adventure map for the hero level (value_1 = the map's Id).
class Quest_KillMonsterMap_Weak : public QuestData {
public:
    void CreateQuest(Quest& quest, int heroLevel) override;
    // str_format with {0} = the target and {1} = the map's name.
    std::string QuestName(const Quest& quest) const override;
    void QuestCallback_KillMonsterMap(int mapId, Quest& quest) override;
};

// The full kill kind with three modes. Its rewards are priced on a value of its own
// (the monster level, the window's middle, the map's average level).
class Quest_KillMonster : public QuestData {
public:
    enum class Mode : int { EXACT = 0, RANGE = 1, INMAP = 2 };

    void Read(DataReader& reader) override;
    void CreateQuest(Quest& quest, int heroLevel) override;
    std::string QuestName(const Quest& quest) const override;
    // EXACT: the monster of value_1; RANGE: any monster whose level lies from value_1
    // to value_2. One step per kill.
    void QuestCallback_KillMonster(int monsterId, Quest& quest) override;
    // INMAP: a kill on the map of value_1.
    void QuestCallback_KillMonsterMap(int mapId, Quest& quest) override;

    Mode questMode = Mode::EXACT;
    int minLevelAccept = 0;
    int maxLevelAccept = 0;
    std::string exact_format;
    int minRange = 0;
    int maxRange = 0;
    int randomRange = 0;
    std::string range_format;
    int mapId = 0;  // kept in the row; the target map follows the hero level
    std::string map_format;
};
