#pragma once
// The quest board: five quest slots, the stack of quests waiting to be taken against
// its size, the wait until the stack grows, a control that takes new quests into the
// free slots and one that buys more quests for gems. The stack refills on the game
// clock only while this popup is open.
#include <cstdint>
#include <memory>

#include "core/ui/Popup.h"

class GameObject;
class HeroQuest;
class PopupQuest_QuestUI;
class Quest;
class Text;

class PopupQuest : public Popup {
public:
    PopupQuest_QuestUI* uiQuest_1 = nullptr;
    PopupQuest_QuestUI* uiQuest_2 = nullptr;
    PopupQuest_QuestUI* uiQuest_3 = nullptr;
    PopupQuest_QuestUI* uiQuest_4 = nullptr;
    PopupQuest_QuestUI* uiQuest_5 = nullptr;
    Text* text_questStack = nullptr;
    Text* text_questTimeCount = nullptr;
    Text* text_gemAddQuestsCost = nullptr;
    Text* text_AddQuestCount = nullptr;
    Text* text_QueueNewQuest = nullptr;
    GameObject* object_buttonQueueQuest = nullptr;
    GameObject* object_buttonAddMoreQuest = nullptr;
    // The board of the live user record (re-read on every show, so a reloaded record
    // is never left dangling).
    HeroQuest* hQuest = nullptr;

    void OnPostInit() override;
    void OnPostShow() override;

    void UpdateQuestStack(int current, int max);
    void UpdateAddable();
    void UpdateQuestTimeCount(int questTime);
    static int CountCompleteOrEmptyQuest(const HeroQuest& h);
    void ReloadQuest();

    // The take control.
    void GetNewQuest();
    std::unique_ptr<Quest> GetNewRandomQuest();
    // The add control (shown only while all the quests it adds fit): charges the gems
    // it shows, or offers the gem store.
    void AddQuestsToStack();

protected:
    void Update() override;

private:
    void ReadBoard();
    int StackSize() const;
};
