/*
 * Turns an argument list into one or two test heroes, then either runs a batch of fights between
 * them or prints their stats side by side. Both commands go through Prepare, which parses the
 * options, opens the workbench, seeds the random generator and builds the heroes, in that order; a
 * Session holds the outcome for the rest of the run. Parsing and building hand a problem back as a
 * Failure, which Prepare prints and turns into exit code 1. Results go to the out stream, while
 * messages, a drawn seed and the progress bar go to err, so redirected results are not mixed with
 * them.
 */
#include "tools/balancing/BalancingCommand.h"

#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "model/data/HeroData.h"
#include "model/hero/HeroStats.h"
#include "platform/random/Random.h"
#include "platform/ui/RichText.h"
#include "tools/balancing/GE_CommandText.h"
#include "tools/balancing/GE_FightBatch.h"
#include "tools/balancing/GE_PanelMain_Combat_HeroEdit.h"
#include "tools/balancing/GE_PopupUnitInfo.h"
#include "tools/balancing/GE_ProgressBar.h"
#include "tools/balancing/GE_Workbench.h"

namespace {

// The limits quoted here are plain text. ParseArgs and GE_FightBatch hold the ones that count, so
// a change there has to be carried over by hand.
const char* kUsage =
    "usage: kestrivon-tools sim --owner CLASS:LEVEL[:str,agi,vit,dex,int] --opponent CLASS:LEVEL[:...]\n"
    "                           [--quality Q] [--auto-skill] [--random-items] --fights N [--seed S]\n"
    "                           [--format text|csv|json] [--threads N]\n"
    "       kestrivon-tools compare --owner ... [--opponent ...] [--quality Q] [--auto-skill]\n"
    "                           [--random-items] [--seed S] [--format text|csv|json]\n"
    "CLASS is a class code id or id (warrior, ranger, 1, 2); attribute points are added to\n"
    "the free points of the level and may not exceed them. A fight count that is not a\n"
    "positive whole number means 5; a batch runs at most 100000 fights, on N threads\n"
    "(one a core when not given); the totals are the same whatever N is.\n";

struct HeroArgument {
    std::string heroClass;
    int level = 1;
    std::optional<std::vector<int>> points;
};

struct Options {
    std::optional<HeroArgument> owner, opponent;
    int quality = 1;
    bool autoSkill = false;
    bool randomItems = false;
    // Kept as typed: FightCount reads it in its own way and quotes it back when another count is
    // used.
    std::string fights;
    bool fightsGiven = false;
    std::optional<uint64_t> seed;
    std::string format = "text";
    int threads = 0;  // one a core
};

// Returned inside an optional, where an empty optional means success; "if (auto f = ...)"
// therefore enters its branch on failure.
struct Failure {
    std::string message;
};

bool StrictInt(const std::string& text, long long* out) { return GE_CommandText::Whole(text, out); }

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    // getline yields no last part after a closing separator, so it is added here. "1,2,3,4," gives
    // five parts, the last one empty, and not four; an empty text gives no parts at all.
    if (!text.empty() && text.back() == sep) parts.emplace_back();
    return parts;
}

const HeroData* FindClass(const std::string& name) {
    const auto* classes = Datas::TryGetDict<HeroDataDictionary>();
    if (!classes) return nullptr;
    // The code id is tried before the number, so a class whose code id is made of digits would win
    // over a class with that numeric id.
    if (const HeroData* byCode = classes->Get(name)) return byCode;
    long long id = 0;
    if (StrictInt(name, &id) && id > 0 && id < 1000000) return classes->Get(static_cast<int>(id));
    return nullptr;
}

std::optional<Failure> ParseHero(const std::string& flag, const std::string& text, HeroArgument* hero) {
    const std::vector<std::string> parts = Split(text, ':');
    if (parts.size() < 2 || parts.size() > 3 || parts[0].empty())
        return Failure{flag + " needs CLASS:LEVEL[:str,agi,vit,dex,int], got \"" + text + "\""};
    hero->heroClass = parts[0];
    long long level = 0;
    // This bound only keeps the cast to int in range. The real top level is checked in Build,
    // because parsing runs before the workbench is opened.
    if (!StrictInt(parts[1], &level) || level < 1 || level > 1000000)
        return Failure{flag + ": the level must be a positive whole number, got \"" + parts[1] + "\""};
    hero->level = static_cast<int>(level);
    if (parts.size() == 3) {
        const std::vector<std::string> values = Split(parts[2], ',');
        if (values.size() != 5) return Failure{flag + ": five attribute points are needed (str,agi,vit,dex,int)"};
        std::vector<int> points;
        for (const auto& v : values) {
            long long p = 0;
            // With each value at most 1000000, the sum of five that Build takes is at most 5000000
            // and fits an int.
            if (!StrictInt(v, &p) || p < 0 || p > 1000000)
                return Failure{flag + ": attribute points must be whole numbers of 0 or more, got \"" + v + "\""};
            points.push_back(static_cast<int>(p));
        }
        hero->points = points;
    }
    return std::nullopt;
}

// The sim flag decides which options exist: without it --fights and --threads fall through to the
// unknown argument failure, and --opponent may be left out. When an option is repeated, the last
// one counts.
std::optional<Failure> ParseArgs(const std::vector<std::string>& args, bool sim, Options* o) {
    for (GE_CommandText::Args it(args); it.Next();) {
        const std::string& a = it.Option();
        std::string v;
        if (a == "--owner" || a == "--opponent") {
            if (!it.Value(&v)) return Failure{a + " needs CLASS:LEVEL"};
            // A fresh hero for each flag, so a repeated --owner without points does not inherit
            // the points of the earlier one.
            HeroArgument hero;
            if (auto f = ParseHero(a, v, &hero)) return f;
            (a == "--owner" ? o->owner : o->opponent) = hero;
        } else if (a == "--quality") {
            long long q = 0;
            if (!it.Whole(&q, 0, 7)) return Failure{"--quality needs a rarity id from 0 to 7"};
            o->quality = static_cast<int>(q);
        } else if (a == "--auto-skill") {
            o->autoSkill = true;
        } else if (a == "--random-items") {
            o->randomItems = true;
        } else if (a == "--fights" && sim) {
            if (!it.Value(&o->fights)) return Failure{"--fights needs a count"};
            o->fightsGiven = true;
        } else if (a == "--threads" && sim) {
            long long t = 0;
            if (!it.Whole(&t, 1, 256)) return Failure{"--threads needs a whole number from 1 to 256"};
            o->threads = static_cast<int>(t);
        } else if (a == "--seed") {
            long long s = 0;
            if (!it.Whole(&s)) return Failure{"--seed needs a whole number"};
            o->seed = static_cast<uint64_t>(s);
        } else if (a == "--format") {
            if (!it.Value(&v) || (v != "text" && v != "csv" && v != "json"))
                return Failure{"--format needs text, csv or json"};
            o->format = v;
        } else {
            return Failure{"unknown argument \"" + a + "\""};
        }
    }
    if (!o->owner) return Failure{"--owner is needed"};
    if (sim && !o->opponent) return Failure{"--opponent is needed"};
    return std::nullopt;
}

// Builds one test hero through the editor's own commands.
std::optional<Failure> Build(const std::string& flag, const HeroArgument& hero, const Options& o,
                             GE_PanelMain_Combat_HeroEdit& editor) {
    const HeroData* heroClass = FindClass(hero.heroClass);
    if (!heroClass) return Failure{flag + ": unknown class \"" + hero.heroClass + "\""};
    const int maxLevel = GlobalConfiguration::Hero().MAX_LEVEL();
    if (hero.level > maxLevel) return Failure{flag + ": the level must be from 1 to " + std::to_string(maxLevel)};
    editor.hero_class = heroClass->CodeId();
    editor.Init();
    editor.SetLevel(std::to_string(hero.level));
    if (hero.points) {
        // Read only after SetLevel, since the free points depend on the level. With 20 free,
        // 5,5,5,5,0 passes and leaves 0, while 5,5,5,5,1 is refused before anything is changed.
        const int free = editor.Stats().Attributes().UndistributedPoint();
        int sum = 0;
        for (int p : *hero.points) sum += p;
        if (sum > free)
            return Failure{flag + ": " + std::to_string(sum) + " attribute points given, level " +
                           std::to_string(hero.level) + " has " + std::to_string(free)};
        // Set directly: the rows' +1 press stands for all free points, so an exact
        // amount cannot always be pressed in.
        HeroStatsAttribute& a = editor.Stats().Attributes();
        // Same order as str,agi,vit,dex,int on the command line; the loop below pairs the two by
        // index.
        int* fields[] = {&a.distributedStrength, &a.distributedAgility, &a.distributedVitality, &a.distributedDexterity,
                         &a.distributedIntelligent};
        for (int i = 0; i < 5; ++i) *fields[i] += (*hero.points)[i];
        // What was handed out must leave the free points too, or the hero would have the points
        // twice. ForceSetData then makes the editor take over the values written behind its back.
        a.undistributedPoint -= sum;
        editor.ForceSetData();
    }
    // Set before RandomItem, so that the items are drawn with the quality asked for.
    editor.quality = o.quality;
    if (o.randomItems) editor.RandomItem();
    if (o.autoSkill) editor.AutoSkill();
    return std::nullopt;
}

std::string CsvField(const std::string& text) { return GE_CommandText::CsvField(text); }

// Returns the exit code, so a caller can print and leave in one statement.
int Fail(std::ostream& err, const char* tool, const std::string& message) {
    err << "kestrivon-tools " << tool << ": " << message << "\n";
    return 1;
}

struct Session {
    GE_Workbench bench;
    Options options;
};

int Prepare(const char* tool, const std::vector<std::string>& args, bool sim, Session* s, std::ostream& err) {
    // Arguments come first: a mistyped option is reported without loading the game's data.
    if (auto f = ParseArgs(args, sim, &s->options)) return Fail(err, tool, f->message);
    std::string error;
    if (!s->bench.Open(&error)) return Fail(err, tool, "the game's data cannot be loaded: " + error);
    // random_device gives an unsigned int, so a drawn seed fits the long long that --seed is read
    // into and can be typed back.
    uint64_t seed = s->options.seed ? *s->options.seed : std::random_device{}();
    // Must come before both Build calls, since making random items draws numbers as well. Owner
    // before opponent is part of the sequence: swapping them would give other heroes for the same
    // seed.
    Random::Seed(seed);
    if (auto f = Build("--owner", *s->options.owner, s->options, *s->bench.owner)) return Fail(err, tool, f->message);
    if (s->options.opponent)
        if (auto f = Build("--opponent", *s->options.opponent, s->options, *s->bench.opponent))
            return Fail(err, tool, f->message);
    // A drawn seed is told, so the same batch can be run again with --seed.
    if (!s->options.seed) err << "seed " << seed << "\n";
    return 0;
}

// The count as the editor reads it (not a positive whole number: 5; at most the batch
// limit), told on stderr when it is not the count typed.
int FightCount(const Options& o, std::ostream& err) {
    if (!o.fightsGiven) return GE_FightBatch::DEFAULT_FIGHTS;
    const int n = GE_FightBatch::ParseCount(o.fights);
    const int read = GE_PanelMain_Combat_HeroEdit::ParseWhole(o.fights);
    // A count inside the limits is used silently; everything below only explains a replaced one.
    if (read > 0 && read <= GE_FightBatch::MAX_FIGHTS) return n;
    long long whole = 0;
    const bool isWhole = StrictInt(o.fights, &whole);
    // Reaching the limit here means that more was typed, as the limit itself has already returned
    // above. 250000 is thus told as more than a batch runs, 0 as not positive and "abc" as not a
    // whole number.
    const char* why = n == GE_FightBatch::MAX_FIGHTS ? "is more than a batch runs"
                      : isWhole                      ? "is not a positive whole number"
                                                     : "is not a whole number";
    err << "--fights " << o.fights << " " << why << ": " << n << " fights\n";
    return n;
}

}  // namespace

const char* BalancingCommand::Usage() { return kUsage; }

int BalancingCommand::Sim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Session s;
    if (int rc = Prepare("sim", args, true, &s, err)) return rc;
    CombatManager& cb = *s.bench.combat;
    // The batch fights with what the participants hold, so both heroes are bound before Run. The
    // owner is on the left, as in the editor.
    s.bench.owner->Builder()->BindDataToCombatParticipant(*cb.LeftParticipant());
    s.bench.opponent->Builder()->BindDataToCombatParticipant(*cb.RightParticipant());
    const int n = FightCount(s.options, err);
    GE_ProgressBar bar(err, n);
    const GE_FightBatchResult result = GE_FightBatch::Run(
        cb, n, [&bar](int done, int) { bar.Update(done); }, s.options.threads);
    const GE_PropertyRows rows = result.Rows();
    if (s.options.format == "json") {
        nlohmann::ordered_json doc;
        // Relies on Rows() putting the total time first and never being empty. The remaining
        // entries come from keyVals, and ordered_json keeps them in the order they are added.
        doc["Total time"] = rows.front().value;
        for (const auto& [key, value] : result.keyVals) doc[key] = value;
        out << doc.dump(2) << "\n";
    } else if (s.options.format == "csv") {
        out << "key,value\n";
        for (const auto& row : rows) out << CsvField(row.key) << "," << CsvField(row.value) << "\n";
    } else {
        for (const auto& row : rows) out << row.key << ": " << row.value << "\n";
    }
    return 0;
}

int BalancingCommand::Compare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Session s;
    if (int rc = Prepare("compare", args, false, &s, err)) return rc;
    const GE_PropertyRows owner = GE_PopupUnitInfo::HeroRows(*s.bench.owner->Builder());
    GE_PropertyRows opponent;
    // Left empty without --opponent; the size checks below then drop the second column in each
    // format.
    if (s.options.opponent) opponent = GE_PopupUnitInfo::HeroRows(*s.bench.opponent->Builder());
    // The values are made for the editor's labels and may carry rich text tags, which have no
    // place in a terminal or a data file.
    auto plain = [](const std::string& v) { return RichText::Plain(v); };
    if (s.options.format == "json") {
        nlohmann::ordered_json doc = nlohmann::ordered_json::array();
        for (size_t i = 0; i < owner.size(); ++i) {
            nlohmann::ordered_json row;
            row["key"] = owner[i].key;
            row["owner"] = plain(owner[i].value);
            // Rows are paired by position, not by key, so both heroes have to list their stats in
            // the same order.
            if (i < opponent.size()) row["opponent"] = plain(opponent[i].value);
            doc.push_back(row);
        }
        out << doc.dump(2) << "\n";
    } else if (s.options.format == "csv") {
        out << (opponent.empty() ? "key,owner\n" : "key,owner,opponent\n");
        for (size_t i = 0; i < owner.size(); ++i) {
            out << CsvField(owner[i].key) << "," << CsvField(plain(owner[i].value));
            if (i < opponent.size()) out << "," << CsvField(plain(opponent[i].value));
            out << "\n";
        }
    } else {
        size_t width = 0;
        for (const auto& row : owner) width = std::max(width, row.key.size());
        for (size_t i = 0; i < owner.size(); ++i) {
            // width is the longest key, so the subtraction cannot go below zero. With a longest
            // key of 12, a key of 5 gets 9 blanks and the values line up.
            out << owner[i].key << std::string(width - owner[i].key.size() + 2, ' ') << plain(owner[i].value);
            if (i < opponent.size()) out << " | " << plain(opponent[i].value);
            out << "\n";
        }
    }
    return 0;
}
