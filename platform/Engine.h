#pragma once
// The frame loop. One Step is one frame:
//   1. the clock advances (Time)           5. LateUpdate
//   2. EngineHooks frame services           6. end-of-frame routines
//   3. Start of components added earlier    7. delayed destroys that are due
//   4. Update, then routines waiting on     8. a pending scene load
//      the next frame, a wait or Until      9. memory of destroyed objects released
// Objects run in creation order, components in the order added, routines in start
// order. Everything runs on the calling (main) thread.
class Engine {
public:
    static void Step(float unscaledSeconds);
    // Steps whole frames of `step` seconds, then one shorter frame for any remainder.
    // Use steps such as 0.25 or 1/32 so the totals add up exactly in floats.
    static void Advance(float seconds, float step = 0.25f);

    // OnApplicationPause / OnApplicationQuit on every awoken component of the objects
    // active in the hierarchy, in creation order.
    static void ApplicationPause(bool paused);
    static void ApplicationQuit();

    // Destroys every object and routine without running game hooks (their C++
    // destructors do run), forgets scenes, resets the clock. Runs after every test.
    static void Reset();
    // Registers Reset as an EngineHooks reset hook; every engine facility calls it on use.
    static void EnsureResetHook();

    static bool inFrame();  // true while Step runs
};
