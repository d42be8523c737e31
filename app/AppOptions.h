#pragma once
// Command line of the game executable.
//   --headless         no window; a virtual clock at 30 frames per second, run as fast
//                      as the machine goes (also the mode when there is no display)
//   --seconds S        quit after S seconds of game time, as a player would (saves)
//   --profile DIR      the save folder (DIR/store.db); default under the data home
//   --data DIR         the game's data folder
//   --screenshot FILE  after the run, save the frame shown as a PNG
//   --script FILE      driver steps to play (see DriverScript.h); a failed step exits 1
//   --tool NAME        open a developer tool's own scene instead of the game; it runs
//                      on an in-memory store unless --profile names one
//   --seed N           draw from seed N (a whole number), so that the run repeats; without
//                      it every launch draws from the system's entropy
//   --frame-stats FILE once a second, write the frames stepped and shown so far to FILE
//                      ("steps N presents M seconds S", S of real time since the
//                      first frame), for measuring the window's cost
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    std::optional<double> seconds;
    std::string profileDir;
    std::string dataDir;
    std::string screenshot;
    std::string script;
    std::string tool;
    std::optional<uint64_t> seed;
    std::string frameStats;
    bool help = false;

    // False with a message for an unknown option or a bad value.
    static bool Parse(const std::vector<std::string>& args, AppOptions* out, std::string* error);
    static const char* Usage();
};
