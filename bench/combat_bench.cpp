// Speed of the instant fight: two fighters with four skills each (basic attack, two
// actives that put stat effects on, a counter-attack trigger), to the 60 s limit and in a
// typical fight. Counts heap allocations per fight once warmed up (expected: none).
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "combat/ActiveSkillData.h"
#include "combat/AutocastSkillData.h"
#include "combat/CombatAttack.h"
#include "combat/CombatCatalogue.h"
#include "combat/CombatEffect.h"
#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "combat/SaturatingConvert.h"
#include "combat/TriggerSkillData.h"
#include "core/data/DataError.h"
#include "model/data/skills/EffectData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {
// Running total for the whole process, raised by the replaced operator new below. MeasureFights
// takes the difference between two readings, so it is never reset.
std::atomic<long long> g_allocations{0};
}  // namespace

// Counts heap allocations: every form of new goes through malloc, every form of
// delete through free, so they always pair. GCC cannot see that across the
// replaced operators and warns; the pairing is by construction.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Relaxed order is enough: the number must not lose increments between threads, but no other
    // data is published through it.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory here, so a request for 0
    // bytes asks for 1.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Goes through the single-object form, so an array allocation is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A stat effect: changes one stat of the carrier by a percentage of its built value.
class StatEffect : public EffectData {
public:
    // A pointer to member, so the same apply and remove code serves whichever integer stat a skill
    // names. The defaults describe the shred effect; the haste effect overrides both fields.
    int CombatParticipantData::*stat = &CombatParticipantData::physicalDefense;
    float percent = -30;
    // value1 holds the change now in force, and it must be 0 before the first application. The old
    // change is taken back before the new one is added, so applying again replaces it rather than
    // adding to it. With defence 80 and -30 percent the change is about -24: 80 falls to 56, and a
    // second application goes back to 80 and down to 56 again.
    void ApplyEffect_AfterApply(CombatEffect& e) const override {
        auto& cur = e.effectTarget->data_Current;
        cur.*stat -= e.value1;
        // The percentage is taken from data_Original, not the current value, so other effects on
        // the same stat do not compound with it.
        e.value1 = SaturatingConvert::Floor(percent * 0.01f * static_cast<float>(e.effectTarget->data_Original.*stat));
        cur.*stat += e.value1;
    }
    void RemoveEffect(CombatEffect& e) const override {
        e.effectTarget->data_Current.*stat -= e.value1;
        // Zeroed so that a second removal, or a later application, does not take the same change
        // back twice.
        e.value1 = 0;
    }
};
class StatBuff : public StatEffect {
public:
    bool IsBuff() const override { return true; }
};
class StatDebuff : public StatEffect {
public:
    bool IsDebuff() const override { return true; }
};

class EffectSkill : public ActiveSkillData {
public:
    // Borrowed, not owned: the effect has to outlive the skill's use and be set before Active
    // runs.
    const EffectData* effect = nullptr;
    bool onOpponent = true;
    int duration = 120;
    void Active(CombatParticipant& own, CombatParticipant& opp, int level) const override {
        // The base class's part of the skill comes first, and the effect is then put on the
        // opponent or on the user.
        ActiveSkillData::Active(own, opp, level);
        (onOpponent ? opp : own).ApplyEffect(effect, level, duration);
    }
};

class CounterTrigger : public TriggerSkillData {
public:
    // Strikes back with a physical attack of 20 points per level, 60 at the level 3 that Arena
    // gives it, before Calculate works on it. Calculate must come before ProcAttack, which is
    // handed the finished attack.
    bool OnTrigger(CombatParticipant& self, CombatParticipant& other, int level) const override {
        CombatAttack a;
        a.type = DamageType::PHYSICAL;
        a.amount = 20 * level;
        a.Calculate(self, other, false, false);
        self.ProcAttack(a);
        return true;
    }
};

// Owns the skills and effects as members, while the fighters and the EffectSkills are given their
// addresses. It must therefore stay alive and in place while fights run; a copy would still point
// into the original.
struct Arena {
    AutocastSkillData basic;
    StatDebuff shred;
    StatBuff haste;
    EffectSkill shredSkill, hasteSkill;
    CounterTrigger counter;
    CombatManager* manager = nullptr;
    CombatParticipant* left = nullptr;
    CombatParticipant* right = nullptr;

    explicit Arena(int hp) {
        basic.codeId = "SK_BASIC";
        basic.baseDamage = 100;
        basic.bonusDamagePerLevel = 5;
        shred.codeId = "EF_SHRED";
        // The two effects use different stacking rules, so the fight exercises both: shred
        // overrides, haste stacks up to 3.
        shred.stackType = EffectStackType::Overriden_PreferDuration;
        shred.activateConditions = {EffectActivateCondition::After_Apply};
        haste.codeId = "EF_HASTE";
        haste.stackType = EffectStackType::Increase_Stack_Count;
        haste.maxStack = 3;
        // Turns the shared effect code from defence to attack speed, and the next line makes the
        // change a gain of 20 percent.
        haste.stat = &CombatParticipantData::attackSpeed;
        haste.percent = 20;
        haste.activateConditions = {EffectActivateCondition::After_Apply};
        shredSkill.codeId = "SK_SHRED";
        shredSkill.cooldown = 200;
        shredSkill.effect = &shred;
        hasteSkill.codeId = "SK_HASTE";
        hasteSkill.cooldown = 320;
        hasteSkill.effect = &haste;
        // Haste goes on its user; shred keeps the default and goes on the opponent.
        hasteSkill.onOpponent = false;
        counter.codeId = "SK_COUNTER";
        counter.cooldown = 80;
        counter.baseChance = 25;
        counter.condition = TriggerSkillCondition::Being_Attacked;

        GameObject* root = GameObject::Create("Bench");
        manager = root->AddComponent<CombatManager>();
        left = GameObject::Create("L", root)->AddComponent<CombatParticipant>();
        right = GameObject::Create("R", root)->AddComponent<CombatParticipant>();
        manager->SetParticipants(left, right);
        // The sides are close but not equal: the left attacks at 3000 against 2600, while both
        // damage ranges, 90 to 140 and 100 to 130, average 115.
        Build(*left, hp, 3000, 90, 140);
        Build(*right, hp, 2600, 100, 130);
    }
    // Writes the built stats in data_Original, the same values StatEffect takes its percentages
    // from. Both fighters share the one set of skill objects, so no state of a single fighter may
    // be kept in those.
    void Build(CombatParticipant& p, int hp, int speed, int minDmg, int maxDmg) {
        auto& d = p.data_Original;
        d.level = 30;
        d.hp = hp;
        d.attackSpeed = speed;
        d.minPhysicalDamage = minDmg;
        d.maxPhysicalDamage = maxDmg;
        d.attackRating = 1500;
        d.evasion = 300;
        d.physicalDefense = 80;
        d.criticalChance = 2500;
        d.criticalDamage = 20;
        d.blockPhysicalDamageChance = 1200;
        d.reducePhysicalDamagePoint = 5;
        p.skill_AutoCast.SetSkillData(&basic, 5);
        p.skill_Active_Left.SetSkillData(&shredSkill, 3);
        p.skill_Active_Right.SetSkillData(&hasteSkill, 3);
        p.skill_Trigger.SetSkillData(&counter, 3);
    }
};

// Times 60-second-limit fights on successive seeds after a warm-up, counting fights,
// ticks and heap allocations; then resets the engine for the next benchmark.
void MeasureFights(benchmark::State& state, CombatManager& manager) {
    Log::SetEchoInfo(false);  // as in a quiet run: info lines go nowhere
    int seed = 1;
    // Uses seeds 1 to 20, so the timed fights start at seed 21. Buffers that grow during these
    // fights do so before the allocation count is read.
    for (int i = 0; i < 20; ++i) manager.SimulateCombat(seed++, 60);  // warm-up
    long long ticks = 0, fights = 0;
    // Read after the warm-up: if the total stands at 5,000 here and at 5,000 after the loop, the
    // fights allocated nothing.
    const long long allocsBefore = g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.SimulateCombat(seed++, 60));
        // Read straight after its fight, since the next one on the same manager has its own tick
        // count.
        ticks += manager.GetCombatTimeTick();
        ++fights;
    }
    // Taken before the counters are filled in, because adding named entries to state.counters can
    // itself allocate.
    const long long allocs = g_allocations.load() - allocsBefore;
    state.SetItemsProcessed(fights);
    // This counter is a rate, divided by elapsed time; the two below are plain averages per fight,
    // with 0 standing in when no fight ran.
    state.counters["ticks_per_second"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    state.counters["ticks_per_fight"] = fights ? static_cast<double>(ticks) / fights : 0;
    state.counters["allocs_per_fight"] = fights ? static_cast<double>(allocs) / fights : 0;
    // Comes last, after the final use of the manager. The caller's arena is still alive here, so
    // the skills the fighters point to outlast them.
    EngineHooks::ResetAll();
}

void RunFights(benchmark::State& state, int hp) {
    Arena arena(hp);
    MeasureFights(state, *arena.manager);
}

// A billion hit points, which still fit a 32-bit int, are there to keep both sides standing to the
// limit; 1,200 let a fight end sooner.
void BM_SimulateCombat_TimeLimit(benchmark::State& state) { RunFights(state, 1000000000); }
void BM_SimulateCombat_Typical(benchmark::State& state) { RunFights(state, 1200); }

// The same fights with the game's own skills on both sides: a warrior's loadout against a
// monster's, read from the shipped catalogue.
struct ShippedArena {
    // Filled from the catalogue file; the fighters get their skills from it by code, in place of
    // the hand-built members of Arena.
    SkillDataDictionary* skills = nullptr;
    CombatManager* manager = nullptr;
    CombatParticipant* left = nullptr;
    CombatParticipant* right = nullptr;
    bool ok = false;

    explicit ShippedArena(int hp) {
        // Has to come before ReadData, since it plugs in the fight classes that the catalogue's
        // skills use.
        CombatCatalogue::Register();
        GameObject* root = GameObject::Create("Bench");
        skills = root->AddComponent<SkillDataDictionary>();
        std::ifstream in(std::string(GAME_DATA_DIR) + "/" + SkillDataDictionary::FILE);
        std::stringstream ss;
        ss << in.rdbuf();
        DataError error;
        // The last argument of parse turns exceptions off, so a missing or malformed file yields a
        // discarded value instead of throwing. The outcome lands in ok, which callers check before
        // they fight.
        ok = skills->ReadData(SkillDataDictionary::FILE, nlohmann::json::parse(ss.str(), nullptr, false), error);
        manager = root->AddComponent<CombatManager>();
        left = GameObject::Create("L", root)->AddComponent<CombatParticipant>();
        right = GameObject::Create("R", root)->AddComponent<CombatParticipant>();
        manager->SetParticipants(left, right);
        Build(*left, hp, 3000, 90, 140, {"SK_WAR_STRIKE", "SK_WAR_BASH", "SK_WAR_WARCRY", "SK_WAR_ADDITIONAL_SLASH"});
        Build(*right, hp, 2600, 100, 130, {"SK_MON_DRAIN", "SK_MON_POISON", "SK_MON_HARDEN", "SK_MON_THORNS"});
    }
    // The order of codes matters: basic attack, left active, right active, trigger. The stats
    // match Arena's apart from an added magical defence of 40, but here the skills are at level 5
    // throughout, where Arena gives its actives and trigger level 3.
    void Build(CombatParticipant& p, int hp, int speed, int minDmg, int maxDmg, std::array<const char*, 4> codes) {
        auto& d = p.data_Original;
        d.level = 30;
        d.hp = hp;
        d.attackSpeed = speed;
        d.minPhysicalDamage = minDmg;
        d.maxPhysicalDamage = maxDmg;
        d.attackRating = 1500;
        d.evasion = 300;
        d.physicalDefense = 80;
        d.magicalDefense = 40;
        d.criticalChance = 2500;
        d.criticalDamage = 20;
        d.blockPhysicalDamageChance = 1200;
        d.reducePhysicalDamagePoint = 5;
        p.skill_AutoCast.SetSkillData(skills->GetSkill(codes[0]), 5);
        p.skill_Active_Left.SetSkillData(skills->GetSkill(codes[1]), 5);
        p.skill_Active_Right.SetSkillData(skills->GetSkill(codes[2]), 5);
        p.skill_Trigger.SetSkillData(skills->GetSkill(codes[3]), 5);
    }
};

void RunShippedFights(benchmark::State& state, int hp) {
    ShippedArena arena(hp);
    if (!arena.ok) {
        state.SkipWithError("the shipped skill catalogue did not load");
        return;
    }
    MeasureFights(state, *arena.manager);
}

void BM_SimulateCombat_ShippedSkills_TimeLimit(benchmark::State& state) { RunShippedFights(state, 1000000000); }
void BM_SimulateCombat_ShippedSkills_Typical(benchmark::State& state) { RunShippedFights(state, 1200); }

// The shipped skills against the plain ones, a 60 s fight each, timed in turns so that
// both see the same machine load. relative_speed is the plain fight's time over the
// shipped one's: the shipped skills are to keep it at 0.8 or above.
void BM_SimulateCombat_ShippedSkills_RelativeSpeed(benchmark::State& state) {
    // Both arenas live side by side for the whole benchmark, each with its own root, manager and
    // fighters.
    Arena plain(1000000000);
    ShippedArena shipped(1000000000);
    if (!shipped.ok) {
        state.SkipWithError("the shipped skill catalogue did not load");
        return;
    }
    Log::SetEchoInfo(false);
    int seed = 1;
    // Both managers are warmed up on the same seeds, so neither enters the timed loop cold; seed
    // is 21 afterwards.
    for (int i = 0; i < 20; ++i, ++seed) {
        plain.manager->SimulateCombat(seed, 60);
        shipped.manager->SimulateCombat(seed, 60);
    }
    using Clock = std::chrono::steady_clock;
    // Totals over the whole run, so the ratio compares sums rather than averaging the noisy ratios
    // of single fights.
    Clock::duration plainTime{}, shippedTime{};
    // The time the library reports per iteration covers both fights; relative_speed is what tells
    // them apart.
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(plain.manager->SimulateCombat(seed, 60));
        // One reading ends the plain fight and starts the shipped one, so the two spans meet
        // without a gap.
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(shipped.manager->SimulateCombat(seed, 60));
        const auto t2 = Clock::now();
        plainTime += t1 - t0;
        shippedTime += t2 - t1;
        // Advanced after both fights, so the two of a pair run on the same seed.
        ++seed;
    }
    // If the plain fights took 8 ms in all and the shipped ones 10 ms, this gives 0.8; a higher
    // value means faster shipped skills. A shipped total of zero gives 0 instead of a division by
    // zero.
    state.counters["relative_speed"] =
        shippedTime.count() > 0 ? static_cast<double>(plainTime.count()) / static_cast<double>(shippedTime.count()) : 0;
    EngineHooks::ResetAll();
}

}  // namespace

BENCHMARK(BM_SimulateCombat_TimeLimit);
BENCHMARK(BM_SimulateCombat_Typical);
BENCHMARK(BM_SimulateCombat_ShippedSkills_TimeLimit);
BENCHMARK(BM_SimulateCombat_ShippedSkills_Typical);
BENCHMARK(BM_SimulateCombat_ShippedSkills_RelativeSpeed);
// Stands outside the unnamed namespace because it defines main, which has to be a global function.
BENCHMARK_MAIN();
