#pragma once
// One slot of the quest board: empty, or the quest's title and four rewards with its
// state (open with its progress, completed with the claim control, claimed).
#include "platform/scene/Component.h"

class GameObject;
class PopupQuest;
class Quest;
class Text;

class PopupQuest_QuestUI : public Component {
public:
    GameObject* object_empty = nullptr;
    GameObject* object_questContent = nullptr;
    Text* text_questName = nullptr;
    Text* text_expReward = nullptr;
    Text* text_goldReward = nullptr;
    Text* text_gemReward = nullptr;
    Text* text_soulReward = nullptr;
    Text* text_completion = nullptr;
    GameObject* object_state_completed = nullptr;
    GameObject* object_state_notCompleted = nullptr;
    GameObject* object_state_claimed = nullptr;
    Quest* quest = nullptr;      // the slot's quest, owned by the board
    PopupQuest* root = nullptr;  // told after a claim, so the take control follows

    void Reload();
    void Load(Quest* q) {
        quest = q;
        Reload();
    }
    // The claim control: pays a completed, unclaimed quest once.
    void OnClaimed();
};
