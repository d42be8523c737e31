#pragma once
// Small shared helpers. Yielder hands out shared wait objects for routines:
//     co_await Utils::Yielder::GetTimeYielder(0.5f);
#include "platform/routine/Routine.h"

class Utils {
public:
    class Yielder {
    public:
        // One shared wait per exact duration, made on first request, kept for the
        // process (NaN and negative durations share the wait of 0).
        static const Wait& GetTimeYielder(float seconds);
        static const EndOfFrame& waitForEndOfFrame();
        // The engine has no fixed step; this waits for the next frame.
        static const NextFrame& waitForFixedUpdate();
    };

    // A lazily created holder without members of its own.
    static Utils& Instance();
};
