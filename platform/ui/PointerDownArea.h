#pragma once
// An area that reports the moment a pointer goes down on it (taps anywhere on a
// screen, hold-to-do areas). Works while enabled, active and UI input is on.
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIEvent.h"

class PointerDownArea : public Component, public PointerHandler {
public:
    UIEvent<Vector2> onPointerDown;
    UIEvent<> onClick;  // press and release on the area

    bool IsInteractable() const override;
    void OnPointerDown(Vector2 point) override { onPointerDown.Invoke(point); }
    void OnPointerClick(Vector2 /*point*/) override { onClick.Invoke(); }
};
