// A seed gives the same fight simulated and timed wherever the two runs follow the same
// rules: the game's own loadouts (both hero classes with their skills, shipped
// monsters), with no regeneration and a limit no fight reaches, so that neither of the
// runs' designed differences can apply. Hit points are compared tick for tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CombatFixture.h"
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

namespace {

// A hero loadout: class id and the skill code ids of autocast, left, right, trigger.
struct Loadout {
    int classId;
    std::array<const char*, 4> skills;
};

// Every shipped action and trigger skill of both classes appears in one of these.
const Loadout kWarriorBash{1, {"SK_WAR_STRIKE", "SK_WAR_BASH", "SK_WAR_WARCRY", "SK_WAR_ADDITIONAL_SLASH"}};
const Loadout kWarriorBreak{1, {"SK_WAR_DOUBLE_SWING", "SK_WAR_ARMOR_BREAK", "SK_WAR_BATTLE_SHOUT", "SK_WAR_RAGE_TRIGGER"}};
const Loadout kWarriorHoly{1, {"SK_WAR_RAGE", "SK_WAR_BATTLE_CRY", "SK_WAR_HEALING", "SK_WAR_GREAT_AVATAR"}};
const Loadout kWarriorSmite{1, {"SK_WAR_STRIKE", "SK_WAR_SMITE", "SK_WAR_BASH", "SK_WAR_GREAT_AVATAR"}};
const Loadout kWarriorFaith{1, {"SK_WAR_DOUBLE_SWING", "SK_WAR_FAITH", "SK_WAR_BASH", "SK_WAR_RAGE_TRIGGER"}};
const Loadout kRangerCritical{2, {"SK_RAN_SHOT", "SK_RAN_CRITICAL_HIT", "SK_RAN_FOCUS", "SK_RAN_CRITICAL_SWIPE"}};
const Loadout kRangerDagger{2, {"SK_RAN_PHYSICAL_ATTACK", "SK_RAN_SMOKE", "SK_RAN_DEADLY_DAGGER", "SK_RAN_SHARP_BLADE"}};
const Loadout kRangerRain{2, {"SK_RAN_SLASH", "SK_RAN_ACCELERATE", "SK_RAN_SHURIKEN_RAIN", "SK_RAN_NATURE_HEAL"}};
const Loadout kRangerTap{2, {"SK_RAN_SHOT", "SK_RAN_DOUBLE_HIT", "SK_RAN_LIFE_TAP", "SK_RAN_SHARP_BLADE"}};

// One side of a match: a hero loadout or a shipped monster.
struct Side {
    const Loadout* hero = nullptr;
    const char* monster = nullptr;
};

struct Match {
    const char* name;
    Side left, right;
};

struct FightRun {
    int result = 0;  // 1 right dead, 2 otherwise; 3 both dead (the runs' tie rules differ)
    std::vector<std::array<int, 2>> hp;  // both sides' hit points after each tick
    std::map<std::string, int> atk, def;
};

class CombatAgreementTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Resources::SetRoot(GAME_DATA_DIR);
        std::string error;
        ASSERT_TRUE(GameDataTables::Load(&error)) << error;
        Log::SetEchoInfo(false);
        manager->popupCombat = &view;  // the timed run drives a view, as in the game
        manager->SetParticipants(left, right);
        manager->onTicksRun = [this](int first, int last) {
            for (int t = first; t <= last; ++t) trace_.push_back({left->data_Current.hp, right->data_Current.hp});
        };
    }

    void BuildHero(CombatParticipant& p, const Loadout& loadout, int level) {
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
    void BuildMonster(CombatParticipant& p, const char* code) {
        const MonsterData* data = Datas::GetDict<MonsterDataDictionary>()->Get(std::string(code));
        ASSERT_NE(data, nullptr) << code;
        MonsterCombatInfoBuilder b;
        b.SetData(*data);
        b.BindDataToCombatParticipant(p);
    }
    void Build(CombatParticipant& p, const Side& side) {
        if (side.hero)
            BuildHero(p, *side.hero, 22);
        else
            BuildMonster(p, side.monster);
        // No regeneration: the timed run's regeneration steps change nothing then.
        p.data_Original.hpRecoveryPoint = 0;
    }

    int Outcome(int simResult) const {
        if (left->IsDead() && right->IsDead()) return 3;
        return simResult;
    }
    FightRun Simulate(int seed) {
        trace_.clear();
        FightRun r;
        r.result = Outcome(manager->SimulateCombat(seed, kLimit));
        r.hp = trace_;
        r.atk = manager->AtkEvents();
        r.def = manager->DefEvents();
        return r;
    }
    FightRun Timed(int seed) {
        trace_.clear();
        std::optional<bool> won;
        manager->SetCombatCallback([&](bool w) { won = w; });
        manager->LoadCombat(seed, 64, kLimit);
        for (int i = 0; i < 400000 && manager->IsCombatRunning(); ++i) Engine::Step(1.0f / 32.0f);
        FightRun r;
        r.result = won ? Outcome(*won ? CombatManager::ATTACKER_WIN : CombatManager::DEFENDER_WIN) : 0;
        r.hp = trace_;
        r.atk = manager->AtkEvents();
        r.def = manager->DefEvents();
        return r;
    }

    static constexpr float kLimit = 3600;  // an hour: every fight here ends by a death
    std::vector<std::array<int, 2>> trace_;
};

// The first tick at which the two traces differ, or -1.
int FirstDifference(const FightRun& a, const FightRun& b) {
    const size_t n = std::min(a.hp.size(), b.hp.size());
    for (size_t i = 0; i < n; ++i)
        if (a.hp[i] != b.hp[i]) return static_cast<int>(i) + 1;
    return a.hp.size() == b.hp.size() ? -1 : static_cast<int>(n) + 1;
}

}  // namespace

TEST_F(CombatAgreementTest, ShippedLoadoutsFightTheSameFightSimulatedAndTimed) {
    const Match matches[] = {
        {"warrior mirror with bash", {&kWarriorBash, nullptr}, {&kWarriorBash, nullptr}},
        {"warrior smite against warrior faith", {&kWarriorSmite, nullptr}, {&kWarriorFaith, nullptr}},
        {"warrior bash against ranger critical", {&kWarriorBash, nullptr}, {&kRangerCritical, nullptr}},
        {"warrior break against ranger dagger", {&kWarriorBreak, nullptr}, {&kRangerDagger, nullptr}},
        {"ranger rain against warrior holy", {&kRangerRain, nullptr}, {&kWarriorHoly, nullptr}},
        {"ranger tap against warrior smite", {&kRangerTap, nullptr}, {&kWarriorSmite, nullptr}},
        {"warrior bash against a goblin chief", {&kWarriorBash, nullptr}, {nullptr, "MON_GOBLIN_CHIEF"}},
        {"warrior holy against a bog lurker", {&kWarriorHoly, nullptr}, {nullptr, "MON_BOG_LURKER"}},
        {"warrior faith against a swamp hag", {&kWarriorFaith, nullptr}, {nullptr, "MON_SWAMP_HAG"}},
        {"ranger critical against a lizard shaman", {&kRangerCritical, nullptr}, {nullptr, "MON_LIZARD_SHAMAN"}},
        {"ranger dagger against a lizardman", {&kRangerDagger, nullptr}, {nullptr, "MON_LIZARDMAN"}},
        {"ranger rain against a marsh toad", {&kRangerRain, nullptr}, {nullptr, "MON_MARSH_TOAD"}},
    };
    constexpr int kSeedsPerMatch = 50;
    int fights = 0, stunnedTurns = 0;
    for (size_t m = 0; m < std::size(matches); ++m) {
        const Match& match = matches[m];
        SCOPED_TRACE(match.name);
        Build(*left, match.left);
        Build(*right, match.right);
        if (HasFailure()) return;
        for (int i = 0; i < kSeedsPerMatch; ++i) {
            const int seed = static_cast<int>(m) * 7919 + i * 104729 - 1000000 * (i % 3);
            FightRun sim = Simulate(seed);
            ASSERT_NE(sim.result, 0);
            ASSERT_LE(static_cast<int>(sim.hp.size()), manager->combatTimeLimit) << "seed " << seed << ": no death";
            for (const auto* events : {&sim.atk, &sim.def})
                if (auto it = events->find("count_effect_cast_EF_STUN"); it != events->end()) stunnedTurns += it->second;
            FightRun timed = Timed(seed);
            ASSERT_NE(timed.result, 0) << "seed " << seed << ": the timed fight did not end";
            EXPECT_EQ(FirstDifference(sim, timed), -1)
                << "seed " << seed << ": " << sim.hp.size() << " ticks simulated, " << timed.hp.size() << " timed";
            EXPECT_EQ(sim.result, timed.result) << "seed " << seed;
            EXPECT_EQ(sim.atk, timed.atk) << "seed " << seed;
            EXPECT_EQ(sim.def, timed.def) << "seed " << seed;
            ++fights;
            if (HasFailure()) return;  // one story is enough to read
        }
    }
    EXPECT_EQ(fights, static_cast<int>(std::size(matches)) * kSeedsPerMatch);
    EXPECT_GT(stunnedTurns, 100) << "the matches should stun often";
}
