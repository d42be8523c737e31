/*
 * Each kind turns its own game event into at most one step of progress, and leaves creating,
 * naming and rewarding the quest to QuestData.
 */
#include "model/data/quests/QuestEventKinds.h"

#include "core/data/DataReader.h"

void Quest_ParticipateArena::Read(DataReader& r) {
    QuestData::Read(r);
    r.Field("forceWin", forceWin);
}

void Quest_ParticipateArena::QuestCallback_ParticipateArena(bool isWin, Quest& quest) {
    if (isWin || !forceWin) Advance(quest);
}

void Quest_ForgeItemSuccess::QuestCallback_ForgeItem(bool success, Quest& quest) {
    if (success) Advance(quest);
}

void Quest_CompleteInstance::QuestCallback_CompleteInstance(int, Quest& quest) { Advance(quest); }
