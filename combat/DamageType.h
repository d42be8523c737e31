#pragma once

// The kind of a blow; 0 marks an attack that was reset.
enum class DamageType : int { NONE = 0, PHYSICAL = 1, MAGICAL = 2, PURE = 3, NEUTRAL = 4 };
