/*
 * Shows a line of text that flies upwards, fades and then hides its object. SetText activates the
 * object, writes the label and starts Fly, whose handle is kept in fly_. SetPosition belongs
 * before SetText, because the flight moves on from wherever the text stands.
 */
#include "legacy/screens/CombatText_Old.h"

#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void CombatText_Old::SetPosition(float x, float y, float) {
    gameObject()->SetActive(true);
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->anchoredPosition = {x, y};
}

std::string CombatText_Old::Format(const std::string& input, CombatTextType type) {
    const char* format = nullptr;
    switch (type) {
        case CombatTextType::Normal: format = normalTextFormat; break;
        case CombatTextType::Damage: format = damageTextFormat; break;
        case CombatTextType::Missed: format = missTextFormat; break;
        case CombatTextType::Block: format = blockTextFormat; break;
        case CombatTextType::HPRegen: format = hpregenTextFormat; break;
        case CombatTextType::Critical: format = criticalTextFormat; break;
        case CombatTextType::Reduce: format = reduceTextFormat; break;
    }
    return format ? Str::Format(format, input) : std::string();
}

void CombatText_Old::SetText(const std::string& input) {
    gameObject()->SetActive(true);
    if (text) text->SetText(input);
    StartFly();
}

void CombatText_Old::SetText(const std::string& input, CombatTextType type) {
    gameObject()->SetActive(true);
    const std::string formatted = Format(input, type);
    // An empty result leaves the previous label in place, but the flight still starts.
    if (text && !formatted.empty()) text->SetText(formatted);
    StartFly();
}

void CombatText_Old::StartFly() {
    // A flight still running must end first; otherwise both would move the text, and the older one
    // would hide it too early.
    StopRoutine(fly_);
    fly_ = StartRoutine(Fly());
}

Routine CombatText_Old::Fly() {
    RectTransform* rt = RectTransform::Of(gameObject());
    float alpha = 1.0f;
    if (text) text->color = Color::White();
    // The fade takes the second half of flyTime: at 1 second alpha falls by 2 per second and is
    // gone after about 0.5. A flyTime of 0 or less skips the first loop and fades out almost at
    // once.
    const float fadeSpeed = flyTime > 0 ? 2.0f / flyTime : 1e9f;
    float rise = flyTime * 0.5f;
    while (rise > 0) {
        const float dt = Time::deltaTime();
        rise -= dt;
        if (rt) rt->anchoredPosition.y -= dt * flySpeed;
        co_await EndOfFrame{};
    }
    while (alpha > 0) {
        const float dt = Time::deltaTime();
        alpha -= fadeSpeed * dt;
        // The last step usually takes alpha below 0, so the colour is held at 0.
        if (text) text->color = Color{1.0f, 1.0f, 1.0f, alpha > 0 ? alpha : 0.0f};
        if (rt) rt->anchoredPosition.y -= dt * flySpeed;
        co_await EndOfFrame{};
    }
    fly_ = {};
    gameObject()->SetActive(false);
}
