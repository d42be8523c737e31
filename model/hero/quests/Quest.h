#pragma once
// One quest on the board, bound to its definition (a shared static row, never owned).
// The definition's kind decides how the quest is created, named and advanced.
#include <string>

class QuestData;

class Quest {
public:
    bool IsClaimed() const { return isClaimed; }
    void SetIsClaimed(bool value) { isClaimed = value; }
    QuestData* Data() const { return data; }
    // Also keeps DataId in step with the definition (0 without one).
    void SetData(QuestData* value);
    int DataId() const { return dataId; }
    int QuestLevel() const { return questLevel; }
    void SetQuestLevel(int value) { questLevel = value; }
    int GoldReward() const { return goldReward; }
    void SetGoldReward(int value) { goldReward = value; }
    int GemReward() const { return gemReward; }
    void SetGemReward(int value) { gemReward = value; }
    int ExpReward() const { return expReward; }
    void SetExpReward(int value) { expReward = value; }
    int SoulReward() const { return soulReward; }
    void SetSoulReward(int value) { soulReward = value; }
    int Value_1() const { return value_1; }
    void SetValue_1(int value) { value_1 = value; }
    int Value_2() const { return value_2; }
    void SetValue_2(int value) { value_2 = value; }
    int Value_3() const { return value_3; }
    void SetValue_3(int value) { value_3 = value; }
    int Value_4() const { return value_4; }
    void SetValue_4(int value) { value_4 = value; }
    int MaximumValue() const { return maximumValue; }
    void SetMaximumValue(int value) { maximumValue = value; }
    // Read through the definition: the stored progress, or the inventory count for the
    // collect kinds. Without a definition, the stored progress.
    int CurrentValue() const;
    // Clamped to 0 .. the target held at that moment.
    void SetCurrentValue(int value) {
        if (value > maximumValue) value = maximumValue;
        if (value < 0) value = 0;
        currentValue = value;
    }
    bool IsCompleted() const { return CurrentValue() >= maximumValue; }

    // Clears every field (no definition, flags false, numbers 0).
    void Reset() { *this = Quest(); }
    // Lets the definition set the quest up for a hero of that level.
    void Init(int heroLevel);
    // The definition's title; empty without a definition.
    std::string GetQuestName() const;
    // Pays the rewards into the live wallet and hero, lets the definition finish
    // (the collect kinds take their items) and saves the user record. The claim
    // rules (not claimed yet, completed) are the quest board's.
    void CompleteQuest();

    // Whether the definition is of kind T or a kind derived from it.
    template <class T>
    bool CheckQuestType() const {
        return data != nullptr && dynamic_cast<const T*>(data) != nullptr;
    }

    bool isClaimed = false;
    QuestData* data = nullptr;
    int dataId = 0;
    int questLevel = 0;
    int goldReward = 0;
    int gemReward = 0;
    int expReward = 0;
    int soulReward = 0;
    int value_1 = 0;
    int value_2 = 0;
    int value_3 = 0;
    int value_4 = 0;
    int currentValue = 0;
    int maximumValue = 0;
};
