/*
 * Walks from an object up through its parents to combine the CanvasGroups found on the way.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

// A disabled group is ignored; a null object allows interaction.
bool UIGroups::AllowsInteraction(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    }
    return true;
}

// Enabled groups multiply: 0.5 inside 0.5 gives 0.25.
float UIGroups::Alpha(const GameObject* object) {
    float alpha = 1.0f;
    for (const GameObject* o = object; o; o = o->parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled()) alpha *= g->alpha;
    }
    return alpha;
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && UIGroups::AllowsInteraction(gameObject());
}
