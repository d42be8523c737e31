#pragma once
// The fight scene's floating-text spawner: one new text object per call, coloured by
// style, jittered sideways by up to randomRange. Shows nothing while a fight is
// simulated or while the player has turned combat text off.
#include <string>

#include "combat/ICombatTextManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/ui/Color.h"

class CombatText;
class GameObject;

class CombatTextManager : public Component, public ICombatTextManager {
public:
    Color gradient_notify = Color::White();
    Color gradient_hp_lost = Color::White();
    Color gradient_hp_regen = Color::White();
    Color gradient_positive_effect = Color::White();
    Color gradient_negative_effect = Color::White();
    Template obj_combatText;  // builds one text object (with a CombatText) under a parent
    GameObject* root = nullptr;
    float randomRange = 0;

    void ShowText(const std::string& text, int style, CombatTextPosition position) override;
    void ShowText(const std::string& textContent, int textStyle, float x, float y, float z);
    CombatText* GetText();
    Color GradientOf(int style) const;
};
