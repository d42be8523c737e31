/*
 * Activates an effect and places it at x and y, ignoring z and finding or adding its RectTransform
 * on first use.
 */
#include "core/ui/VisualEffect.h"

#include "platform/ui/RectTransform.h"

void VisualEffect::Init() {
    tf = GetComponent<RectTransform>();
    if (!tf) tf = gameObject()->AddComponent<RectTransform>();
    tf->scale = {1.0f, 1.0f};
}

void VisualEffect::Spawn(float x, float y, float /*z*/) {
    gameObject()->SetActive(true);
    if (!tf) Init();
    tf->anchoredPosition = {x, y};
}
