/*
 * Creates a floating text for each fight message that passes two filters, the simulation flag and
 * the player's setting. The position overload forwards to the coordinate one, which picks the
 * colour and starts the text. Texts aren't pooled or tracked here, as each removes itself.
 */
#include "screens/adventure/CombatTextManager.h"

#include "combat/CombatManager.h"
#include "combat/CombatTextStyle.h"
#include "model/records/UserManager.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "screens/adventure/CombatText.h"

void CombatTextManager::ShowText(const std::string& text, int style, CombatTextPosition position) {
    ShowText(text, style, position.x, position.y, position.z);
}

void CombatTextManager::ShowText(const std::string& textContent, int textStyle, float x, float y, float z) {
    if (CombatManager::IS_SIMULATE) return;
    UserManager* user = UserManager::Current();
    // Without a user or settings the text is shown; only an explicit "off" suppresses it.
    if (user && user->Global() && !user->Global()->ShowCombatText()) return;
    const float r = Random::Range(-randomRange, randomRange);
    CombatText* text = GetText();
    if (text) text->Show(x + r, y, z, textContent, GradientOf(textStyle));
}

CombatText* CombatTextManager::GetText() {
    if (!obj_combatText) return nullptr;
    // Without a root the copies go under the manager's own object.
    GameObject* copy = Instantiate(obj_combatText, root ? root : gameObject());
    return copy ? copy->GetComponent<CombatText>() : nullptr;
}

Color CombatTextManager::GradientOf(int style) const {
    switch (style) {
        case CombatTextStyle::HP_LOST: return gradient_hp_lost;
        case CombatTextStyle::HP_REGEN: return gradient_hp_regen;
        case CombatTextStyle::POSITIVE_EFFECT: return gradient_positive_effect;
        case CombatTextStyle::NEGATIVE_EFFECT: return gradient_negative_effect;
        // An unlisted style falls back to the notify colour.
        default: return gradient_notify;
    }
}
