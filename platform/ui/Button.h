#pragma once
// A pressable control. onClick runs when a press and release land on it while it is
// interactable and UI input is on.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

class Button : public Selectable {
public:
    UIEvent<> onClick;

    void OnPointerClick(Vector2 point) override;
};
