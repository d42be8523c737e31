/*
 * Places a text, then lets one routine move it, fade it and destroy its object. Because the object
 * ends itself, whoever calls Show must not keep the pointer afterwards.
 */
#include "screens/adventure/CombatText.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void CombatText::Show(float x, float y, float, const std::string& content, Color gradient) {
    gameObject()->SetActive(true);
    if (text) {
        text->SetText(content);
        text->color = gradient;
    }
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->anchoredPosition = {x, y};
    StartRoutine(Fly());
}

Routine CombatText::Fly() {
    RectTransform* rt = RectTransform::Of(gameObject());
    float remaining = duration;
    while (remaining > 0) {
        const float dt = Time::deltaTime();
        remaining -= dt;
        if (rt) rt->anchoredPosition.y -= flySpeed * dt;
        co_await EndOfFrame{};
    }
    float alpha = 1.0f;
    // The default 0.4 s gives a rate of 2.5 alpha per second; a zero fadeTime gets a huge rate in
    // place of a division by zero.
    const float fadeRate = fadeTime > 0 ? 1.0f / fadeTime : 1e9f;
    while (true) {
        alpha -= Time::deltaTime() * fadeRate;
        if (text) text->color.a = alpha;
        co_await EndOfFrame{};
        if (!(alpha > 0)) break;
    }
    Destroy(gameObject());
}
