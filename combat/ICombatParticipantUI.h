/*
 * One-way drawing interface: values of a single fighter go in and nothing comes back, so a view
 * cannot answer the fight through it. Hit points and stamina arrive as plain numbers, effects and
 * skill slots as the objects themselves, from which the view reads what it draws.
 */
#pragma once
// The view of one fighter, implemented by the fight screen.
#include <vector>

class CombatEffect;
class CombatSkill_Active;
class CombatSkill_AutoCast;
class CombatSkill_Trigger;

class ICombatParticipantUI {
public:
    virtual ~ICombatParticipantUI() = default;
    virtual void VisualizeHpBar(int currentHp, int maximumHp) = 0;
    virtual void VisualizeStaminaBar(float currentStamina, float maximumStamina) = 0;
    // The list is read-only, but the effects behind its pointers are not const.
    virtual void VisualizeEffectDuration(const std::vector<CombatEffect*>& combatEffects) = 0;
    virtual void VisualizeSkillCooldown(const CombatSkill_AutoCast& autocast, const CombatSkill_Active& activeLeft,
                                        const CombatSkill_Active& activeRight, const CombatSkill_Trigger& trigger) = 0;
    virtual void VisualizeSkill(const CombatSkill_AutoCast& autocast, const CombatSkill_Active& activeLeft,
                                const CombatSkill_Active& activeRight, const CombatSkill_Trigger& trigger) = 0;
};
