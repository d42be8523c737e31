/*
 * Runs a floating text through its cycle: the pool resets it, Spawn fills and activates it, and
 * Fade deactivates it at the end, which makes it free again.
 */
#include "core/ui/HoverTextUI.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Adds a missing RectTransform, so callers use the result unchecked.
RectTransform* RectOf(Component* c) {
    RectTransform* rect = c->GetComponent<RectTransform>();
    return rect ? rect : c->gameObject()->AddComponent<RectTransform>();
}
}  // namespace

void HoverTextUI::Init() {
    FactoryInstance::Init();
    RectOf(this)->scale = {1.0f, 1.0f};
}

void HoverTextUI::ResetInstance() {
    RectOf(this)->scale = {1.0f, 1.0f};
    if (group) group->alpha = 1.0f;
}

void HoverTextUI::Spawn(const std::string& content, Color color, Vector2 spawnPos) {
    RectOf(this)->anchoredPosition = spawnPos;
    if (text) {
        text->SetText(content);
        text->color = color;
    }
    // Has to precede StartRoutine, as the fade needs an active object to run on.
    gameObject()->SetActive(true);
    StopRoutine(fade_);
    fade_ = StartRoutine(Fade());
}

Routine HoverTextUI::Fade() {
    float alpha = 1.0f;
    co_await Wait{standTime};
    for (;;) {
        if (alpha <= 0) {
            gameObject()->SetActive(false);
            co_return;
        }
        float dt = Time::deltaTime();
        // From 1.0 at 1.6 per second the fade takes about 0.625 s, in which the text rises about
        // 188 units.
        alpha -= fadeSpeed * dt;
        RectOf(this)->anchoredPosition.y -= flySpeed * dt;  // canvas y grows downwards
        if (group) group->alpha = alpha;
        co_await EndOfFrame{};
    }
}
