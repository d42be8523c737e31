/*
 * Switches a toggle, its mark and its group together, with Apply as the single path for state
 * changes.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/Object.h"

void Toggle::Awake() {
    if (GameObject* g = graphic.get()) g->SetActive(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) { group_ = group; }

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
    // The mark is synced before the early return below, so a newly assigned graphic gets the right
    // state even when the value is unchanged.
    if (GameObject* g = graphic.get())
        if (g->activeSelf() != on) g->SetActive(on);
    if (on == isOn_) return;
    // Set before the others are switched off, so their listeners already see this one on.
    isOn_ = on;
    if (on && group_) {
        // Turn the other toggles of the group off (they notify their own listeners).
        for (Toggle* other : FindObjectsOfType<Toggle>(true))
            if (other != this && other->group_.get() == group_.get() && other->isOn_) other->Apply(false, notify);
    }
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(Vector2) {
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}
