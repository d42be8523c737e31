#pragma once

struct GlobalVariables {
    static constexpr float TIME_TICK = 0.025f;
    // Seconds of fight time for a count of ticks.
    static float ConvertTickToCombatTime(int tick) { return static_cast<float>(tick) * TIME_TICK; }
};
