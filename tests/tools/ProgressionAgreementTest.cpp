// The progression report and the game agree: a hero taken along the report's path is
// put into the real game (its record and its worn gear), then fights the same monster
// through the game's own screens, headless and seeded (the adventure's fight popup, a
// series of one fight at a time; the classic duel's popup), as often as the report
// fights it. The win rates must agree within what chance and the timed fight's own
// rules explain (it regenerates every 5 s and counts a fight that runs out as won).
// KESTRIVON_AGREEMENT_FIGHTS sets the fights a case (default 100; 24 in the sanitizer
// build, whose screens step ten times slower, the bound widening to match), and
// KESTRIVON_AGREEMENT_DATA another data folder to run the game and the report on (to
// compare data before and after a change).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "../screens/hub/HubFixture.h"
#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "legacy/combat/PopupCombat_Old.h"
#include "legacy/model/LegacyDataTables.h"
#include "legacy/screens/PopupCombatResult.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "platform/random/Random.h"
#include "platform/testing/TestDriver.h"
#include "scenes/legacy/LegacyScreens.h"
#include "screens/adventure/PopupFighting.h"
#include "screens/adventure/PopupSelectEnemy.h"
#include "screens/hub/HubRecords.h"
#include "tools/balancing/GE_FightBatchJob.h"
#include "tools/progression/ProgressionCases.h"
#include "tools/progression/ProgressionPath.h"

namespace {

struct AgreementCase {
    ProgressionGeneration generation;
    const char* classEntry;  // the class choice's cell
    const char* heroClass;
    const char* map;
    int monster;  // its place in the map's list
};

void PrintTo(const AgreementCase& c, std::ostream* out) {
    *out << ProgressionGenerationName(c.generation) << " " << c.heroClass << " " << c.map << " monster " << c.monster;
}

struct Measured {
    int wins = 0, fights = 0;
    double median = 0;
    double Rate() const { return fights ? static_cast<double>(wins) / fights : 0; }
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int FightsACase() {
    const char* env = std::getenv("KESTRIVON_AGREEMENT_FIGHTS");
    const int n = env ? std::atoi(env) : 0;
#if defined(__SANITIZE_ADDRESS__)
    return n > 0 ? n : 24;
#else
    return n > 0 ? n : 100;
#endif
}

class ProgressionAgreement : public hubtest::HubGame, public ::testing::WithParamInterface<AgreementCase> {
protected:
    std::string DataRoot() const override {
        const char* other = std::getenv("KESTRIVON_AGREEMENT_DATA");
        return other && *other ? other : GAME_DATA_DIR;
    }

    // Frames of a quarter second: the adventure's fight runs its ticks by frame time and
    // the duel's outcome does not depend on the frame; the duel's time on screen is
    // compared with the report's duel timed in the same frames (the game's own frames
    // give the same fights, only slower to step through).
    static constexpr float kStep = 0.25f;
    static constexpr const char* kFighting = "UI/Popups/PopupFighting";
    static constexpr const char* kDuelResult = "UI/Popups/PopupCombatResult";

    // The hero of the stop, as the player's own: record, skills and worn gear.
    void Become(const ProgressionHero& hero) {
        HeroStats* stats = HubRecords::Stats();
        HeroInventory scratch;
        hero.ApplyTo(*stats, scratch, false);
        stats->SetExpAbsolutely(0);
        for (const auto& piece : hero.gear) {
            auto copy = std::make_unique<Equipment>(*piece);
            copy->SetId(0);
            Equipment* worn = copy.get();
            ASSERT_TRUE(HubRecords::Inventory()->AddItem(copy));
            ASSERT_TRUE(HubRecords::Worn()->ReplaceEquippedItem(worn));
        }
    }

    // One fight through the adventure's screens; its fight time in seconds.
    bool AdventureFight(const MonsterData& monster, double* seconds) {
        PopupSelectEnemy* select = UISystem::GetPopup<PopupSelectEnemy>();
        EXPECT_NE(select, nullptr);
        if (!select) return false;
        select->currentAttackCount = 1;
        select->AttackMonster(&monster);
        for (int i = 0; i < 100000; ++i) {
            if (TestDriver::IsShown(std::string(kFighting) + "/Victory") ||
                TestDriver::IsShown(std::string(kFighting) + "/Defeat"))
                break;
            TestDriver::Frame(kStep);
        }
        const bool won = TestDriver::IsShown(std::string(kFighting) + "/Victory");
        EXPECT_TRUE(won || TestDriver::IsShown(std::string(kFighting) + "/Defeat")) << "the fight did not end";
        *seconds = CombatManager::Instance()->GetCombatTimeTick() * static_cast<double>(CombatManager::TICK_DELTA);
        UISystem::ClosePopup<PopupFighting>();
        TestDriver::Frame();
        return won;
    }

    // One duel through the classic duel's popup; its time on screen.
    bool Duel(const MonsterData& monster, double* seconds) {
        PopupCombat_Old* duel = UISystem::GetPopup<PopupCombat_Old>();
        EXPECT_NE(duel, nullptr);
        if (!duel) return false;
        duel->ClearCombatStack();
        duel->AddUnitToStack(monster.Id(), 1, 1);
        UISystem::ShowPopup<PopupCombat_Old>();
        EXPECT_TRUE(duel->BeginBattle());
        int frames = 0;
        for (; frames < 100000 && !TestDriver::IsShown(kDuelResult); ++frames) TestDriver::Frame(kStep);
        const bool won = TestDriver::IsShown(std::string(kDuelResult) + "/Win");
        *seconds = frames * static_cast<double>(kStep);
        if (PopupCombatResult* result = UISystem::GetPopup<PopupCombatResult>()) result->CloseAll();
        TestDriver::Frame();
        return won;
    }
};

TEST_P(ProgressionAgreement, TheGamesScreensWinAsOftenAsTheReport) {
    const AgreementCase& c = GetParam();
    ReachHubWithClass(c.classEntry);
    std::string error;
    ASSERT_TRUE(LegacyDataTables::Load(&error)) << error;
    HeroData* heroClass = Datas::GetDict<HeroDataDictionary>()->Get(c.heroClass);
    ASSERT_NE(heroClass, nullptr);
    HubRecords::Stats()->SetHeroData(heroClass);
    Random::Seed(90210);
    const ProgressionPathResult path = ProgressionPath::Walk(c.generation, *heroClass);
    const ProgressionStop* stop = nullptr;
    for (const ProgressionStop& s : path.stops)
        if (s.code == c.map) stop = &s;
    ASSERT_NE(stop, nullptr) << c.map;
    ASSERT_LT(static_cast<size_t>(c.monster), stop->monsters.size());
    MonsterData* monster = Datas::GetDict<MonsterDataDictionary>()->Get(stop->monsters[c.monster]->Id());
    // What a win pays is left out, so a hundred wins neither level the hero nor fill its bag.
    monster->normalTreasures.clear();
    const int fights = FightsACase();

    // The report's fights of this hero and monster.
    Measured report;
    {
        std::unique_ptr<GE_FightCase> fightCase;
        if (c.generation == ProgressionGeneration::Current) {
            fightCase = std::make_unique<ProgressionAdventureCase>(stop->hero, true, *monster, fights);
        } else {
            DuelPace pace = LegacyDuelPace();
            pace.frame = kStep;
            fightCase = std::make_unique<ProgressionDuelCase>(stop->hero, true, *monster, fights, pace);
        }
        Random::Seed(7);
        GE_FightBatchJob job({fightCase.get()}, 2);
        const GE_FightBatchResult r = job.Wait();
        report.wins = r.Wins();
        report.fights = r.fights;
        report.median = r.MedianSeconds();
    }

    // The same fights through the game's screens.
    Become(stop->hero);
    ASSERT_FALSE(HasFatalFailure());
    if (c.generation == ProgressionGeneration::Current) {
        // The fight the screens build is the report's fight.
        HeroCombatInfoBuilder builder;
        builder.SetFromHero(*HubRecords::Stats(), *HubRecords::Worn());
        CombatParticipant built, expected;
        builder.BindDataToCombatParticipant(built);
        ProgressionAdventureCase reportCase(stop->hero, true, *monster, 1);
        EXPECT_EQ(built.data_Original.hp, reportCase.left->data_Original.hp);
        EXPECT_EQ(built.data_Original.maxPhysicalDamage, reportCase.left->data_Original.maxPhysicalDamage);
        EXPECT_EQ(built.data_Original.attackSpeed, reportCase.left->data_Original.attackSpeed);
    }
    Measured game;
    std::vector<double> seconds;
    for (int i = 0; i < fights; ++i) {
        HubRecords::Stats()->SetHeroLevel(stop->hero.level);
        HubRecords::Stats()->SetExpAbsolutely(0);
        Random::Seed(static_cast<uint64_t>(1000 + i));
        double s = 0;
        const bool won =
            c.generation == ProgressionGeneration::Current ? AdventureFight(*monster, &s) : Duel(*monster, &s);
        ASSERT_FALSE(HasFailure());
        game.wins += won;
        game.fights += 1;
        seconds.push_back(s);
    }
    game.median = Median(seconds);

    std::printf("%s %s %s, level %d, %s: report %d/%d won (median %.1f s), game %d/%d won (median %.1f s)\n",
                ProgressionGenerationName(c.generation), c.heroClass, c.map, stop->hero.level,
                monster->CodeId().c_str(), report.wins, report.fights, report.median, game.wins, game.fights,
                game.median);
    // Four standard errors of the difference, and for the timed fight what its
    // regeneration and its time-out rule may add.
    const double p = (report.Rate() + game.Rate()) / 2;
    const double sigma = std::sqrt(std::max(p * (1 - p), 0.01) * 2.0 / fights);
    const double timed = c.generation == ProgressionGeneration::Current ? 0.05 : 0.0;
    EXPECT_NEAR(game.Rate(), report.Rate(), 4 * sigma + timed);
    EXPECT_NEAR(game.median, report.median, 0.25 * report.median + 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressionAgreement,
    ::testing::Values(AgreementCase{ProgressionGeneration::Current, "Class1", "warrior", "MAP_SWAMP", 2},
                      AgreementCase{ProgressionGeneration::Current, "Class2", "ranger", "MAP_DESERT", 5},
                      AgreementCase{ProgressionGeneration::Current, "Class2", "ranger", "MAP_MEADOW", 3},
                      AgreementCase{ProgressionGeneration::Classic, "Class1", "warrior", "MAP_GRAVEYARD", 3},
                      AgreementCase{ProgressionGeneration::Classic, "Class2", "ranger", "MAP_VOLCANO", 4}),
    [](const ::testing::TestParamInfo<AgreementCase>& info) {
        return std::string(ProgressionGenerationName(info.param.generation)) + "_" + info.param.heroClass + "_" +
               info.param.map;
    });

}  // namespace
