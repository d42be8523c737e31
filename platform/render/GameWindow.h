#pragma once
// The game's portrait window. Mouse presses, typing, Enter, Backspace, the wheel and
// Escape (the back key) feed the same input path as the test driver.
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
    // Draws the UI and shows it.
    static void Present();
    // Reads back what the window shows into a PNG.
    static bool SaveScreenshot(const std::string& path, std::string* error = nullptr);
    static void Close();
};
