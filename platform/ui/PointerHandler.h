#pragma once
// What takes pointer input: buttons, toggles, input fields and pointer-down areas.
// The event system finds the topmost raycast target at a point and hands the press to
// the nearest PointerHandler on that object or its ancestors.
#include "platform/ui/Geometry.h"

class GameObject;

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    // Whether it reacts now: enabled, its own flag, and no CanvasGroup above it that
    // turns interaction off.
    virtual bool IsInteractable() const = 0;
    virtual void OnPointerDown(Vector2 /*point*/) {}
    // A press and release on the same handler.
    virtual void OnPointerClick(Vector2 /*point*/) {}
};
