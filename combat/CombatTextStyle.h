#pragma once

// Styles of the floating fight texts; the spawner picks a colour gradient per style.
namespace CombatTextStyle {
constexpr int NOTIFY = 1;
constexpr int HP_LOST = 2;
constexpr int HP_REGEN = 3;
constexpr int POSITIVE_EFFECT = 4;
constexpr int NEGATIVE_EFFECT = 5;
}  // namespace CombatTextStyle
