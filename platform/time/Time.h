#pragma once
// Frame clock. The engine advances it once per frame (Engine::Step) from an injected
// frame time: tests step it exactly, the app feeds it the real clock (time spent
// suspended is not fed, so it never counts as frame time).
//   deltaTime          scaled frame time (unscaledDeltaTime * timeScale)
//   time               sum of scaled frame times
//   unscaledTime       sum of unscaled frame times
//   realtimeSinceStartup the same injected clock (unaffected by the time scale)
//   frameCount         frames stepped so far (0 before the first)
// Totals are kept in double precision; the float reads are for game code.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();

    static float timeScale();               // default 1
    static void SetTimeScale(float scale);  // negative or NaN gives 0
    static int targetFrameRate();           // default -1 (as fast as the app likes)
    static void SetTargetFrameRate(int fps);

    // Engine use: starts a frame of the given unscaled length (negative or NaN is 0).
    static void BeginFrame(float unscaledSeconds);
    // Back to the start values (frame 0, time 0, scale 1, frame rate -1).
    static void Reset();
};
