#pragma once
// The game's portrait window. Mouse presses, typing, Enter, Backspace, the wheel and
// Escape (the back key) feed the same input path as the test driver.
#include <functional>
#include <string>

class GameWindow {
public:
    static constexpr int kWidth = 405;
    static constexpr int kHeight = 720;

    // False (with a reason) when there is no display or SDL cannot make a window.
    static bool Open(const std::string& title, std::string* error = nullptr);
    static bool IsOpen();
    // Handles pending window events; false once the player closed the window.
    static bool PumpEvents();
    // True while the window is minimised: the game is paused and its clock stands.
    static bool IsPaused();
    // Called when the window is minimised (true) and shown again (false).
    static void SetPauseHandler(std::function<void(bool paused)> handler);
    // Draws the UI and shows it, when what it shows changed since the frame last shown
    // (or the window lost its picture); false when the window was left as it was.
    static bool Present();
    // Reads back what the window shows into a PNG.
    static bool SaveScreenshot(const std::string& path, std::string* error = nullptr);
    static void Close();
};
