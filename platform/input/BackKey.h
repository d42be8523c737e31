#pragma once
// The device back key (Escape in the window). Listeners (the screen manager) run on
// each press while UI input is on; while it is off a press does nothing.
#include <functional>

class BackKey {
public:
    static int AddListener(std::function<void()> listener);  // id for RemoveListener
    static void RemoveListener(int id);
    // One press: false when input is off or nobody listens.
    static bool Press();
};
