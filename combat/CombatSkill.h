#pragma once
// A participant's skill slot: the slotted skill of kind T, its level and its cooldown.
#include "combat/SaturatingConvert.h"

class SkillData;

template <class T>
class CombatSkill {
public:
    int currentCooldown = 0;  // ticks until ready; ready when <= 0
    int currentSkillLevel = 0;
    const T* skillData = nullptr;

    virtual ~CombatSkill() = default;

    bool IsOnCooldown() const { return currentCooldown > 0; }
    bool HasSkill() const { return skillData != nullptr; }
    // Keeps the skill only when it is a T (else the slot is empty); stores the level in
    // either case and leaves the cooldown alone.
    void SetSkillData(const SkillData* data, int level) {
        skillData = dynamic_cast<const T*>(data);
        currentSkillLevel = level;
    }
    virtual float GetCooldownProgress() const { return 1.0f; }
};

// The cooldown handling shared by the active and trigger slots.
template <class T>
class CombatSkillWithCooldown : public CombatSkill<T> {
public:
    void UpdateTick() { ReduceCooldown(1); }
    void ReduceCooldown(int amount) {
        int c = SaturatingConvert::WrapSub(this->currentCooldown, amount);
        this->currentCooldown = c > 0 ? c : 0;
    }
    void SetCooldown(float percent) {
        float p = percent < 0.0f ? 0.0f : (percent > 1.0f ? 1.0f : percent);
        if (!(p == p)) p = 0.0f;  // NaN
        this->currentCooldown = SaturatingConvert::Trunc(p * static_cast<float>(Cooldown()));
    }
    void ResetCooldown() { this->currentCooldown = Cooldown(); }
    // 1 just used, 0 ready; 0 for a skill without a cooldown.
    float GetCooldownProgress() const override {
        int c = Cooldown();
        if (c == 0) return 0.0f;
        return static_cast<float>(this->currentCooldown) / static_cast<float>(c);
    }

private:
    int Cooldown() const { return this->skillData ? this->skillData->Cooldown() : 0; }
};
