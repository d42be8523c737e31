/*
 * Lets an area react only while enabled and not blocked by a CanvasGroup.
 */
#include "platform/ui/PointerDownArea.h"

#include "platform/ui/Selectable.h"

bool PointerDownArea::IsInteractable() const {
    return isActiveAndEnabled() && UIGroups::AllowsInteraction(gameObject());
}
