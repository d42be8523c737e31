#pragma once
// Scenes by index. A scene is a builder that creates its objects.
#include <functional>

class Scenes {
public:
    // Replaces an earlier builder of the same index.
    static void Register(int index, std::function<void()> builder);
    static bool IsRegistered(int index);

    // Takes effect at the end of the current frame: every object whose root was not
    // kept (DontDestroyOnLoad) is destroyed with its hooks, then the builder runs.
    // A later call in the same frame wins. Unknown index: false, nothing changes.
    static bool LoadScene(int index);
    // The same at once (for start-up, outside the frame's callbacks).
    static bool LoadImmediately(int index);

    static int ActiveSceneIndex();   // -1 before the first load
    static int PendingSceneIndex();  // -1 when no load is pending

    // Engine use: runs the pending load, if any.
    static void RunPendingLoad();
    // Forgets builders and state.
    static void Reset();
};
