#pragma once
// One running status effect on a participant: its definition, level, stacks,
// durations in ticks, and six values in which the definition remembers what it changed.
class CombatParticipant;
class EffectData;
enum class EffectActivateCondition : int;

class CombatEffect {
public:
    CombatParticipant* effectTarget = nullptr;
    const EffectData* effect = nullptr;
    int stackCount = 0;
    int effectLevel = 0;
    int currentDuration = 0;
    int originalDuration = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    int value5 = 0;
    int value6 = 0;

    void UpdateTick() { currentDuration = currentDuration - 1 > 0 ? currentDuration - 1 : 0; }
    // currentDuration / originalDuration for the view; 0 for an effect without a duration.
    float GetDurationProgress() const;
    void BeginApplyEffect();
    void RemoveEffect();
    int Duration() const { return currentDuration; }
    void SetDuration(int duration) { currentDuration = originalDuration = duration; }
    bool IsOutOfTime() const { return currentDuration <= 0; }
    bool CheckEffectCondition(EffectActivateCondition condition) const;
    void ApplyEffect();
    // Stack count and the six values back to 0.
    void Reset();
};
