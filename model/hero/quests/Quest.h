#pragma once
// One quest on the board. Its definition is named by id; the rules of the kinds
// (creation, names, progress hooks, claims) belong to the quest definitions.
#include <string>

class Quest {
public:
    bool IsClaimed() const { return isClaimed; }
    void SetIsClaimed(bool value) { isClaimed = value; }
    int DataId() const { return dataId; }
    int QuestLevel() const { return questLevel; }
    int GoldReward() const { return goldReward; }
    int GemReward() const { return gemReward; }
    int ExpReward() const { return expReward; }
    int SoulReward() const { return soulReward; }
    int Value_1() const { return value_1; }
    int Value_2() const { return value_2; }
    int Value_3() const { return value_3; }
    int Value_4() const { return value_4; }
    int MaximumValue() const { return maximumValue; }
    void SetMaximumValue(int value) { maximumValue = value; }
    int CurrentValue() const { return currentValue; }
    // Clamped to 0 .. the target held at that moment.
    void SetCurrentValue(int value) {
        if (value > maximumValue) value = maximumValue;
        if (value < 0) value = 0;
        currentValue = value;
    }
    bool IsCompleted() const { return CurrentValue() >= maximumValue; }
    void Reset() { *this = Quest(); }

    bool isClaimed = false;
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
