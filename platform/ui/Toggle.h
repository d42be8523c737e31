#pragma once
// An on/off control. A click flips it (a toggle of a group that does not allow all off
// stays on). `graphic` (the check mark) is shown while on.
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

class ToggleGroup;

class Toggle : public Selectable {
public:
    UIEvent<bool> onValueChanged;
    Ref<GameObject> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // notifies when it changes
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_.get(); }

    void OnPointerClick(Vector2 point) override;
    void Awake() override;

private:
    void Apply(bool on, bool notify);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// Keeps at most one toggle of the group on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
};
