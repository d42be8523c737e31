/*
 * Registers the text pool as a UI helper, then takes, places and starts one pooled text per
 * SpawnText call.
 */
#include "core/ui/HoverTextFactory.h"

#include "core/ui/UISystem.h"
#include "platform/ui/RectTransform.h"

void HoverTextFactory::Awake() {
    UISystem::RegisterHelper(this);
    Init();
}

HoverTextUI* HoverTextFactory::SpawnText(const std::string& text, Color color) {
    HoverTextUI* instance = GetInstance();
    if (!instance) return nullptr;
    // Stays the spawn point when there is no spawn object or rect.
    Vector2 at{};
    if (RectTransform* rect = spawnPos ? RectTransform::Of(spawnPos) : nullptr) at = rect->anchoredPosition;
    instance->Spawn(text, color, at);
    return instance;
}
