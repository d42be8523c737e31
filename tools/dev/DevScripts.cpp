/*
 * Looks skills up in the loaded tables, passes a number through JSON and starts the demonstration
 * fight. The static functions return their findings through pointers so that the command line can
 * use them, while TestLa and DemoData::Start run the same code and log the result. The skill
 * functions need the game's data loaded beforehand; without it they return false.
 */
#include "tools/dev/DevScripts.h"

#include "combat/CombatManager.h"
#include "core/data/DataLoader.h"
#include "core/data/Datas.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

bool Test::Describe(int id, int level, std::string* text) {
    const auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    const SkillData* skill = catalogue ? catalogue->GetSkill(id) : nullptr;
    if (!skill) {
        *text = "no skill with id " + std::to_string(id) + " in the data";
        return false;
    }
    *text = skill->GetSkillDescription(level);
    return true;
}

bool Test::MaximumLevel(int id, int* level) {
    const auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    const SkillData* skill = catalogue ? catalogue->GetSkill(id) : nullptr;
    if (!skill) return false;
    *level = skill->MaximumLevel();
    return true;
}

bool Test::FirstSkillId(int* id) {
    const auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    if (!catalogue || catalogue->Skills().empty()) return false;
    *id = catalogue->Skills().front()->Id();
    return true;
}

void Test::TestLa() {
    std::string text;
    if (Describe(SKILL_ID, SKILL_LEVEL, &text))
        Log::Info(text);
    else
        Log::Error(text);
}

// The JSON text is handed out before it is parsed, so a caller can show it even when reading
// fails; readBack is written only once the field has been read.
bool DemoData::RoundTrip(int64_t save, int64_t* readBack, std::string* json, std::string* error) {
    Ahihi record;
    record.save = save;
    nlohmann::json obj;
    obj["save"] = record.save;
    *json = Json::Dump(obj);
    auto parsed = Json::Parse(*json, error);
    if (!parsed) return false;
    Ahihi read;
    Json::Reader reader(*parsed);
    reader.Field("save", read.save);
    if (!reader.Ok()) {
        if (error) *error = reader.Error();
        return false;
    }
    *readBack = read.save;
    return true;
}

void DemoData::Start() {
    int64_t value = 0;
    std::string json, error;
    if (RoundTrip(100, &value, &json, &error))
        Log::Info(std::to_string(value));
    else
        Log::Error("The record did not read back: " + error);
}

void Demo_SkillBattle::Start() {
    if (loader) loader->LoadData();
    StartRoutine(Delayed());
}

Routine Demo_SkillBattle::Delayed() {
    Log::Info("Test combat in 3s");
    co_await Wait{3.0f};
    // The reference is read after the wait, so it gives the manager as it stands then; with none,
    // no fight starts.
    if (CombatManager* m = manager.get()) m->LoadSimulatorCombat();
}
