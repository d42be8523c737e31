/*
 * Runs the first-generation operations from the command line and prints what they did. Powerful
 * loads the old tables, runs one PowerfulScript operation on them while its log lines are echoed,
 * then prints rows from the same tables. InventoryConversion checks its arguments, brings up
 * configuration, data, store and managers in that order, converts the text and prints the
 * inventory as the managers hold it. Once the managers exist, each way out destroys them before it
 * closes the store.
 */
#include "tools/dev/LegacyScriptsCommand.h"

#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/managers/Managers.h"
#include "legacy/model/LegacyDataTables.h"
#include "legacy/model/UnitDatabases.h"
#include "model/data/GameDataTables.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/records/PlayerManagers.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameUtilities.h"
#include "tools/dev/DataConversion_HeroInv_1v4_2v0.h"
#include "tools/dev/PowerfulScript.h"

namespace {

int Fail(std::ostream& err, const std::string& message) {
    err << "kestrivon-tools dev: " << message << "\n";
    return 1;
}

template <class T>
bool Whole(const std::string& text, T* out) {
    // T decides about the sign: the int options accept "-5", so a negative gold reaches DoWork and
    // is refused there, while the unsigned seed takes no minus.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Prints the script's log lines (info and warning) as they come; errors are the
// command's own message.
class LogLines {
public:
    // The listener keeps a reference to out and stays registered until the destructor removes it
    // by its id, so the stream must outlive this object.
    explicit LogLines(std::ostream& out) {
        id_ = Log::AddListener([&out](LogLevel level, const std::string& message, const std::string&) {
            if (level != LogLevel::Error) out << message << "\n";
        });
    }
    ~LogLines() { Log::RemoveListener(id_); }

private:
    int id_ = 0;
};

void MonsterRow(std::ostream& out, size_t position, const MonsterData_Old& m) {
    out << "monster " << position << ": id " << m.id << ", level " << m.level << ", hp " << m.hp << ", damage "
        << m.minDamage << "-" << m.maxDamage << ", attackSpeed " << m.attackSpeed << ", attackRating " << m.attackRating
        << ", evasion " << m.evasion << ", defense " << m.defense << ", criticalChance " << m.criticalChance
        << ", hpRecoveryPoint " << m.hpRecoveryPoint << ", exp " << m.exp << ", gold " << m.gold << "\n";
}

std::string Joined(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}

}  // namespace

namespace LegacyScriptsCommand {

int Powerful(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string& script = args[0];
    uint64_t seed = 0;
    bool seeded = false;
    for (size_t i = 1; i < args.size(); ++i) {
        // GodMode_ExpData is the one operation that draws random numbers, so --seed is refused for
        // the others as an unknown argument.
        if (script == "god-exp" && args[i] == "--seed") {
            if (i + 1 >= args.size() || !Whole(args[i + 1], &seed)) return Fail(err, "--seed needs a whole number");
            seeded = true;
            ++i;
            continue;
        }
        return Fail(err, "unknown argument \"" + args[i] + "\"");
    }
    std::string error;
    if (!LegacyDataTables::Load(&error)) return Fail(err, "the first-generation data cannot be loaded: " + error);
    auto* monsters = Datas::TryGetDict<MonsterDatabase>();
    auto* heroes = Datas::TryGetDict<HeroDatabase>();
    if (!monsters || !heroes) return Fail(err, "the first-generation data cannot be loaded");
    // Seeded before the operation draws, so the same seed on the same tables repeats the same
    // experience table. Without --seed the generator is left as it is.
    if (seeded) Random::Seed(seed);

    PowerfulScript powerful;
    bool ok = false;
    {
        // The inner block ends the echo before anything else is printed. A refusal is logged as an
        // error, which LogLines leaves out, and is printed once through Fail below.
        LogLines lines(out);
        if (script == "swap-item")
            ok = powerful.SwapItem(&error);
        else if (script == "test-stat")
            ok = powerful.TestStat(&error);
        else if (script == "god-change-monsters")
            ok = powerful.GODMode_ChangeMonsterData(&error);
        else if (script == "god-monsters")
            ok = powerful.GODMode_MonsterData(&error);
        else if (script == "god-exp")
            ok = powerful.GodMode_ExpData(&error);
    }
    if (!ok) return Fail(err, error);

    const auto& list = monsters->monsters;
    if (script == "swap-item") {
        // Positions 42 to 47 are the sources SwapItem copies from and 48 to 59 its targets, so the
        // rows show both sides. The operation has already refused a list shorter than 60.
        for (size_t p = 42; p < static_cast<size_t>(PowerfulScript::kReworkedMonsters); ++p)
            out << "monster " << p << ": treasureId " << Joined(list[p]->treasureId) << "\n";
    } else if (script == "god-change-monsters") {
        for (size_t p = 0; p < static_cast<size_t>(PowerfulScript::kReworkedMonsters); ++p)
            MonsterRow(out, p, *list[p]);
    } else if (script == "god-monsters") {
        // The operation has replaced the list, so its new length, 42, sets the number of rows.
        for (size_t p = 0; p < list.size(); ++p) MonsterRow(out, p, *list[p]);
    } else if (script == "god-exp") {
        out << "levelExp: " << Joined(heroes->levelDatabase.levelExp) << "\n";
    }
    return 0;
}

int InventoryConversion(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    DataConversion_HeroInv_1v4_2v0 conversion;
    // The map points into conversion, so a parsed number lands directly in the field DoWork reads.
    // An option left out keeps the field's 0.
    std::map<std::string, int*> numbers{
        {"--level", &conversion.level}, {"--gold", &conversion.gold}, {"--gem", &conversion.gem}};
    bool hasText = false, levelGiven = false;
    std::string profile;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& name = args[i];
        const bool known = numbers.count(name) || name == "--text" || name == "--profile";
        if (!known) return Fail(err, "unknown argument \"" + name + "\"");
        if (i + 1 >= args.size()) return Fail(err, name + " needs a value");
        // The next argument is taken as the value whatever it looks like, so a text that starts
        // with dashes still arrives whole.
        const std::string& value = args[++i];
        if (name == "--text") {
            conversion.str_input = value;
            hasText = true;
        } else if (name == "--profile") {
            if (value.empty()) return Fail(err, "--profile needs a folder");
            profile = value;
        } else if (!Whole(value, numbers[name])) {
            return Fail(err, name + " needs a whole number");
        } else {
            // A level left out stays 0, which DoWork ignores; this flag tells that 0 from a typed
            // one, which is refused below.
            levelGiven = levelGiven || name == "--level";
        }
    }
    if (!hasText) return Fail(err, "--text is needed (the first-generation inventory text)");

    if (!GlobalConfiguration::EnsureLoaded())
        return Fail(err, "the configuration cannot be loaded: " + GlobalConfiguration::LastError());
    // The level setter would ignore a level above the cap without a word.
    const int maxLevel = GlobalConfiguration::Hero().MAX_LEVEL();
    if (levelGiven && (conversion.level < 1 || conversion.level > maxLevel))
        return Fail(err,
                    "--level must be 1 to " + std::to_string(maxLevel) + ", got " + std::to_string(conversion.level));
    // The utilities first: the fight plugs its skill classes in before the data are read.
    RegisterToolUtilities();
    std::string error;
    if (!GameDataTables::Load(&error)) return Fail(err, "the game's data cannot be loaded: " + error);
    // Only a profile named on purpose is opened; otherwise the store stays in memory.
    std::string storePath;
    if (!profile.empty()) {
        // The path also decides the end of the run: the managers are saved only when storePath is
        // not empty.
        storePath = (std::filesystem::path(profile) / "store.db").string();
        if (!KeyValueStore::Open(storePath, &error))
            return Fail(err, "cannot use the profile " + storePath + ": " + error);
    }
    PlayerManagers::Register();
    auto managers = std::make_unique<Managers>();
    managers->LoadData();

    DataConversion_HeroInv_1v4_2v0::Result result;
    if (!conversion.DoWork(&error, &result)) {
        // The managers go before the store they work on is closed, and the exits below keep the
        // same order. The conversion has not been saved at this point.
        managers.reset();
        KeyValueStore::Close();
        return Fail(err, error);
    }
    // DoWork refuses when the managers are not running, so after its success both are there to
    // read.
    UserManager* user = UserManager::Current();
    InventoryManager* inventory = InventoryManager::Current();
    out << "hero level: " << user->Stats()->HeroLevel() << "\ngold: " << user->Wallet()->Gold()
        << "\ngem: " << user->Wallet()->Gem() << "\nclass chosen: " << (user->Stats()->IsSelectClass() ? "yes" : "no")
        << "\nitems added: " << result.added << "\nunknown templates: " << result.unknown << "\n";
    int n = 0;
    for (const auto& e : inventory->Equipments()) {
        // Writes id:value pairs, such as "3:25,7:10" for two properties. An entry without its
        // property shows -1 as the id, and an empty list reads "none".
        auto props = [](const Equipment::Properties& list) {
            std::string text;
            for (const auto& p : list)
                text += (text.empty() ? "" : ",") + std::to_string(p.Property() ? p.Property()->Id() : -1) + ":" +
                        std::to_string(p.Value());
            return text.empty() ? std::string("none") : text;
        };
        out << "item " << ++n << ": template " << (e->Data() ? e->Data()->Id() : -1) << ", level " << e->Level()
            << ", grade " << (e->Grade() ? e->Grade()->GradeValue() : 0) << ", rarity "
            << (e->Rarity() ? e->Rarity()->Name() : std::string("none")) << ", base " << props(e->BaseProperties())
            << ", extra " << props(e->ExtraProperties()) << ", enchant " << props(e->EnchantProperties()) << ", locked "
            << (e->IsLocked() ? "yes" : "no") << "\n";
    }
    std::vector<Equipment*> worn;
    inventory->FetchHeroEquippedItem(worn);
    out << "items worn: " << worn.size() << "\n";
    if (!storePath.empty()) {
        // The converted items reach the profile through this call. A failed save makes the whole
        // run end with exit code 1, although the items are already printed.
        if (!managers->SaveData()) {
            managers.reset();
            KeyValueStore::Close();
            return Fail(err, "the profile " + storePath + " could not be saved: " + KeyValueStore::LastError());
        }
        out << "saved to " << storePath << "\n";
    }
    managers.reset();
    KeyValueStore::Close();
    return 0;
}

}  // namespace LegacyScriptsCommand
