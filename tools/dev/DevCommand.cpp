/*
 * Turns a command line into one developer script run and its exit code. Run picks the script from
 * the first argument and passes the whole list on, so the helpers here read options from position
 * 1. The scripts handled here open a GE_Workbench when they need the game's data; this must come
 * before a table lookup, and the bench stays open until the function returns. The first-generation
 * scripts are handed to LegacyScriptsCommand. Problems end in Fail, which prints the message and
 * gives the exit code in one step.
 */
#include "tools/dev/DevCommand.h"

#include <algorithm>
#include <charconv>

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "tools/balancing/GE_Workbench.h"
#include "tools/dev/DevScripts.h"
#include "tools/dev/LegacyScriptsCommand.h"

namespace {

const char* kUsage =
    "usage: kestrivon-tools dev skill-description [--id N] [--level L]\n"
    "       kestrivon-tools dev data-round-trip [--value V]\n"
    "       kestrivon-tools dev skill-battle\n"
    "       kestrivon-tools dev swap-item | test-stat | god-change-monsters | god-monsters\n"
    "       kestrivon-tools dev god-exp [--seed S]\n"
    "       kestrivon-tools dev inventory-conversion --text TEXT [--level L] [--gold G] [--gem M] [--profile DIR]\n"
    "--level is 1 to the skill's highest level for skill-description, 1 to the hero level\n"
    "cap for inventory-conversion.\n"
    "The first-generation scripts change the loaded tables in memory only and print what\n"
    "they changed; no data file is written. inventory-conversion runs the player's\n"
    "managers on an in-memory store unless --profile names a profile folder on purpose\n"
    "(its store.db is then saved).\n";

int Fail(std::ostream& err, const std::string& message) {
    err << "kestrivon-tools dev: " << message << "\n";
    return 1;
}

// from_chars takes no leading space or plus sign and stops at the first character it cannot use,
// so the end check is what refuses "12x". A number too large for T is refused through ec.
template <class T>
bool Whole(const std::string& text, T* out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Reads "--name value" pairs of whole numbers; false with the message otherwise.
template <class T>
bool Options(const std::vector<std::string>& args, const std::vector<std::pair<std::string, T*>>& known,
             std::string* error) {
    // Position 0 holds the script name. With "--id 5" at positions 1 and 2, the match moves i to 2
    // and the loop's own step goes on to 3. An option given twice keeps its last value.
    for (size_t i = 1; i < args.size(); ++i) {
        bool matched = false;
        for (const auto& [name, into] : known) {
            if (args[i] != name) continue;
            matched = true;
            if (i + 1 >= args.size() || !Whole(args[i + 1], into)) {
                *error = name + " needs a whole number";
                return false;
            }
            // From here args[i] is the value just read. The rest of the inner loop compares it
            // with the other names, but a text that passed Whole is a number and cannot equal one.
            ++i;
        }
        if (!matched) {
            *error = "unknown argument \"" + args[i] + "\"";
            return false;
        }
    }
    return true;
}

int SkillDescription(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int id = 0, level = Test::SKILL_LEVEL;
    std::string error;
    if (!Options<int>(args, {{"--id", &id}, {"--level", &level}}, &error)) return Fail(err, error);
    GE_Workbench bench;
    if (!bench.Open(&error)) return Fail(err, "the game's data cannot be loaded: " + error);
    // No id given: the first skill of the data (the component's own id is none of ours).
    const bool idGiven = std::find(args.begin() + 1, args.end(), "--id") != args.end();
    if (!idGiven && !Test::FirstSkillId(&id)) return Fail(err, "the data hold no skill");
    // A level the skill cannot have describes nothing real (999999 gave "6000088%").
    const bool levelGiven = std::find(args.begin() + 1, args.end(), "--level") != args.end();
    int maximum = 0;
    if (levelGiven && Test::MaximumLevel(id, &maximum) && (level < 1 || level > maximum))
        return Fail(err, "--level must be 1 to " + std::to_string(maximum) + " for skill " + std::to_string(id) +
                             ", got " + std::to_string(level));
    std::string text;
    // A skill missing from the data skips the range check above, since MaximumLevel gives false,
    // and is refused here: on failure Describe leaves the reason in text.
    if (!Test::Describe(id, level, &text)) return Fail(err, text);
    out << text << "\n";
    return 0;
}

int DataRoundTrip(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int64_t value = 100;
    std::string error;
    if (!Options<int64_t>(args, {{"--value", &value}}, &error)) return Fail(err, error);
    int64_t read = 0;
    std::string json;
    if (!DemoData::RoundTrip(value, &read, &json, &error)) return Fail(err, "the record did not read back: " + error);
    out << "written: " << json << "\nread: " << read << "\n";
    // Reading without an error is not enough: the run succeeds only when the number is the same
    // after the trip.
    return read == value ? 0 : Fail(err, "the value read back differs");
}

int SkillBattle(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() > 1) return Fail(err, "unknown argument \"" + args[1] + "\"");
    GE_Workbench bench;
    std::string error;
    if (!bench.Open(&error)) return Fail(err, "the game's data cannot be loaded: " + error);
    CombatManager& manager = *bench.combat;
    // The scene's wiring of the demonstration: each side's basic attack (left is
    // class 2, right class 1).
    manager.left_skill_autocast = "SK_RAN_SHOT";
    manager.right_skill_autocast = "SK_WAR_STRIKE";
    bool finished = false, leftAlive = false;
    // The callback writes to locals of this function, so the fight has to report while the loops
    // below are stepping the engine.
    manager.SetCombatCallback([&](bool alive) {
        finished = true;
        leftAlive = alive;
    });
    out << "Test combat in 3s\n";
    // Waiting here means stepping the engine by hand: 3 s at 1/30 s a step is about 90 steps,
    // however long they take on the clock. The fight below gets 600 s, about 18000 steps, so one
    // that never reports its end cannot keep the command running forever.
    constexpr float kFrame = 1.0f / 30.0f;
    for (float t = 0; t < 3.0f; t += kFrame) Engine::Step(kFrame);
    manager.LoadSimulatorCombat();
    // The fight is timed at 60 s of fight ticks; each action adds a pause on screen.
    for (float t = 0; t < 600.0f && !finished; t += kFrame) Engine::Step(kFrame);
    if (!finished) return Fail(err, "the demonstration fight did not end");
    // The engine reports a fight that ran out of time as the left side's; both stand.
    const bool timedOut = !manager.LeftParticipant()->IsDead() && !manager.RightParticipant()->IsDead();
    out << "winner: "
        << (timedOut    ? "none, the time limit ended the fight"
            : leftAlive ? "left"
                        : "right")
        << "\nticks: " << manager.GetCombatTimeTick() << "\n";
    return 0;
}

}  // namespace

const char* DevCommand::Usage() { return kUsage; }

int DevCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty())
        return Fail(err,
                    "a script is needed (skill-description, data-round-trip, skill-battle, swap-item, test-stat, "
                    "god-change-monsters, god-monsters, god-exp, inventory-conversion)");
    const std::string& script = args[0];
    if (script == "skill-description") return SkillDescription(args, out, err);
    if (script == "data-round-trip") return DataRoundTrip(args, out, err);
    if (script == "skill-battle") return SkillBattle(args, out, err);
    // The five table scripts share one function, which reads the name in args[0] again to choose
    // its operation. A new one needs a branch here and another in Powerful.
    if (script == "swap-item") return LegacyScriptsCommand::Powerful(args, out, err);
    if (script == "test-stat") return LegacyScriptsCommand::Powerful(args, out, err);
    if (script == "god-change-monsters") return LegacyScriptsCommand::Powerful(args, out, err);
    if (script == "god-monsters") return LegacyScriptsCommand::Powerful(args, out, err);
    if (script == "god-exp") return LegacyScriptsCommand::Powerful(args, out, err);
    if (script == "inventory-conversion") return LegacyScriptsCommand::InventoryConversion(args, out, err);
    return Fail(err, "unknown script \"" + script + "\"");
}
