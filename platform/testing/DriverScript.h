#pragma once
// Plain-text driver steps for scripted runs of the game, one a line:
//   wait SECONDS          let that much game time pass
//   click PATH-OR-TEXT    press a widget (by path or shown label text)
//   tap                   press the middle of the screen
//   type PATH TEXT        type into an input field (a PATH with spaces goes in "quotes")
//   scroll PATH-OR-TEXT DY  turn the mouse wheel over a widget: its scroll view moves
//                         DY canvas units (positive towards the end)
//   back                  press the back key
//   expect TEXT           a label showing exactly TEXT must be on show (with a patience
//                         set, it may take up to that long, in real time, to appear)
//   screenshot FILE       save the current frame as a PNG
// Blank lines and lines starting with '#' are skipped. A step that cannot be done
// stops the script; the error names its line ("line 3: click \"Start\": ...").
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class DriverScript {
public:
    struct Step {
        int line = 0;
        std::string verb;
        std::string target;  // click, type, expect, screenshot
        std::string text;    // type
        float seconds = 0;   // wait
        float amount = 0;    // scroll
    };
    enum class Status { Running, Finished, Failed };
    using ScreenshotFn = std::function<bool(const std::string& path, std::string* error)>;

    static std::optional<DriverScript> Parse(const std::string& source, std::string* error);
    static std::optional<DriverScript> Load(const std::string& path, std::string* error);

    // Call once before the first frame with 0, then after every frame with its length:
    // runs the steps that are due, up to the next wait.
    Status Update(float frameSeconds, const ScreenshotFn& screenshot);

    // How long, in real time, an expect step waits for its text before it fails (0, the
    // default: at once). A run in a window, whose server answers in real time, sets it.
    void SetExpectPatience(double seconds) { expectPatience_ = seconds; }

    const std::vector<Step>& steps() const { return steps_; }
    const std::string& error() const { return error_; }

private:
    bool Run(const Step& step, const ScreenshotFn& screenshot);
    std::vector<Step> steps_;
    size_t next_ = 0;
    double waitLeft_ = 0;
    double expectPatience_ = 0;
    std::optional<std::chrono::steady_clock::time_point> expectingSince_;
    std::string error_;
    Status status_ = Status::Running;
};
