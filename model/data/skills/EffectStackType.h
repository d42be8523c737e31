#pragma once

// How a re-applied effect merges with the one already running.
enum class EffectStackType : int {
    No_Stack = 0,
    Overriden_PreferLevel = 1,
    Overriden_PreferDuration = 2,
    Increase_Stack_Count = 3,
};
