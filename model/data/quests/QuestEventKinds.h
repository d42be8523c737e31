#pragma once
// The kinds counted by one game event each: arena fights, forge successes and
// completed instances. Titles are the base form ({0} = the target).
#include "model/data/quests/QuestData.h"

class Quest_ParticipateArena : public QuestData {
public:
    void Read(DataReader& reader) override;
    // One step per win, or per fight when forceWin is off.
    void QuestCallback_ParticipateArena(bool isWin, Quest& quest) override;

    bool forceWin = false;
};

class Quest_ForgeItemSuccess : public QuestData {
public:
    void QuestCallback_ForgeItem(bool success, Quest& quest) override;
};

class Quest_CompleteInstance : public QuestData {
public:
    void QuestCallback_CompleteInstance(int instanceId, Quest& quest) override;
};
