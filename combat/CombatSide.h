#pragma once

// The side whose counters a participant writes: the left fighter attacks, the right defends.
enum class CombatSide : int { ATTACKER = 0, DEFENDER = 1 };
