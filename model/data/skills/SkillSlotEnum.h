#pragma once

// The four equipment slots of a hero's skills.
namespace SkillSlotEnum {
constexpr int AUTOCAST = 1;
constexpr int ACTIVE_LEFT = 2;
constexpr int ACTIVE_RIGHT = 3;
constexpr int TRIGGER = 4;
}  // namespace SkillSlotEnum
