/*
 * Prepares matches from the shipped data and runs them, handing each run back as a FightRun. SetUp
 * loads the tables and hooks a watcher into the manager that writes both sides' hit points to
 * trace_. Simulate and Timed empty trace_, run the fight to its end and copy the trace, ticks and
 * event counters out, so one test can run several fights in a row. Both participants have to be
 * built before a run.
 */
#include "ShippedFightFixture.h"

#include <optional>

#include "combat/builders/HeroCombatInfoBuilder.h"
#include "combat/builders/MonsterCombatInfoBuilder.h"
#include "core/data/Datas.h"
#include "model/data/GameDataTables.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/HeroStatsSkill.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

void ShippedFightTest::SetUp() {
    CombatTest::SetUp();
    Resources::SetRoot(GAME_DATA_DIR);
    std::string error;
    ASSERT_TRUE(GameDataTables::Load(&error)) << error;
    Log::SetEchoInfo(false);
    manager->popupCombat = &view;  // the timed run drives a view, as in the game
    manager->SetParticipants(left, right);
    // Ticks are reported as an inclusive range. A report of ticks 5 to 7 adds three entries, which
    // keeps the trace as long as the tick count, but the three are equal because hit points are
    // read when the report arrives.
    manager->onTicksRun = [this](int first, int last) {
        for (int t = first; t <= last; ++t) trace_.push_back({left->data_Current.hp, right->data_Current.hp});
    };
}

// A failed ASSERT leaves only this helper and the caller runs on, so a test has to check
// HasFatalFailure before it fights.
void ShippedFightTest::BuildHero(CombatParticipant& p, const Loadout& loadout, int level) {
    const HeroData* cls = Datas::GetDict<HeroDataDictionary>()->Get(loadout.classId);
    ASSERT_NE(cls, nullptr);
    const auto* catalogue = Datas::GetDict<SkillDataDictionary>();
    HeroStatsSkill skills;
    int ids[4] = {};
    for (int i = 0; i < 4; ++i) {
        const SkillData* s = catalogue->GetSkill(std::string(loadout.skills[static_cast<size_t>(i)]));
        ASSERT_NE(s, nullptr) << loadout.skills[static_cast<size_t>(i)];
        ids[i] = s->Id();
        skills.DistributedSkills().push_back({ids[i], 4 + i});
    }
    skills.SetSkill_autoCast(ids[0]);
    skills.SetSkill_activeLeft(ids[1]);
    skills.SetSkill_activeRight(ids[2]);
    skills.SetSkill_trigger(ids[3]);
    HeroStatsAttribute attributes;
    attributes.SetDistributedStrength(level);
    attributes.SetDistributedVitality(level);
    // Integer division: level 30 gives 15 points, and so does level 31.
    attributes.SetDistributedAgility(level / 2);
    HeroCombatInfoBuilder b;
    b.SetHeroLevel(level);
    b.SetHeroData(cls);
    b.SetHeroInventory(HeroInventory{});
    b.SetHeroSkills(skills);
    b.SetHeroAttributes(attributes);
    b.FinalSetup();
    b.BindDataToCombatParticipant(p);
    ASSERT_TRUE(p.skill_AutoCast.HasSkill() && p.skill_Active_Left.HasSkill() && p.skill_Active_Right.HasSkill() &&
                p.skill_Trigger.HasSkill())
        << "every slot of the loadout is filled";
}

void ShippedFightTest::BuildMonster(CombatParticipant& p, const char* code) {
    const MonsterData* data = Datas::GetDict<MonsterDataDictionary>()->Get(std::string(code));
    ASSERT_NE(data, nullptr) << code;
    MonsterCombatInfoBuilder b;
    b.SetData(*data);
    b.BindDataToCombatParticipant(p);
}

void ShippedFightTest::Build(CombatParticipant& p, const FightSide& side, int heroLevel) {
    if (side.hero)
        BuildHero(p, *side.hero, heroLevel);
    else
        BuildMonster(p, side.monster);
}

int ShippedFightTest::Outcome(int result) const {
    if (left->IsDead() && right->IsDead()) return 3;
    return result;
}

FightRun ShippedFightTest::Simulate(int seed, float limit) {
    trace_.clear();
    FightRun r;
    // The fight has ended by the time Outcome looks at who is dead.
    r.result = Outcome(manager->SimulateCombat(seed, limit));
    r.ticks = manager->GetCombatTimeTick();
    r.attacks = manager->waitAttack;
    r.hp = trace_;
    r.atk = manager->AtkEvents();
    r.def = manager->DefEvents();
    return r;
}

FightRun ShippedFightTest::Timed(int seed, float limit) {
    trace_.clear();
    // Stays empty until the callback reports a winner, which tells an unfinished fight (result 0)
    // from a lost one.
    std::optional<bool> won;
    manager->SetCombatCallback([&](bool w) { won = w; });
    manager->LoadCombat(seed, 64, limit);
    // The frame cap, 400000 / 32 = 12500 s of stepped time, keeps a fight that does not end from
    // hanging the test.
    for (int i = 0; i < 400000 && manager->IsCombatRunning(); ++i) Engine::Step(1.0f / 32.0f);
    FightRun r;
    r.result = won ? Outcome(*won ? CombatManager::ATTACKER_WIN : CombatManager::DEFENDER_WIN) : 0;
    r.ticks = manager->GetCombatTimeTick();
    r.hp = trace_;
    r.atk = manager->AtkEvents();
    r.def = manager->DefEvents();
    return r;
}
