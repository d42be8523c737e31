/*
 * Turns a command line into a progression report in text, CSV or JSON. Run reads the options,
 * loads the configuration, the utilities and the data in that order, lets ProgressionReport do the
 * fights behind a progress bar, and passes the finished result to one of three writers. The
 * writers only format: they read the same rows (one a class, map and gear) and runs (one a class
 * and generation). The report alone goes to out; errors, the drawn seed and the progress bar go to
 * err, so out can be piped to a file.
 */
#include "tools/progression/ProgressionCommand.h"

#include <cmath>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/config/GlobalConfiguration.h"
#include "legacy/model/LegacyDataTables.h"
#include "platform/resources/Resources.h"
#include "scenes/GameUtilities.h"
#include "tools/balancing/GE_CommandText.h"
#include "tools/balancing/GE_FightBatch.h"
#include "tools/balancing/GE_ProgressBar.h"
#include "tools/progression/ProgressionPlan.h"
#include "tools/progression/ProgressionReport.h"

namespace {

// Returns the exit code 1 so that Run can report an error and leave in one statement.
int Fail(std::ostream& err, const std::string& message) {
    err << "kestrivon-tools progression: " << message << "\n";
    return 1;
}

// To a number of decimals, as the nearest double of the decimal text (0.825, not
// 0.8250000000000001).
double Rounded(double v, int decimals) {
    // For 0.8250000000000001 and 4 decimals, k is 10000, the product rounds to 8250, and 8250 /
    // 10000 gives the double that prints as 0.825.
    const double k = std::pow(10.0, decimals);
    return std::round(v * k) / k;
}

// A rate from 0 to 1 as a whole percentage, right-aligned in four columns: 0.5 gives "  50" and 1
// gives " 100". Even 100 keeps a leading space, which is what separates the monsters in the text
// table.
std::string Percent(double rate) {
    std::ostringstream s;
    s << std::setw(4) << static_cast<int>(std::lround(rate * 100));
    return s.str();
}

std::string Csv(const std::string& text) { return GE_CommandText::CsvField(text); }

// For a run of 120 wins split 50 and 70 over two maps this gives "120 wins to the level cap (50 /
// 70 by map)". The split is written also when the cap is not reached, as a negative winsToMaxLevel
// stands for that case only.
std::string WinsText(const ProgressionRun& run) {
    std::ostringstream s;
    if (run.winsToMaxLevel < 0)
        s << "the level cap is not reached";
    else
        s << run.winsToMaxLevel << " wins to the level cap";
    s << " (";
    for (size_t i = 0; i < run.winsOnMap.size(); ++i) s << (i ? " / " : "") << run.winsOnMap[i];
    s << " by map)";
    return s.str();
}

// Words of text in lines of at most `width` columns, the first after `first`, the rest
// after `rest`.
std::string Wrapped(const std::string& text, const std::string& first, const std::string& rest, size_t width = 88) {
    std::istringstream words(text);
    std::string word, out, line = first;
    bool empty = true;
    while (words >> word) {
        // The 1 is the space before the word: at width 88, a line of 84 columns takes a word of 3
        // (84 + 1 + 3 = 88) but moves a word of 4 to the next line. The empty flag keeps a word
        // longer than the width from being pushed on for ever; it stands alone on a line that runs
        // over.
        if (!empty && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line = rest;
            empty = true;
        }
        line += (empty ? "" : " ") + word;
        empty = false;
    }
    // The last line is never flushed by the loop, so it is added here; a text without words gives
    // just the first prefix.
    return out + line + "\n";
}

}  // namespace

std::string ProgressionCommand::Usage() {
    std::ostringstream s;
    s << "usage: kestrivon-tools progression [--format text|csv|json] [--fights N] [--seed S]\n"
         "                                    [--threads N] [--data DIR] [--players P]\n"
         "                                    [--generation current|classic] [--class CODE]\n"
         "For each generation (the current game and the classic duel), class and adventure map\n"
         "(and each instance): the level a player has on reaching it, each monster's win rate at\n"
         "that level with no gear and with the gear earned on the way, the median fight time (in\n"
         "seconds of fight time: the current game's ticks, the classic duel's time on screen),\n"
         "and the wins a player needs to reach the level cap. The fights are the game's own:\n"
         "the adventure's builders and simulated fight (90 s, a fight that runs out is lost) and\n"
         "the classic duel's sheet and rules. N fights a monster a row (default 600, at most\n"
         "100000), on N threads (one a core when not given); S fixes every draw (drawn and told\n"
         "on stderr when not given); DIR is another data folder. Each class walks the path as P\n"
         "players (default 100), each with chest rolls of its own, who share a row's fights: a\n"
         "row is what a player meets on average. --generation and --class (each may be given\n"
         "more than once) keep the report to those.\n"
         "\n"
         "The player it assumes:\n"
         "- takes the maps in order, one fight a series, and stays on a monster until its level\n"
         "  reaches the next monster's (at least one win); on the last monster until the cap;\n"
         "  every win pays as the game pays it: experience with the hero's bonus through the\n"
         "  hero's level-up rule (what passes a level is lost), gold, and the generation's chest\n"
         "  rolls with the hero's magic find (the current game one of the monster's chests, the\n"
         "  classic duel every one); fights are not fought on the way, wins are counted;\n"
         "- reaches a map at its first fight and an instance at its level requirement (the\n"
         "  classic duel's instances, which have none, at the level of their first monster);\n"
         "- keeps a dropped piece of equipment when its score beats the worn piece of its type;\n"
         "  the score is the pool value of its base and extra properties (each value times its\n"
         "  property's stat value), weighted as the class's player values them (below: a\n"
         "  warrior damage, defence and hit points, a ranger evasion, speed, rating and critical\n"
         "  rate); stones and props are not used;\n"
         "- in the current game spends every attribute point on the attribute furthest below\n"
         "  its share, and every skill point, while gold allows, on the lowest skill of the\n"
         "  class's build among those it can raise now that are worn, passive or not learned;\n"
         "  each slot wears the first learned skill of its kind in the build's order:\n";
    // The build of each class comes from the plans themselves, so a changed or added plan shows in
    // the usage without an edit here.
    for (const ProgressionPlan& plan : ProgressionPlan::Shipped()) s << Wrapped(plan.Describe(), "    ", "      ");
    s << "  (another class shares its points as its per-level gains, intelligence aside, and\n"
         "  builds every skill of its tables); the classic duel reads neither points nor skills.\n";
    return s.str();
}

// Returns 0 once a report is written and 1 on any failure. Every argument is checked before the
// configuration and data are loaded, so a mistyped option fails quickly. When an option is
// repeated the last value holds, except for --generation and --class, whose values add up.
int ProgressionCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ProgressionOptions options;
    std::string format = "text";
    bool seeded = false;
    for (GE_CommandText::Args it(args); it.Next();) {
        const std::string& a = it.Option();
        std::string v;
        long long n = 0;
        if (a == "--format") {
            if (!it.Value(&v) || (v != "text" && v != "csv" && v != "json"))
                return Fail(err, "--format needs text, csv or json");
            format = v;
        } else if (a == "--fights") {
            if (!it.Whole(&n, 1, GE_FightBatch::MAX_FIGHTS))
                return Fail(err,
                            "--fights needs a whole number from 1 to " + std::to_string(GE_FightBatch::MAX_FIGHTS));
            options.fights = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!it.Whole(&n)) return Fail(err, "--seed needs a whole number");
            // The conversion to unsigned wraps, so -1 would become 18446744073709551615; it is
            // still one fixed seed.
            options.seed = static_cast<uint64_t>(n);
            // Kept apart from the value because any number, 0 included, is a seed the user may ask
            // for.
            seeded = true;
        } else if (a == "--generation") {
            if (!it.Value(&v) || (v != "current" && v != "classic"))
                return Fail(err, "--generation needs current or classic");
            options.generations.push_back(v);
        } else if (a == "--class") {
            if (!it.Value(&v) || v.empty()) return Fail(err, "--class needs a class code id");
            options.classes.push_back(v);
        } else if (a == "--players") {
            if (!it.Whole(&n, 1, 1000)) return Fail(err, "--players needs a whole number from 1 to 1000");
            options.players = static_cast<int>(n);
        } else if (a == "--threads") {
            if (!it.Whole(&n, 1, 256)) return Fail(err, "--threads needs a whole number from 1 to 256");
            options.threads = static_cast<int>(n);
        } else if (a == "--data") {
            if (!it.Value(&v)) return Fail(err, "--data needs a folder");
            if (!std::filesystem::is_directory(v)) return Fail(err, "--data: no folder " + v);
            // Takes effect while the arguments are read, which puts it ahead of the configuration
            // and data loads below.
            Resources::SetRoot(v);
        } else {
            return Fail(err, "unknown argument \"" + a + "\"");
        }
    }
    if (!GlobalConfiguration::EnsureLoaded())
        return Fail(err, "the game's configuration cannot be loaded: " + GlobalConfiguration::LastError());
    // The utilities first: the fight plugs its skill classes in before the data are read.
    RegisterToolUtilities();
    std::string error;
    if (!LegacyDataTables::Load(&error)) return Fail(err, "the game's data cannot be loaded: " + error);
    if (!seeded) {
        // The drawn seed is told on err so that the same run can be repeated with --seed.
        options.seed = std::random_device{}();
        err << "seed " << options.seed << "\n";
    }
    std::unique_ptr<GE_ProgressBar> bar;
    const ProgressionResult result = ProgressionReport::Run(options, [&](int done, int total) {
        // The total is known only once the report calls back, so the bar is made on the first
        // call. A report that makes no call draws no bar.
        if (!bar) bar = std::make_unique<GE_ProgressBar>(err, total);
        bar->Update(done);
    });
    // Checked before a writer is chosen, so a filter that matches nothing leaves out empty instead
    // of holding a bare heading or an empty document.
    if (result.rows.empty()) return Fail(err, "no class and map to report on (see --class and the data)");
    if (format == "json")
        WriteJson(result, out);
    else if (format == "csv")
        WriteCsv(result, out);
    else
        WriteText(result, out);
    return 0;
}

// Writes one object with two arrays, "maps" for the rows and "runs" for the totals. The ordered
// json type keeps the keys in the order they are set here, so moving an assignment changes the
// output.
void ProgressionCommand::WriteJson(const ProgressionResult& result, std::ostream& out) {
    nlohmann::ordered_json doc;
    doc["maps"] = nlohmann::ordered_json::array();
    for (const ProgressionRow& row : result.rows) {
        nlohmann::ordered_json r;
        r["generation"] = row.generation;
        r["class"] = row.heroClass;
        r["map"] = row.map;
        r["name"] = row.name;
        r["kind"] = row.instance ? "instance" : "map";
        r["gear"] = row.gear;
        r["level"] = row.level;
        r["monsters"] = row.monsters;
        nlohmann::ordered_json rates = nlohmann::ordered_json::array();
        // Rounding comes before the value is stored because the dump prints a double with as many
        // digits as it needs to be read back.
        for (double rate : row.winRates) rates.push_back(Rounded(rate, 4));
        r["win_rates"] = rates;
        r["median_fight_s"] = Rounded(row.medianFightSeconds, 2);
        nlohmann::ordered_json medians = nlohmann::ordered_json::array();
        for (double m : row.monsterMedians) medians.push_back(Rounded(m, 2));
        r["median_fight_s_by_monster"] = medians;
        // This key and gear_score below are left out, not set to null, where they do not apply; a
        // reader has to test for their presence.
        if (row.instance) r["row_win_rate"] = Rounded(row.rowWinRate, 4);
        r["fights"] = row.fights;
        r["wins_before"] = row.winsBefore;
        if (row.gear == "earned") r["gear_score"] = row.gearScore;
        doc["maps"].push_back(r);
    }
    doc["runs"] = nlohmann::ordered_json::array();
    for (const ProgressionRun& run : result.runs) {
        nlohmann::ordered_json r;
        r["generation"] = run.generation;
        r["class"] = run.heroClass;
        // A cap that was not reached becomes null, so the -1 used inside the program cannot be
        // read as a count. Both branches are wrapped in the json type because the conditional
        // needs one common type.
        r["wins_to_max_level"] =
            run.winsToMaxLevel < 0 ? nlohmann::ordered_json() : nlohmann::ordered_json(run.winsToMaxLevel);
        r["wins_on_map"] = run.winsOnMap;
        doc["runs"].push_back(r);
    }
    out << doc.dump(2) << "\n";
}

// Writes two tables with a blank line between them. The first has one line a monster, so the row's
// own values (level, median, row win rate) repeat on each: an instance with three monsters gives
// three lines with the same median_fight_s. The loop indexes winRates by monster, so it must hold
// a rate for each one.
void ProgressionCommand::WriteCsv(const ProgressionResult& result, std::ostream& out) {
    out << "generation,class,kind,map,gear,level,monster,win_rate,median_fight_s,row_win_rate\n";
    for (const ProgressionRow& row : result.rows)
        for (size_t i = 0; i < row.monsters.size(); ++i) {
            out << row.generation << "," << Csv(row.heroClass) << "," << (row.instance ? "instance" : "map") << ","
                << Csv(row.map) << "," << row.gear << "," << row.level << "," << Csv(row.monsters[i]) << ","
                << Rounded(row.winRates[i], 4) << "," << Rounded(row.medianFightSeconds, 2) << ",";
            // The comma before it is already written, so an ordinary map ends in an empty field
            // and every line keeps the ten columns of the heading.
            if (row.instance) out << Rounded(row.rowWinRate, 4);
            out << "\n";
        }
    out << "\ngeneration,class,wins_to_max_level\n";
    for (const ProgressionRun& run : result.runs)
        out << run.generation << "," << Csv(run.heroClass) << ","
            << (run.winsToMaxLevel < 0 ? std::string() : std::to_string(run.winsToMaxLevel)) << "\n";
}

// Prints a block for each run and picks its rows by generation and class, so a row shows only if a
// run has the same pair. The name column is measured over all rows first, so that the blocks line
// up with each other.
void ProgressionCommand::WriteText(const ProgressionResult& result, std::ostream& out) {
    size_t width = 8;
    // The 11 is the length of " (instance)", added to the name below; the two have to change
    // together.
    for (const ProgressionRow& row : result.rows) width = std::max(width, row.name.size() + (row.instance ? 11 : 0));
    for (const ProgressionRun& run : result.runs) {
        out << run.generation << " game, " << run.heroClass << ": " << WinsText(run) << "\n";
        out << "  " << std::left << std::setw(static_cast<int>(width)) << "map" << std::right
            << "  level  gear    median  win % by monster, in map order\n";
        for (const ProgressionRow& row : result.rows) {
            if (row.generation != run.generation || row.heroClass != run.heroClass) continue;
            const std::string name = row.instance ? row.name + " (instance)" : row.name;
            // Built in its own stream so that fixed and setprecision do not stick to out, and so
            // that setw pads number and unit as one: 12.34 becomes "12.3 s", just six columns.
            std::ostringstream median;
            median << std::fixed << std::setprecision(1) << row.medianFightSeconds << " s";
            // left and right stay in force on the stream until changed, unlike setw, so each
            // left-aligned column is followed by a switch back for the numbers.
            out << "  " << std::left << std::setw(static_cast<int>(width)) << name << std::right << "  " << std::setw(5)
                << row.level << "  " << std::left << std::setw(6) << row.gear << std::right << "  " << std::setw(6)
                << median.str() << " ";
            for (double rate : row.winRates) out << Percent(rate);
            if (row.instance) out << "   row" << Percent(row.rowWinRate);
            out << "\n";
        }
        out << "\n";
    }
}
