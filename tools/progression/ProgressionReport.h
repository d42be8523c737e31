#pragma once
// The progression report: for each generation of the game and each class, the player
// path (ProgressionPath) and, at each map and instance it reaches, every monster's win
// rate for the hero as it stands there, with no gear and with the gear it has earned,
// the median fight time, and the wins the path takes to the level cap. What a player
// earns is luck, so each class walks the path as several players (each with chest
// rolls of its own) who share a row's fights; a row is what a player meets on average.
// The fights run on the balancing tools' batch (every core, one seed a fight).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ProgressionOptions {
    static constexpr int kPlayers = 100;

    int fights = 600;        // a monster, a row, shared out among the players
    int players = kPlayers;  // paths walked a class
    uint64_t seed = 1;       // the paths' chest rolls and the fights' seeds
    int threads = 0;         // 0: one a core
    // Only these generations ("current", "classic") and classes (code ids); all when empty.
    std::vector<std::string> generations, classes;
};

struct ProgressionRow {
    std::string generation;  // "current" or "classic"
    std::string heroClass;   // code id
    bool instance = false;
    std::string map, name;  // code id and display name
    std::string gear;       // "none" or "earned"
    int level = 0;          // the hero's on reaching the map (the players' median)
    std::vector<std::string> monsters;
    std::vector<double> winRates;        // one a monster, in the map's order
    double medianFightSeconds = 0;       // over all the row's fights
    std::vector<double> monsterMedians;  // each monster's own median, in the map's order
    double rowWinRate = 0;               // every fight of the row won (the product), for instances
    int fights = 0;                      // a monster
    int64_t winsBefore = 0;              // path wins before the map (the players' median)
    int gearScore = 0;                   // the worn gear's summed score, the players' mean ("earned" rows)
};

struct ProgressionRun {
    std::string generation, heroClass;
    int64_t winsToMaxLevel = -1;     // the players' median; -1: never within the path's bound
    std::vector<int64_t> winsOnMap;  // the players' medians
};

struct ProgressionResult {
    std::vector<ProgressionRow> rows;
    std::vector<ProgressionRun> runs;
};

namespace ProgressionReport {
// Runs the report on the loaded data. progress, when set, is called on the calling
// thread as fights end, with (done, total).
ProgressionResult Run(const ProgressionOptions& options, const std::function<void(int, int)>& progress = nullptr);
}  // namespace ProgressionReport
