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

    // Always logged. A web or mail link is handed to the desktop's opener when one is
    // set (the window sets SDL's); headless, the log line is all. Returns whether an
    // opener took it.
    static bool OpenURL(const std::string& url);
    using UrlOpener = std::function<bool(const std::string& url, std::string* error)>;
    static void SetUrlOpener(UrlOpener opener);   // none: headless
    static void SetOpenUrlEnabled(bool enabled);  // off: never opened (tests)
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
