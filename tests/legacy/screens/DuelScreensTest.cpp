// The first-generation duel played through its screens as a player would: adventure
// series won and lost, an instance row, the back key during a duel, a replayed server
// fight, and the turn cap.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "../../screens/hub/HubFixture.h"
#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "legacy/combat/DuelSimulation.h"
#include "legacy/combat/PopupCombat_Old.h"
#include "legacy/model/MapDatabase.h"
#include "legacy/screens/PanelAdventure_Old.h"
#include "legacy/screens/PanelMain_Old.h"
#include "legacy/screens/PopupCombatResult.h"
#include "legacy/screens/UITabInstanceNormal.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/hero/HeroProgress.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/random/Random.h"
#include "platform/scene/Object.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "scenes/legacy/LegacyScreens.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/tutorial/PopupTutorial.h"

namespace {

// Scene paths of the four screens. The tests append child names to them, such as
// "/Buttons/Continue", so renaming an object in the scene breaks the lookups here.
constexpr const char* kDuel = "UI/Popups/PopupCombat_Old";
constexpr const char* kResult = "UI/Popups/PopupCombatResult";
constexpr const char* kMain = "UI/Panels/PanelMain_Old";
constexpr const char* kAdventure = "UI/Panels/PanelAdventure_Old";

// Each test starts on the classic hub with a fixed random seed and the first tutorial page done.
// The helpers change monster rows, click the way into a series and run frames until the result can
// be clicked.
class DuelScreens : public hubtest::HubGame {
protected:
    void SetUp() override {
        hubtest::HubGame::SetUp();
        Random::Seed(2024);
        ReachHubWithClass();
        // Tests open the first-generation hub directly; nothing in the current hub does.
        ASSERT_NE(UISystem::OpenPanel<PanelMain_Old>(), nullptr);
        // Gives the opened panel a frame before the tutorial pages are looked for.
        TestDriver::Frame();
        // Past the hub's first tutorial page, as a player tapping through it.
        for (int id = 1; id <= 8; ++id)
            if (TestDriver::IsShown("UI/Popups/PopupTutorial/Tutorial" + std::to_string(id)))
                UISystem::GetPopup<PopupTutorial>()->CompleteTutorial(id);
        TestDriver::Frame();
    }

    // Returns the dictionary's own row, not a copy. A change made through it is what the duel
    // loads later, which is how the tests set up weak and strong monsters.
    static MonsterData* Monster(const std::string& code) { return Datas::GetDict<MonsterDataDictionary>()->Get(code); }
    static HeroProgress* Progress() { return HubRecords::User()->Progress(); }
    // Gives the popup whether or not it is on screen: tests fill its stack before showing it and
    // read its state after closing it.
    static PopupCombat_Old* Duel() { return UISystem::GetPopup<PopupCombat_Old>(); }

    // A monster that falls to the first hit and cannot hurt the hero.
    static void Weaken(MonsterData* m) {
        m->baseHp = 1;
        m->baseVitality = 0;
        m->baseMinPhysicalDamage = m->baseMaxPhysicalDamage = 0;
        m->baseStrength = 0;
        m->baseEvasion = 0;
        m->baseAgility = 0;
        // A reflected hit would hurt the hero as well, so zero damage of the monster's own is not
        // enough.
        m->baseDamageMeleeReflectPoint = 0;
    }
    // A monster that kills the hero with any hit and never misses often.
    static void Empower(MonsterData* m) {
        m->baseMinPhysicalDamage = m->baseMaxPhysicalDamage = 1000000;
        m->baseAttackRating = 100000;
        m->baseAttackSpeed = 100000;
        // Enough health to outlast the hero, so the fight cannot end in a win before the monster
        // strikes.
        m->baseHp = 1000000;
    }

    // Hub -> Adventure -> first map -> `count` fights -> first monster.
    void StartSeries(int count) {
        // An ASSERT in a helper returns from the helper only, and the test goes on. Callers that
        // depend on the duel being open therefore check or wait for it themselves.
        ASSERT_TRUE(TestDriver::Click(std::string(kMain) + "/Buttons/Adventure")) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::Click("Green Meadow")) << TestDriver::LastError();
        // The counter starts at 1, so a series of 3 takes two clicks and then reads "3/5".
        for (int i = 1; i < count; ++i)
            ASSERT_TRUE(TestDriver::Click(std::string(kAdventure) + "/Monsters/Times/Increase"));
        ASSERT_EQ(TestDriver::TextOf(std::string(kAdventure) + "/Monsters/Times/Count"), std::to_string(count) + "/5");
        ASSERT_TRUE(TestDriver::Click(Monster("MON_GIANT_RAT")->Name())) << TestDriver::LastError();
    }

    int WinsAtLevelOne(const std::string& heroClass, int firstSeed, int seeds);

    // Frames until the result popup has settled (its buttons shown).
    bool RunToResult(float seconds = 600, float step = 0.1f) {
        // The buttons appear later than the popup itself, and a click needs them. The limit is
        // game time: 600 seconds in steps of 0.1 are about 6,000 frames, after which false tells
        // the caller that the duel hangs.
        for (float t = 0; t < seconds; t += step) {
            if (TestDriver::IsShown(std::string(kResult) + "/Buttons")) return true;
            TestDriver::Frame(step);
        }
        return false;
    }
};

TEST_F(DuelScreens, StackedSeriesWonPaysSavesAndReturnsToTheClassicScreens) {
    Progress()->SetMonsterUnlockedLevel(10);  // the rat (level 1) is passed: it can be stacked
    MonsterData* rat = Monster("MON_GIANT_RAT");
    Weaken(rat);
    // Distinct amounts per fight make the totals easy to check: three wins at 40 gold must show
    // and pay 120.
    rat->exp = 150;
    rat->gold = 40;
    rat->gem = 1;
    // Without a treasure list no item drop can mix with the fixed reward.
    rat->normalTreasures.clear();
    const int64_t gold = HubRecords::Wallet()->Gold();
    const int soul = HubRecords::Wallet()->Soul();
    const int64_t exp = HubRecords::Stats()->Exp();

    StartSeries(3);
    ASSERT_TRUE(TestDriver::IsShown(kDuel));
    // A stacked series runs faster than a single fight, which the frontier test below finds at
    // 1.0.
    EXPECT_FLOAT_EQ(Duel()->combatSpeed, 1.14f);
    EXPECT_EQ(Duel()->maxCount, 3);
    EXPECT_EQ(TestDriver::TextOf(std::string(kDuel) + "/Info/Top/Raid"), "1/3");
    EXPECT_FALSE(TestDriver::IsShown(kAdventure));  // the panel under the duel is hidden
    // The label "2/3" is visible only while the second fight runs, so it has to be watched frame
    // by frame; after the result it is too late to ask.
    bool sawSecond = false;
    for (int i = 0; i < 2000 && !TestDriver::IsShown(kResult); ++i) {
        sawSecond = sawSecond || TestDriver::TextOf(std::string(kDuel) + "/Info/Top/Raid") == "2/3";
        TestDriver::Frame(0.1f);
    }
    EXPECT_TRUE(sawSecond);
    // The loop above stops when the popup appears; this waits further until its buttons are there.
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(TestDriver::TextOf(std::string(kResult) + "/Header"), "Obtain reward");
    EXPECT_TRUE(TestDriver::IsShown(std::string(kResult) + "/Win"));
    EXPECT_EQ(TestDriver::TextOf(std::string(kResult) + "/Win/Gold"), "120");
    EXPECT_EQ(TestDriver::TextOf(std::string(kResult) + "/Win/Gem"), "3");
    EXPECT_EQ(TestDriver::TextOf(std::string(kResult) + "/Win/Soul"), "3");
    EXPECT_EQ(HubRecords::Wallet()->Gold(), gold + 120);
    EXPECT_EQ(HubRecords::Wallet()->Soul(), soul + 3);
    EXPECT_GT(HubRecords::Stats()->Exp() + HubRecords::Stats()->HeroLevel(), exp + 1);
    // Paid and saved at once.
    const std::string wallet = HubRecords::User()->Text(UserManager::KEY_USER);
    // Of the user record only the part before the first semicolon is compared with the live text,
    // while the hero record on the next check is compared whole.
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_USER).substr(0, wallet.find(';')),
              wallet.substr(0, wallet.find(';')));
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_HERO), HubRecords::User()->Text(UserManager::KEY_HERO));
    // Beating a level 1 monster alone would give 2, so an unlock level of 10 must not be
    // overwritten by a win over an easier monster.
    EXPECT_EQ(Progress()->MonsterUnlockedLevel(), 10);  // only ever rises

    ASSERT_TRUE(TestDriver::Click(std::string(kResult) + "/Buttons/MainMenu")) << TestDriver::LastError();
    TestDriver::Frame();
    EXPECT_FALSE(TestDriver::IsShown(kResult));
    EXPECT_FALSE(TestDriver::IsShown(kDuel));
    EXPECT_TRUE(TestDriver::IsShown(kMain));
    // Checks that no input block from the duel is left behind, since the hub would then ignore
    // every tap.
    EXPECT_TRUE(EventSystem::IsEnabled());
}

TEST_F(DuelScreens, LostSeriesDropsTheRewardAndContinueShowsTheTabAgain) {
    Progress()->SetMonsterUnlockedLevel(10);
    MonsterData* rat = Monster("MON_GIANT_RAT");
    const int64_t gold = HubRecords::Wallet()->Gold();
    // The first fight is won, the second lost: the first fight's gold is dropped.
    Weaken(rat);
    StartSeries(2);
    // Stops at the first frame of the second fight, when the first reward has been collected but
    // not paid.
    for (int i = 0; i < 4000 && Duel()->currentIndex == 0; ++i) TestDriver::Frame(0.1f);
    ASSERT_EQ(Duel()->currentIndex, 1);
    EXPECT_GT(Duel()->reward->goldAdd, 0);
    // The row is strengthened only between the fights, as a strong rat from the start would win
    // the first one. The running fight has already loaded its numbers, hence the reload that
    // follows.
    Empower(rat);
    Duel()->LoadCombat(*rat, 1);  // the second fight reloads on the stronger rat
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(TestDriver::TextOf(std::string(kResult) + "/Header"), "Try again");
    EXPECT_TRUE(TestDriver::IsShown(std::string(kResult) + "/Lose"));
    EXPECT_FALSE(TestDriver::IsShown(std::string(kResult) + "/Win"));
    EXPECT_EQ(Duel()->reward->goldAdd, 0);
    // The wallet is compared with the amount from before the series: the first fight's gold was
    // only held in the duel's reward and never reached the wallet.
    EXPECT_EQ(HubRecords::Wallet()->Gold(), gold);
    ASSERT_TRUE(TestDriver::Click(std::string(kResult) + "/Buttons/Continue")) << TestDriver::LastError();
    TestDriver::Frame();
    EXPECT_FALSE(TestDriver::IsShown(kDuel));
    // Continue leads back to the monster list of the adventure panel, where MainMenu in the test
    // before leads to the hub.
    EXPECT_TRUE(TestDriver::IsShown(std::string(kAdventure) + "/Monsters"));
}

TEST_F(DuelScreens, FrontierMonsterIsFoughtOnceAndTheBackKeyCannotLeaveTheDuel) {
    Progress()->SetMonsterUnlockedLevel(1);  // the rat is the frontier
    Weaken(Monster("MON_GIANT_RAT"));
    StartSeries(4);
    // Four fights were asked for on the counter, but a monster that has not been beaten yet is put
    // on the stack once.
    EXPECT_EQ(Duel()->maxCount, 1);
    EXPECT_FLOAT_EQ(Duel()->combatSpeed, 1.0f);
    ASSERT_TRUE(TestDriver::IsShown(kDuel));
    TestDriver::Back();
    // The key press needs a frame to take effect; checking at once would pass even if the duel
    // were about to close.
    TestDriver::Frame();
    EXPECT_TRUE(TestDriver::IsShown(kDuel));
    ASSERT_TRUE(RunToResult());
    TestDriver::Back();
    TestDriver::Frame();
    EXPECT_TRUE(TestDriver::IsShown(kResult));  // nor the result popup
    // The win moves the frontier to the level after the beaten monster, from 1 to 2 for the rat.
    EXPECT_EQ(Progress()->MonsterUnlockedLevel(), Monster("MON_GIANT_RAT")->Level() + 1);
}

TEST_F(DuelScreens, InstanceRowIsFoughtInOrder) {
    const InstanceMapData_Old& den = Datas::GetDict<MapDatabase>()->instanceMap.MapDatas().front();
    ASSERT_EQ(den.name, "Rat King's Den");
    // With a single unit the first and the last monster would be the same, and the check of the
    // order would prove nothing.
    ASSERT_GE(den.instanceUnits.size(), 2u);
    // Each unit of the row is weakened, because one lost fight ends the series before its last
    // monster.
    for (const auto& unit : den.instanceUnits) Weaken(Datas::GetDict<MonsterDataDictionary>()->Get(unit.id));
    ASSERT_TRUE(TestDriver::Click(std::string(kMain) + "/Buttons/Instance")) << TestDriver::LastError();
    ASSERT_TRUE(TestDriver::IsShown("Rat King's Den"));
    ASSERT_TRUE(TestDriver::Click("Rat King's Den")) << TestDriver::LastError();
    ASSERT_TRUE(TestDriver::IsShown(kDuel));
    EXPECT_EQ(Duel()->maxCount, static_cast<int>(den.instanceUnits.size()));
    EXPECT_EQ(Duel()->CurrentMonster()->Id(), den.instanceUnits.front().id);
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(Duel()->CurrentMonster()->Id(), den.instanceUnits.back().id);
    EXPECT_EQ(TestDriver::TextOf(std::string(kResult) + "/Header"), "Obtain reward");
}

// What a new player meets: a level-1 hero of a class against the first map's first
// monster as shipped (no changed stats), one duel per seed through the duel popup; the
// number of duels won of those seeds.
int DuelScreens::WinsAtLevelOne(const std::string& heroClass, int firstSeed, int seeds) {
    MonsterData* rat = Monster("MON_GIANT_RAT");
    // Only what a win pays is left out, so a thousand wins do not fill the bag.
    rat->normalTreasures.clear();
    HeroStats* stats = HubRecords::Stats();
    HeroData* hero = Datas::GetDict<HeroDataDictionary>()->Get(heroClass);
    // ASSERT cannot be used in a function that returns a value, so the check is an EXPECT followed
    // by an explicit return.
    EXPECT_NE(hero, nullptr);
    if (!hero) return 0;
    stats->SetHeroData(hero);
    int wins = 0;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        // Level and experience are put back for each seed, since the experience of earlier wins
        // would otherwise raise the hero and make later duels easier.
        stats->SetHeroLevel(1);
        stats->SetExpAbsolutely(0);
        // Seeding right before the duel is set up makes its outcome depend on this seed alone and
        // not on how many numbers earlier duels drew. A batch can thus start at any seed and get
        // the same results.
        Random::Seed(static_cast<uint64_t>(seed));
        Duel()->ClearCombatStack();
        // The arguments are the monster, its strength factor and the number of fights: one plain
        // fight.
        Duel()->AddUnitToStack(rat->Id(), 1, 1);
        EXPECT_NE(UISystem::ShowPopup<PopupCombat_Old>(), nullptr);
        EXPECT_TRUE(Duel()->BeginBattle());
        EXPECT_EQ(Duel()->hero.Level(), 1);
        // Frames of a whole second keep the number of frames low; the count is a limit against a
        // duel that does not end.
        for (int frame = 0; frame < 20000 && !TestDriver::IsShown(kResult); ++frame) TestDriver::Frame(1.0f);
        if (!TestDriver::IsShown(kResult)) {
            ADD_FAILURE() << "seed " << seed << ": the duel did not end";
            return wins;
        }
        if (TestDriver::IsShown(std::string(kResult) + "/Win")) ++wins;
        // Closes the result and the duel under it. The next seed's loop waits for the result
        // popup, so one left open would be counted at once as that seed's outcome.
        UISystem::GetPopup<PopupCombatResult>()->CloseAll();
        TestDriver::Frame();
    }
    std::printf("%s, level 1, against %s: %d of %d duels won (seeds %d-%d)\n", heroClass.c_str(), rat->Name().c_str(),
                wins, seeds, firstSeed, firstSeed + seeds - 1);
    return wins;
}

// 1,000 seeds a class in four batches of 250, so that the batches run side by side (a
// thousand duels through the popup take minutes in the sanitizer build). The bar is the
// data's own band, a new player winning at least 80% against the first map's monsters:
// the shipped rows give 896 and 914 of the 1,000 seeds (at least 221 in every batch),
// and a monster whose attributes counted twice gave about 12% and 0.3%.
struct DuelBatch {
    const char* heroClass;
    int firstSeed;
    // The least number of wins out of the batch's 250 duels; 200 is the 80% bar.
    int minWins;
};

// Joins the duel fixture with gtest's parameter interface, so each batch is a test of its own with
// a fresh setup and can run in its own process.
class LevelOneDuels : public DuelScreens, public ::testing::WithParamInterface<DuelBatch> {};

TEST_P(LevelOneDuels, ALevelOneHeroBeatsTheFirstMonsterInMostDuels) {
    const DuelBatch& batch = GetParam();
    EXPECT_GE(WinsAtLevelOne(batch.heroClass, batch.firstSeed, 250), batch.minWins);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LevelOneDuels,
                         ::testing::Values(DuelBatch{"warrior", 1, 200}, DuelBatch{"warrior", 251, 200},
                                           DuelBatch{"warrior", 501, 200}, DuelBatch{"warrior", 751, 200},
                                           DuelBatch{"ranger", 1, 200}, DuelBatch{"ranger", 251, 200},
                                           DuelBatch{"ranger", 501, 200}, DuelBatch{"ranger", 751, 200}),
                         [](const ::testing::TestParamInfo<DuelBatch>& info) {
                             // Gives names such as "warrior_from_seed_251". Class and first seed
                             // together keep them unique, which gtest requires within a suite.
                             return std::string(info.param.heroClass) + "_from_seed_" +
                                    std::to_string(info.param.firstSeed);
                         });

TEST_F(DuelScreens, AnInstanceCellShowsTheMonstersItsFightsLoad) {
    ASSERT_TRUE(TestDriver::Click(std::string(kMain) + "/Buttons/Instance")) << TestDriver::LastError();
    TestDriver::Frame();
    std::vector<InstanceMapSelectUI*> cells = FindObjectsOfType<InstanceMapSelectUI>();
    ASSERT_EQ(cells.size(), 4u);
    for (InstanceMapSelectUI* cell : cells) {
        ASSERT_NE(cell->mapData, nullptr);
        SCOPED_TRACE(cell->mapData->name);
        std::vector<int> shown;
        for (MonsterUILoader* loader : cell->monsterLoaders) {
            ASSERT_NE(loader->monsterData, nullptr);
            shown.push_back(loader->monsterData->Id());
            EXPECT_EQ(loader->level->text(), std::to_string(loader->monsterData->Level()));
        }
        // Opens the map directly on the cell instead of by a click, so the loop can go through the
        // cells without finding its way back to the list each time.
        cell->OpenMapData();
        ASSERT_TRUE(TestDriver::IsShown(kDuel));
        std::vector<int> fought;
        // The stack keeps cleared entries for reuse, so after a longer map its size says nothing
        // about this one; only valid entries are fights.
        for (const CombatUnitInfo& entry : Duel()->combatStack)
            if (entry.isValid()) fought.push_back(entry.monsterId);
        ASSERT_EQ(static_cast<int>(fought.size()), Duel()->maxCount);
        ASSERT_GE(fought.size(), shown.size());
        // A cell has room for fewer monsters than a map may have fights and shows the last ones:
        // with 5 fights and 3 loaders, fights 3 to 5. The size check before it keeps the start
        // iterator inside the vector.
        EXPECT_EQ(std::vector<int>(fought.end() - static_cast<long>(shown.size()), fought.end()), shown);
        ASSERT_NE(Duel()->CurrentMonster(), nullptr);
        EXPECT_EQ(Duel()->CurrentMonster()->Id(), fought.front());
        // Closed before the next cell, so that the check for an open duel cannot pass on this one.
        UISystem::ClosePopup(Duel());
        TestDriver::Frame();
    }
    // "Dragon's Maw" shows the levels it fights (72 to 75 in the shipped rows).
    const auto dragons = std::find_if(cells.begin(), cells.end(),
                                      [](InstanceMapSelectUI* c) { return c->mapData->name == "Dragon's Maw"; });
    ASSERT_NE(dragons, cells.end());
    EXPECT_EQ((*dragons)->monsterLoaders.front()->level->text(), "72");
}

TEST_F(DuelScreens, ReplayOfARecordedServerFightShowsEachTurnAndTheRecordedWinner) {
    LeaderboardCombatJSON json;
    json.atk = {"Me", 12, {10, 20, 5, 100, 50, 40, 30}};
    json.def = {"Rival", 11, {8, 16, 4, 90, 45, 35, 25}};
    for (int t = 0; t < 6; ++t) {
        const bool mine = t % 2 == 0;
        const int killed = t == 5 ? 1 : 0;  // the opponent's last hit kills the player
        // Ten numbers make one turn. The first two name the striker and the target (1 is the
        // player, 2 the rival), the third is the turn, the eighth the damage and the last tells
        // whether the hit killed.
        for (int v : {mine ? 1 : 2, mine ? 2 : 1, t, 0, 0, 1, 0, 20, 0, killed}) json.cb.push_back(v);
    }
    LeaderboardCombat lb(json);
    // Turn 5 is odd, so the rival strikes it, and its kill mark makes the record a loss.
    ASSERT_FALSE(lb.isWin);
    PopupCombat_Old* duel = UISystem::ShowPopup<PopupCombat_Old>();
    ASSERT_NE(duel, nullptr);
    duel->LoadCombat(lb, -7, 9);
    EXPECT_EQ(TestDriver::TextOf(std::string(kDuel) + "/Info/MonsterInfo/Name"), "Rival");
    EXPECT_EQ(TestDriver::TextOf(std::string(kDuel) + "/Info/MonsterInfo/Atk"), "ATK : 8-16");
    EXPECT_TRUE(TestDriver::IsShown(std::string(kDuel) + "/Info/MonsterInfo/Estimate"));
    // Each new label is noted once, and the small frame step below keeps a short turn from passing
    // unseen between two looks.
    std::vector<std::string> turns;
    for (int i = 0; i < 2000 && !TestDriver::IsShown(kResult); ++i) {
        const std::string shown = TestDriver::TextOf(std::string(kDuel) + "/Info/Top/Turn");
        if (turns.empty() || turns.back() != shown) turns.push_back(shown);
        TestDriver::Frame(0.05f);
    }
    EXPECT_EQ(turns, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    // Six hits of 20, three on each side, take 60 from both. The player ends with 40 against 30
    // and still loses, so the winner comes from the record and not from the health left.
    EXPECT_EQ(duel->hero.Hp(), 100 - 60);
    EXPECT_EQ(duel->monster.Hp(), 90 - 60);
    ASSERT_TRUE(RunToResult());
    EXPECT_EQ(TestDriver::TextOf(std::string(kResult) + "/Header"), "Battle Report");
    EXPECT_EQ(TestDriver::TextOf(std::string(kResult) + "/Report/MyPoint"), "Your point -7");
    EXPECT_EQ(TestDriver::TextOf(std::string(kResult) + "/Report/OppPoint"), "Opp's point +9");
    EXPECT_EQ(TestDriver::TextOf(std::string(kResult) + "/Report/MyDamage"), "60");
    // Both sides dealt 60, so the rival's bar is full.
    EXPECT_FLOAT_EQ(TestDriver::FillOf(std::string(kResult) + "/Report/OpDamageBar"), 1.0f);
}

// The duel simulation the balancing tools run fights each seed as the popup does: the
// same winner after the same number of turns, and the time the popup takes on screen.
// The popup's sound picks and the scatter of its floating texts draw from the same
// source as the rules, so both are left out here; everything else is the shipped scene.
TEST_F(DuelScreens, TheSimulationFightsEachSeedAsThePopupDoes) {
    PopupCombat_Old* duel = Duel();
    duel->textManager = nullptr;
    duel->sfx_misses.clear();
    duel->sfx_criticals.clear();
    duel->hero.sfxAttacks.clear();
    duel->monster.sfxAttacks.clear();
    MonsterData* monster = Monster("MON_MUD_SLIME");
    monster->normalTreasures.clear();
    monster->baseDamageMeleeReflectPoint = 2;  // the reflection step too
    HeroStats* stats = HubRecords::Stats();
    const DuelPace pace = LegacyDuelPace();
    constexpr float kFrame = 1.0f / 30.0f;
    int wins = 0, seeds = 0;
    for (int seed = 1; seed <= 40; ++seed, ++seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        stats->SetHeroLevel(4);
        stats->SetExpAbsolutely(0);
        Random::Seed(static_cast<uint64_t>(seed));
        duel->ClearCombatStack();
        duel->AddUnitToStack(monster->Id(), 1, 1);
        ASSERT_NE(UISystem::ShowPopup<PopupCombat_Old>(), nullptr);
        ASSERT_TRUE(duel->BeginBattle());
        int frames = 0;
        for (; frames < 100000 && !TestDriver::IsShown(kResult); ++frames) TestDriver::Frame(kFrame);
        ASSERT_TRUE(TestDriver::IsShown(kResult));
        const bool popupWon = TestDriver::IsShown(std::string(kResult) + "/Win");
        // The turn number counts from 0, while the simulation reports how many turns were fought.
        const int popupTurns = duel->CurrentTurn() + 1;
        UISystem::GetPopup<PopupCombatResult>()->CloseAll();
        TestDriver::Frame();

        // Builds the fighters from the same records the popup uses. The order matters: hero data,
        // then the bonus of worn items, then the derived values, and last the load for the fight.
        UnitCombatElement hero, foe;
        hero.Init();
        foe.Init();
        hero.LoadHeroData(*stats->GetHeroData(), stats->HeroLevel());
        hero.AddItemBonus(*HubRecords::User()->Inventory());
        hero.ReOriginHeroData();
        hero.Load();
        foe.LoadMonsterData(*monster, 1);
        // Seeded again after the fighters are built and right before the fight, so that the
        // simulation reads the same random numbers from the start as the popup did.
        Random::Seed(static_cast<uint64_t>(seed));
        const DuelRun run = DuelSimulation::Fight(hero, foe, pace);
        EXPECT_EQ(run.won, popupWon);
        EXPECT_EQ(run.turns, popupTurns);
        // The popup can end only on a frame, so its time is a multiple of 1/30 second; one and a
        // half frames (0.05 seconds) of difference are allowed.
        EXPECT_NEAR(run.seconds, static_cast<float>(frames) * kFrame, 1.5f * kFrame) << run.strikes << " strikes";
        wins += popupWon;
    }
    std::printf("level 4 against %s: %d of %d duels won\n", monster->Name().c_str(), wins, seeds);
}

TEST_F(DuelScreens, FightersThatCannotHurtEachOtherEndAtTheTurnCapAsALoss) {
    MonsterData* rat = Monster("MON_GIANT_RAT");
    rat->baseHp = 1000;
    rat->basePhysicalDamageReducePoint = 1000000;  // absorbs every hit of the hero
    // With neither side able to lose health, only the turn cap can end this duel.
    rat->baseMinPhysicalDamage = rat->baseMaxPhysicalDamage = 0;
    rat->baseStrength = 0;
    PopupCombat_Old* duel = UISystem::GetPopup<PopupCombat_Old>();
    duel->ClearCombatStack();
    duel->AddUnitToStack(rat->Id(), 1, 1);
    UISystem::ShowPopup<PopupCombat_Old>();
    ASSERT_TRUE(duel->BeginBattle());
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 200000 && !TestDriver::IsShown(kResult); ++i) TestDriver::Frame(1.0f);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(TestDriver::IsShown(kResult));
    EXPECT_EQ(duel->CurrentTurn(), PopupCombat_Old::kMaxTurns);
    EXPECT_EQ(TestDriver::TextOf(std::string(kResult) + "/Header"), "Try again");
    // The real time goes into the test report for information; no limit is set on it.
    RecordProperty("wall_seconds", std::to_string(seconds));
    // Closing the duel stops its routines: nothing moves afterwards.
    UISystem::ClosePopup<PopupCombatResult>();
    UISystem::ClosePopup<PopupCombat_Old>();
    // The popup object is still there after closing, so its state can be asked for through the
    // same pointer.
    EXPECT_FALSE(duel->IsFighting());
    EXPECT_TRUE(EventSystem::IsEnabled());
}

}  // namespace

#include "legacy/screens/CombatHP.h"
#include "legacy/screens/CombatTextManager_Old.h"
#include "legacy/screens/CombatText_Old.h"
#include "legacy/screens/CombatUILoader.h"
#include "legacy/screens/UITabSelectMap.h"
#include "legacy/screens/UITabSelectMonster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

TEST_F(DuelScreens, MapListFollowsTheUnlockLevel) {
    struct Case {
        int level, maps;
    } cases[] = {{0, 0}, {6, 1}, {7, 2}, {12, 2}, {13, 3}, {59, 10}, {60, 10}, {75, 10}};
    // The table fits one map for each six levels begun, with a limit of ten: 6 gives 1, 7 gives 2,
    // 13 gives 3, and 75 would give 13 but stays at 10.
    for (const Case& c : cases) EXPECT_EQ(UITabSelectMap::ReachedMaps(c.level), c.maps) << c.level;
    Progress()->SetMonsterUnlockedLevel(13);
    ASSERT_TRUE(TestDriver::Click(std::string(kMain) + "/Buttons/Adventure")) << TestDriver::LastError();
    // The shipped table has fewer maps than thirteen levels reach? It shows what it has.
    EXPECT_TRUE(TestDriver::IsShown("Green Meadow"));
    EXPECT_TRUE(TestDriver::IsShown("Whispering Forest"));
    EXPECT_TRUE(TestDriver::IsShown("Black Swamp"));
    ASSERT_TRUE(TestDriver::Click("Whispering Forest"));
    // Monsters up to the first above the unlock level (10 and 12 of 10, 12, ...).
    EXPECT_TRUE(TestDriver::IsShown(Monster("MON_FOREST_WOLF")->Name()));
    EXPECT_TRUE(TestDriver::IsShown(Monster("MON_THORN_SPRITE")->Name()));
    EXPECT_FALSE(TestDriver::IsShown(Monster("MON_BANDIT")->Name()));
    // The counter wraps both ways between 1 and 5.
    const std::string count = std::string(kAdventure) + "/Monsters/Times/Count";
    EXPECT_EQ(TestDriver::TextOf(count), "1/5");
    ASSERT_TRUE(TestDriver::Click(std::string(kAdventure) + "/Monsters/Times/Decrease"));
    EXPECT_EQ(TestDriver::TextOf(count), "5/5");
    ASSERT_TRUE(TestDriver::Click(std::string(kAdventure) + "/Monsters/Times/Increase"));
    EXPECT_EQ(TestDriver::TextOf(count), "1/5");
    // Back goes to the maps, then to the classic hub.
    ASSERT_TRUE(TestDriver::Click(std::string(kAdventure) + "/Back"));
    EXPECT_TRUE(TestDriver::IsShown("Green Meadow"));
    ASSERT_TRUE(TestDriver::Click(std::string(kAdventure) + "/Back"));
    EXPECT_TRUE(TestDriver::IsShown(kMain));
}

TEST_F(DuelScreens, StackReusesClearedEntriesFromTheFront) {
    PopupCombat_Old* duel = Duel();
    duel->ClearCombatStack();
    // Four fights make four entries. Clearing marks them invalid but keeps them, so the new ones
    // fill places 0 (monster 5) and 1 to 2 (monster 6), while place 3 stays cleared and the size
    // stays 4.
    duel->AddUnitToStack(3, 1, 4);
    duel->ClearCombatStack();
    duel->AddUnitToStack(5, 2, 1);
    duel->AddUnitToStack(6, 1, 2);
    ASSERT_EQ(duel->combatStack.size(), 4u);
    EXPECT_EQ(duel->combatStack[0].monsterId, 5);
    EXPECT_FLOAT_EQ(duel->combatStack[0].factor, 2);
    EXPECT_EQ(duel->combatStack[2].monsterId, 6);
    EXPECT_FALSE(duel->combatStack[3].isValid());
}

TEST_F(DuelScreens, TextPoolBarAndInformationPanel) {
    PopupCombat_Old* duel = UISystem::ShowPopup<PopupCombat_Old>();
    CombatTextManager_Old* pool = duel->textManager;
    CombatText_Old* a = pool->GetText(CombatTextSide::Monster);
    CombatText_Old* b = pool->GetText(CombatTextSide::Monster);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Two texts raised at the same moment on one side must not cover each other, so their
    // positions have to differ.
    EXPECT_NE(RectTransform::Of(a->gameObject())->anchoredPosition,
              RectTransform::Of(b->gameObject())->anchoredPosition);
    a->SetText("12", CombatTextType::Missed);
    // A miss shows its fixed word in grey; the "12" passed in is ignored.
    EXPECT_EQ(a->text->text(), "<color=#B0B0B0FF>MISSED</color>");
    const size_t made = pool->combattextList.size();
    TestDriver::Advance(2.0f);  // both flew and went back to the pool
    EXPECT_FALSE(a->gameObject()->activeSelf());
    // Both earlier texts are free again, so this one must come from the pool; a longer list would
    // mean that each hit leaves an object behind.
    pool->GetText(CombatTextSide::Hero);
    EXPECT_EQ(pool->combattextList.size(), made);

    CombatHP* bar = duel->hero.hpBar;
    bar->Load(100);
    // Values outside 0 to the maximum are held at the ends of the bar: -5 fills nothing and 250 of
    // 100 fills it exactly.
    bar->UpdateValue(-5);
    EXPECT_FLOAT_EQ(TestDriver::FillOf(std::string(kDuel) + "/CombatContent/HeroHp/Fill"), 0.0f);
    bar->UpdateValue(250);
    EXPECT_FLOAT_EQ(TestDriver::FillOf(std::string(kDuel) + "/CombatContent/HeroHp/Fill"), 1.0f);
    bar->Load(0);  // no maximum: an empty bar, not a division by zero
    bar->UpdateValue(10);
    EXPECT_FLOAT_EQ(TestDriver::FillOf(std::string(kDuel) + "/CombatContent/HeroHp/Fill"), 0.0f);

    // A recorded fight of exactly 60 turns has no spread: 60 + level difference + noise.
    LeaderboardCombat lb;
    lb.combatTurns.resize(60);
    lb.isWin = true;
    lb.attacker.level = 12;
    lb.defender.level = 10;
    // The script replaces the random draws in the order they are made. With no spread the first
    // float has no effect, so the chance is 60 + (12 - 10) + 1.5 = 63.50. The integers shift the
    // 20 points for a won record: 20 - 3 = 17 and 20 + 2 = 22.
    Random::ScriptFloats({0.4f, 1.5f});
    Random::ScriptInts({-3, 2});
    duel->uiLoader->LoadPredict(lb, 20, 30);
    // The script is global, so it is removed as soon as the panel has drawn its numbers.
    Random::ClearScript();
    EXPECT_EQ(duel->uiLoader->estimateMMRText->text(), "Win chance : 63.50%\nPoint : 17 - 22");
}

TEST_F(DuelScreens, ClosingTheDuelFromOutsideStopsTheFight) {
    Progress()->SetMonsterUnlockedLevel(1);
    MonsterData* rat = Monster("MON_GIANT_RAT");
    rat->baseMinPhysicalDamage = rat->baseMaxPhysicalDamage = 1;
    rat->baseStrength = 0;
    // Much health and almost no damage keep the fight going for the whole test, so a turn count
    // that stands still can only come from the closing.
    rat->baseHp = 100000;
    StartSeries(1);
    TestDriver::Advance(3.0f);
    ASSERT_TRUE(Duel()->IsFighting());
    // Turn and health are noted before closing. Twenty more seconds would bring further turns if a
    // routine of the duel were still running.
    const int turn = Duel()->CurrentTurn();
    const int heroHp = Duel()->hero.Hp();
    UISystem::ClosePopup<PopupCombat_Old>();
    TestDriver::Advance(20.0f);
    EXPECT_EQ(Duel()->CurrentTurn(), turn);
    EXPECT_EQ(Duel()->hero.Hp(), heroHp);
    // A duel closed from outside has no outcome, so no result may appear later.
    EXPECT_FALSE(TestDriver::IsShown(kResult));
    EXPECT_TRUE(TestDriver::IsShown(std::string(kAdventure) + "/Monsters"));  // the tab is back
}

}  // namespace

TEST_F(DuelScreens, TheResultOpensTheClassicEquipmentAlchemyAndShopPanels) {
    // Each row holds the button's name on the result popup and the panel that it must open.
    const char* routes[][2] = {
        {"Equipment", "PanelEquipment_Old"}, {"Alchemy", "PanelAlchemy_Old"}, {"Shop", "PanelShop_Old"}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route[0]);
        // The round before ended on another panel, so each round opens the classic hub again,
        // where StartSeries expects to begin.
        ASSERT_NE(UISystem::OpenPanel<PanelMain_Old>(), nullptr);
        TestDriver::Frame();
        Weaken(Monster("MON_GIANT_RAT"));
        StartSeries(1);
        ASSERT_TRUE(RunToResult());
        ASSERT_TRUE(TestDriver::Click(std::string(kResult) + "/Buttons/" + route[0])) << TestDriver::LastError();
        TestDriver::Frame();
        EXPECT_FALSE(TestDriver::IsShown(kResult));
        EXPECT_FALSE(TestDriver::IsShown(kDuel));
        EXPECT_TRUE(TestDriver::IsShown(std::string("UI/Panels/") + route[1]));
        EXPECT_TRUE(EventSystem::IsEnabled());
        // Past the panel's tutorial page.
        for (int id = 1; id <= 8; ++id)
            if (TestDriver::IsShown("UI/Popups/PopupTutorial/Tutorial" + std::to_string(id)))
                UISystem::GetPopup<PopupTutorial>()->CompleteTutorial(id);
        // Lets the finished tutorial page go away before the next round clicks through the hub.
        TestDriver::Frame();
    }
}
