#pragma once
// Device services: a stable device id, the machine name, opening links, quitting.
#include <functional>
#include <string>

class Device {
public:
    // A random id made on first use and kept in the store under "__DEVICE_ID__"
    // (saved at once). 32 lower-case hex characters.
    static std::string UniqueId();
    static std::string DeviceName();  // the host name; "unknown" when none

    // Always logged. Opened with xdg-open (argv, never a shell) when openers are on
    // and xdg-open exists. Returns whether an opener was started.
    static bool OpenURL(const std::string& url);
    static void SetOpenUrlEnabled(bool enabled);  // off under tests
    static const std::string& LastOpenedURL();    // last url passed to OpenURL

    // Logs and calls the quit handler set by the engine (if any).
    static void Quit();
    static void SetQuitHandler(std::function<void()> handler);
    static bool WasQuitRequested();

    // Whether the game keeps running (frames, routines, requests) while its window is
    // minimised or in the background; off by default (a paused game saves and stops).
    static void SetRunInBackground(bool run);
    static bool RunInBackground();
};
