/*
 * Copies treasure lists, derives monster stats from one hero record at rising levels and builds
 * the experience table from monster hit points. Every operation gets its tables through Tables and
 * makes its checks before its first change. They share the live tables, so their order counts:
 * GodMode_ExpData reads the hit points that the monster operations have left, and
 * GODMode_MonsterData leaves 42 monsters, fewer than SwapItem and GODMode_ChangeMonsterData
 * accept.
 */
#include "tools/dev/PowerfulScript.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/data/Datas.h"
#include "legacy/model/UnitDatabases.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace {

constexpr int kHeroId = 1;

bool Refuse(const std::string& message, std::string* error) {
    Log::Error(message);
    if (error) *error = message;
    return false;
}

int Truncate(float v) { return static_cast<int>(v); }

// The combat values a monster copies from the hero, scaled (the fixed-rate ones).
void CopyScaled(MonsterData_Old& m, const HeroData_Old& h, float d) {
    // The getters answer for the hero's current level, so the caller sets hero->level first.
    // Attack rating and evasion are left to the callers, which copy them unscaled.
    m.minDamage = Truncate(d * static_cast<float>(h.MinDamage()));
    m.maxDamage = Truncate(d * static_cast<float>(h.MaxDamage()));
    m.attackSpeed = Truncate(d * static_cast<float>(h.AttackSpeed()));
    m.hp = Truncate(d * static_cast<float>(h.Hp()));
    m.defense = Truncate(d * static_cast<float>(h.Defense()));
    m.criticalChance = Truncate(d * static_cast<float>(h.CriticalChance()));
    m.doubleturnChance = Truncate(d * static_cast<float>(h.DoubleTurnChance()));
    m.damageReflectPoint = Truncate(d * static_cast<float>(h.DamageReflectPoint()));
    m.damageReflectPercent = Truncate(d * static_cast<float>(h.DamageReflectPercent()));
    m.damageReducePoint = Truncate(d * static_cast<float>(h.DamageReducePoint()));
    m.blockChance = Truncate(d * static_cast<float>(h.BlockChance()));
    m.lifeStealPercent = Truncate(d * static_cast<float>(h.LifeStealPercent()));
    m.hpRecoveryPoint = Truncate(d * static_cast<float>(h.HpRecoveryPoint()));
    m.hpRecoveryPercent = Truncate(d * static_cast<float>(h.HpRecoveryPercent()));
}

}  // namespace

bool PowerfulScript::Tables(bool needHero, HeroDatabase** h, MonsterDatabase** m, std::string* error) const {
    *h = heroes ? heroes : Datas::TryGetDict<HeroDatabase>();
    *m = monsters ? monsters : Datas::TryGetDict<MonsterDatabase>();
    if (!*m) return Refuse("the first-generation monster table is not loaded", error);
    if (!*h) return Refuse("the first-generation hero table is not loaded", error);
    if (needHero && !(*h)->GetHero(kHeroId)) return Refuse("the first-generation hero table has no hero 1", error);
    return true;
}

bool PowerfulScript::SwapItem(std::string* error) {
    HeroDatabase* h = nullptr;
    MonsterDatabase* db = nullptr;
    if (!Tables(false, &h, &db, error)) return false;
    auto& list = db->monsters;
    if (list.size() < static_cast<size_t>(kReworkedMonsters))
        return Refuse("SwapItem needs " + std::to_string(kReworkedMonsters) + " monsters, the list has " +
                          std::to_string(list.size()),
                      error);
    // {target, target, source}
    static constexpr int kPairs[][3] = {{49, 55, 42}, {51, 54, 43}, {50, 57, 44},
                                        {52, 56, 45}, {48, 58, 46}, {53, 59, 47}};
    for (const auto& p : kPairs) {
        // Both targets get a copy of their own. Sources are positions 42 to 47 and targets 48 to
        // 59, so no source is overwritten and the order of the pairs does not matter.
        const std::vector<int> treasure = list[p[2]]->treasureId;
        list[p[0]]->treasureId = treasure;
        list[p[1]]->treasureId = treasure;
    }
    return true;
}

bool PowerfulScript::TestStat(std::string* error) {
    HeroDatabase* h = nullptr;
    MonsterDatabase* m = nullptr;
    if (!Tables(true, &h, &m, error)) return false;
    HeroData_Old* hero = h->GetHero(kHeroId);
    for (int level : {1, 20, 50, 75, 99}) {
        hero->level = level;
        Log::Info("AR " + std::to_string(hero->AttackRating()) + ", EVA " + std::to_string(hero->Evasion()));
    }
    return true;
}

bool PowerfulScript::GODMode_ChangeMonsterData(std::string* error) {
    HeroDatabase* h = nullptr;
    MonsterDatabase* db = nullptr;
    if (!Tables(true, &h, &db, error)) return false;
    auto& list = db->monsters;
    if (list.size() < static_cast<size_t>(kReworkedMonsters))
        return Refuse("GODMode_ChangeMonsterData needs " + std::to_string(kReworkedMonsters) +
                          " monsters, the list has " + std::to_string(list.size()),
                      error);
    HeroData_Old* hero = h->GetHero(kHeroId);
    Log::Info("Im the GOD");
    // a scales the monster's own exp and falls from 1.52 to about 0.635 at monster 60; b scales
    // the hero's values and rises from 0.6 to about 2.193.
    float a = 1.52f, b = 0.6f;
    for (int k = 1; k <= kReworkedMonsters; ++k) {
        MonsterData_Old& m = *list[k - 1];
        m.level = k;
        m.id = k;
        hero->level = k;
        // Each sixth monster stands out from its neighbours: at k = 6, b is about 0.735 and d
        // about 1.42, while k = 7 is back at about 0.762.
        const float d = k % 6 == 0 ? b * 1.93f : b;
        CopyScaled(m, *hero, d);
        m.attackRating = hero->AttackRating();
        m.evasion = hero->Evasion();
        // exp starts from the value already in the table, so a second run scales it again, whereas
        // the values copied from the hero come out the same.
        m.exp = Truncate(a * static_cast<float>(m.exp));
        a -= 0.015f;
        b += 0.027f;
    }
    return true;
}

bool PowerfulScript::GODMode_MonsterData(std::string* error) {
    HeroDatabase* h = nullptr;
    MonsterDatabase* db = nullptr;
    if (!Tables(true, &h, &db, error)) return false;
    HeroData_Old* hero = h->GetHero(kHeroId);
    Log::Info("Enable God Mode");
    // Built aside and moved in at the end, replacing the old records. Fields not set below,
    // treasureId among them, keep the defaults of a new record.
    std::vector<std::unique_ptr<MonsterData_Old>> rebuilt;
    for (int i = 1; i <= 42; ++i) {
        auto m = std::make_unique<MonsterData_Old>();
        m->level = i;
        m->id = i;
        // Monster 5 takes the hero at level 8, monster 6 at level 19 (6 * 3.2 = 19.2, cut) and
        // monster 7 at level 11.
        hero->level = Truncate(static_cast<float>(i) * (i % 6 == 0 ? 3.2f : 1.6f));
        CopyScaled(*m, *hero, 1.0f);
        m->attackRating = hero->AttackRating();
        m->evasion = hero->Evasion();
        m->exp = hero->Hp() / 100;
        m->gold = hero->Hp() / 150;
        rebuilt.push_back(std::move(m));
    }
    db->monsters = std::move(rebuilt);
    return true;
}

bool PowerfulScript::GodMode_ExpData(std::string* error) {
    HeroDatabase* h = nullptr;
    MonsterDatabase* db = nullptr;
    if (!Tables(false, &h, &db, error)) return false;
    const auto& list = db->monsters;
    if (list.empty()) return Refuse("GodMode_ExpData needs at least one monster, the list is empty", error);
    std::vector<int> table{0};
    int a = 1, b = 3, c = 0;
    size_t p = 0;
    for (int level = 1; level <= 59; ++level) {
        const int hp = list[p]->hp;
        // Stops at the last monster, so a shorter list repeats it: with 42 monsters, levels 42 to
        // 59 all read position 41.
        if (p < list.size() - 1) ++p;
        int v = b * (hp / 10);
        if ((p + 1) % 6 == 0) v /= 2;
        table.push_back(v);
        // Each draw of 1 makes b grow faster from here on, which is why two runs can differ unless
        // the generator is seeded.
        if (Random::Range(0, 4) == 1) ++a;
        // Adds the factor used for this level, before b grows. The log line counts 20 s for each,
        // so a total of 1800 reads as 10 hours.
        c += b;
        b += a;
    }
    h->levelDatabase.levelExp = std::move(table);
    Log::Info("total loop times : " + std::to_string(c) + " - estimate : " + std::to_string(c * 20 / 3600) + " hours");
    return true;
}
