/*
 * Shows hit points as a fill fraction; Load sets the maximum that UpdateValue divides by, so it
 * has to come first.
 */
#include "legacy/screens/CombatHP.h"

#include <algorithm>

#include "platform/ui/Image.h"

void CombatHP::Load(int max) {
    maxValue = max;
    UpdateBar(1.0f);
}

void CombatHP::UpdateBar(float percent) {
    if (bar) bar->SetFillAmount(std::clamp(percent, 0.0f, 1.0f));
}

void CombatHP::UpdateValue(int value) {
    // Besides the division by zero, this keeps a negative maximum away from std::clamp, whose
    // upper bound may not lie below the lower. With a maximum of 80, a value of 20 fills 0.25.
    if (maxValue <= 0) return UpdateBar(0.0f);
    UpdateBar(static_cast<float>(std::clamp(value, 0, maxValue)) / static_cast<float>(maxValue));
}
