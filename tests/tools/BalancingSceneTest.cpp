// kestrivon --tool balancing as a designer uses it, through the test driver.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <thread>

#include "combat/CombatManager.h"
#include "combat/builders/HeroCombatInfoBuilder.h"
#include "core/config/GlobalConfiguration.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroStats.h"
#include "model/items/Equipment.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "tools/balancing/BalancingScene.h"
#include "tools/balancing/GE_FightBatch.h"
#include "tools/balancing/GE_PanelMain_Combat_HeroEdit.h"
#include "tools/balancing/GE_PopupFightingInfo.h"
#include "tools/balancing/GE_PopupUnitInfo.h"

namespace {
// The paths below are built from this one, so it has to stay first: constants in one file are
// initialised in the order they are written.
const std::string kCombat = "UI/Panels/GE_PanelMain/Combat";
const std::string kOwner = kCombat + "/Owner";
const std::string kOpponent = kCombat + "/Opponent";
const std::string kSim = "UI/Popups/GE_PopupFightingInfo";
const std::string kCompare = "UI/Popups/GE_PopupUnitInfo";

// Gets the component behind a panel, so a test can compare the editor's own state with the text on
// screen. The path must exist, since the result of Find is used unchecked.
GE_PanelMain_Combat_HeroEdit* Editor(const std::string& path) {
    return TestDriver::Find(path)->GetComponent<GE_PanelMain_Combat_HeroEdit>();
}

}  // namespace

// Starts each test in scene 1, reached by loading scene 0 and running frames until the switch has
// happened. The tests then press and type by path and read back the shown texts, with the helpers
// below for the steps they share.
class BalancingScene : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(GAME_DATA_DIR);
        RegisterBalancingScenes();
        Scenes::LoadImmediately(0);
        // Bounded at 200 frames, so a switch that never comes fails the assertion below instead of
        // hanging the run.
        for (int i = 0; i < 200 && Scenes::ActiveSceneIndex() != 1; ++i) TestDriver::Frame();
        ASSERT_EQ(Scenes::ActiveSceneIndex(), 1);
        TestDriver::Frame();
    }
    // Works from the main menu, where its button is. The button is found by its label here, not by
    // a path. A failed ASSERT ends this helper only, and the calling test goes on with the failure
    // recorded.
    void OpenCombat() {
        ASSERT_TRUE(TestDriver::Click("Heroes and fights")) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::IsShown(kOwner));
    }
    GE_PopupFightingInfo* Simulator() { return TestDriver::Find(kSim)->GetComponent<GE_PopupFightingInfo>(); }
    // Frames go on while the batch runs on its worker threads, until it has ended.
    void WaitForBatch() {
        // The loop ends when the batch does or after 60 seconds, and the assertion after it tells
        // the two apart. A steady clock keeps the limit unaffected by changes to the system time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Simulator()->IsRunning() && std::chrono::steady_clock::now() < until) {
            TestDriver::Frame();
            // Gives the processor up between frames, so this loop does not compete with the
            // batch's worker threads.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(Simulator()->IsRunning()) << "the batch did not end";
    }
    // Value texts of the rows under a parent, in order.
    std::vector<std::string> Texts(GameObject* parent, const char* part) {
        // Hidden rows are left out whichever part is asked for, so index i in the "Key" and
        // "Value" lists means the same row. Texts are compared without their markup.
        std::vector<std::string> out;
        for (GameObject* row : parent->children())
            if (row->activeSelf()) out.push_back(RichText::Plain(row->Find(part)->GetComponent<Text>()->text()));
        return out;
    }
};

TEST_F(BalancingScene, OnlyTheMenuShowsFirstAndEachViewReplacesTheOthers) {
    EXPECT_FALSE(KeyValueStore::IsOpen());
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/GE_PanelMain/Main"));
    EXPECT_FALSE(TestDriver::IsShown(kCombat));
    EXPECT_FALSE(TestDriver::IsShown("UI/Panels/GE_PanelMain/Progress"));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/GE_PanelMain/Main/Progress"));
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/GE_PanelMain/Progress"));
    EXPECT_FALSE(TestDriver::IsShown("UI/Panels/GE_PanelMain/Main"));
    // Back to the menu first, because OpenCombat presses a button of the main view, which is
    // hidden while Progress shows.
    ASSERT_TRUE(TestDriver::Click("UI/Panels/GE_PanelMain/Progress/Back"));
    OpenCombat();
    EXPECT_FALSE(TestDriver::IsShown("UI/Panels/GE_PanelMain/Main"));
    EXPECT_FALSE(TestDriver::IsShown("UI/Panels/GE_PanelMain/Progress"));
    EXPECT_EQ(TestDriver::TextOf(kOwner + "/Name"), "Warrior - Level 1");
    EXPECT_EQ(TestDriver::TextOf(kOpponent + "/Name"), "Ranger - Level 1");
}

// One long editing session whose steps build on each other: the comparison at the end expects the
// owner at level 40 and the opponent back as a level 1 ranger, both left so by earlier steps.
TEST_F(BalancingScene, LevelAttributesSkillsAndItemsAreSetThroughTheEditor) {
    OpenCombat();
    auto* owner = Editor(kOwner);
    ASSERT_TRUE(TestDriver::Type(kOwner + "/Level", "3"));
    ASSERT_TRUE(TestDriver::Click(kOwner + "/SetLevel"));
    const int perLevel = GlobalConfiguration::Hero().ATTRIBUTE_POINT_PER_LEVEL();
    // Level 1 brings no points, so level 3 gives two levels' worth: at 5 per level, 10 points.
    const int free = perLevel * 2;
    // The Add10 button is expected to be offered below, which takes at least 10 free points.
    ASSERT_GE(free, 10);
    EXPECT_EQ(TestDriver::TextOf(kOwner + "/Name"), "Warrior - Level 3");
    EXPECT_EQ(TestDriver::TextOf(kOwner + "/PointLeft"), std::to_string(free));
    for (const char* press : {"Add1", "Add5", "Add10"})
        EXPECT_TRUE(TestDriver::IsInteractable(kOwner + "/Strength/" + press)) << press;
    const int before = std::stoi(TestDriver::TextOf(kOwner + "/Strength/Value"));
    ASSERT_TRUE(TestDriver::Click(kOwner + "/Strength/Add5"));
    EXPECT_EQ(TestDriver::TextOf(kOwner + "/PointLeft"), std::to_string(free - 5));
    // Fewer free points than a press needs: that press is not offered.
    EXPECT_EQ(TestDriver::IsInteractable(kOwner + "/Strength/Add10"), free - 5 > 9);
    // With 10 points at the start, 5 are left here: Add10 is off (5 > 9 is false) and Add5 stays
    // on (5 > 4).
    EXPECT_EQ(TestDriver::IsInteractable(kOwner + "/Strength/Add5"), free - 5 > 4);
    EXPECT_TRUE(TestDriver::IsInteractable(kOwner + "/Strength/Add1"));
    // The single-point press moves every free point at once.
    ASSERT_TRUE(TestDriver::Click(kOwner + "/Strength/Add1"));
    EXPECT_EQ(TestDriver::TextOf(kOwner + "/PointLeft"), "0");
    // The starting value was read before both presses, so the gain is the 5 from Add5 plus the
    // free - 5 that Add1 moved.
    EXPECT_EQ(std::stoi(TestDriver::TextOf(kOwner + "/Strength/Value")), before + free);
    EXPECT_FALSE(TestDriver::IsInteractable(kOwner + "/Strength/Add1"));

    ASSERT_TRUE(TestDriver::Type(kOwner + "/Level", "40"));
    ASSERT_TRUE(TestDriver::Click(kOwner + "/SetLevel"));
    ASSERT_TRUE(TestDriver::Click(kOwner + "/Agility/Add10"));
    EXPECT_EQ(owner->Stats().Attributes().DistributedAgility(), 10);
    // Level 40 gives 39 levels' worth of points and only the 10 in agility are missing, so setting
    // the level gave back what was spent on strength. At 5 per level that is 195 - 10 = 185.
    EXPECT_EQ(TestDriver::TextOf(kOwner + "/PointLeft"), std::to_string(perLevel * 39 - 10));

    // Skills: step the autocast slot to the empty slot and back.
    const int autocast = owner->SlotSkill(GE_Skill::Autocast);
    // Skill id 0 means an empty slot. The steps below need a slot that starts filled.
    ASSERT_NE(autocast, 0);
    const auto candidates = owner->SkillCandidates(GE_Skill::Autocast);
    // Backwards from the first candidate comes the empty slot.
    ASSERT_EQ(autocast, candidates[1]);
    ASSERT_TRUE(TestDriver::Click(kOwner + "/Autocast/Previous"));
    ASSERT_EQ(owner->SlotSkill(GE_Skill::Autocast), 0);
    EXPECT_EQ(TestDriver::TextOf(kOwner + "/Autocast/Level"), "0");
    EXPECT_FALSE(TestDriver::IsShown(kOwner + "/Autocast/Inspect/Icon"));
    // One step forward must undo the step back. The skill returns at level 1, while the empty slot
    // showed level 0 and no icon.
    ASSERT_TRUE(TestDriver::Click(kOwner + "/Autocast/Next"));
    EXPECT_EQ(owner->SlotSkill(GE_Skill::Autocast), candidates[1]);
    EXPECT_TRUE(TestDriver::IsShown(kOwner + "/Autocast/Inspect/Icon"));
    EXPECT_EQ(TestDriver::TextOf(kOwner + "/Autocast/Level"), "1");
    ASSERT_TRUE(TestDriver::Click(kOwner + "/Autocast/Inspect"));
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/GE_PopupSkillInspect"));
    EXPECT_NE(TestDriver::TextOf("UI/Popups/GE_PopupSkillInspect/Description/Content/Text").find("=====UPGRADE====="),
              std::string::npos);
    ASSERT_TRUE(TestDriver::Click("UI/Popups/GE_PopupSkillInspect/Close"));
    ASSERT_TRUE(TestDriver::Click(kOpponent + "/AutoSkill"));

    // The opponent becomes a warrior too, starting afresh, and gets random items.
    auto* opponent = Editor(kOpponent);
    // Raised to 7 first, so that the "Level 1" expected after the class change proves a reset and
    // not just an untouched level.
    ASSERT_TRUE(TestDriver::Type(kOpponent + "/Level", "7"));
    ASSERT_TRUE(TestDriver::Click(kOpponent + "/SetLevel"));
    ASSERT_TRUE(TestDriver::Click(kOpponent + "/Class"));
    EXPECT_EQ(TestDriver::TextOf(kOpponent + "/Name"), "Warrior - Level 1");
    EXPECT_EQ(opponent->hero_class, "warrior");
    // A second press returns to the ranger, again at level 1. The comparison at the end relies on
    // both.
    ASSERT_TRUE(TestDriver::Click(kOpponent + "/Class"));
    EXPECT_EQ(TestDriver::TextOf(kOpponent + "/Name"), "Ranger - Level 1");
    ASSERT_TRUE(TestDriver::Click(kOpponent + "/RandomItems"));
    EXPECT_EQ(opponent->ItemAt(GE_Item::PRIMARY_WEAPON)->TypeId(), 1);
    EXPECT_TRUE(TestDriver::IsShown(kOpponent + "/PrimaryWeapon/Slot/Cell/Icon"));
    ASSERT_TRUE(TestDriver::Click(kOpponent + "/AutoSkill"));

    // Random items of the chosen quality in all nine slots; an empty slot makes one.
    ASSERT_TRUE(TestDriver::Click(kOwner + "/Quality"));
    EXPECT_EQ(TestDriver::TextOf(kOwner + "/Quality/Text"), "Magic");
    ASSERT_TRUE(TestDriver::Click(kOwner + "/RandomItems"));
    for (const char* slot :
         {"Helm", "Armor", "Gloves", "Boots", "Amulet", "Accessory", "Charm", "SecondaryWeapon", "PrimaryWeapon"})
        EXPECT_TRUE(TestDriver::IsShown(kOwner + "/" + slot + "/Slot/Cell/Icon")) << slot;
    // Checked on the item itself, so the chosen quality has to reach the generated items and not
    // only the button's text.
    EXPECT_EQ(owner->ItemAt(GE_Item::HELM)->Rarity()->OptionCount(), 1);
    ASSERT_TRUE(TestDriver::Click(kOwner + "/Helm/Remove"));
    EXPECT_FALSE(TestDriver::IsShown(kOwner + "/Helm/Slot/Cell"));
    // The slot button acts on what the slot holds: this press fills the slot emptied by Remove,
    // and the next one opens the inspection of the item just made.
    ASSERT_TRUE(TestDriver::Click(kOwner + "/Helm/Slot"));
    ASSERT_NE(owner->ItemAt(GE_Item::HELM), nullptr);
    ASSERT_TRUE(TestDriver::Click(kOwner + "/Helm/Slot"));
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/GE_PopupItemInspect"));
    EXPECT_FALSE(TestDriver::TextOf("UI/Popups/GE_PopupItemInspect/Name").empty());
    ASSERT_TRUE(TestDriver::Click("UI/Popups/GE_PopupItemInspect/Close"));

    // The comparison's rows: both heroes as last edited.
    ASSERT_TRUE(TestDriver::Click(kCombat + "/Compare"));
    GameObject* ownerColumn = TestDriver::Find(kCompare + "/Owner/Content");
    GameObject* opponentColumn = TestDriver::Find(kCompare + "/Opponent/Content");
    // The popup should show what HeroRows gives for the same builder. All keys are compared in
    // order, then single values by index: 0 is the class, 1 the level and 2 the hit points.
    const GE_PropertyRows expected = GE_PopupUnitInfo::HeroRows(*owner->Builder());
    const std::vector<std::string> keys = Texts(ownerColumn, "Key");
    ASSERT_EQ(keys.size(), expected.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], expected[i].key);
    EXPECT_EQ(Texts(ownerColumn, "Value")[1], "40");
    // Read from the builder, because the random items make the figures differ between runs. The
    // row joins them as base, space, plus, bonus: 300 and 45 would show as "300 +45".
    const int hpBase = owner->Builder()->baseHp, hpBonus = owner->Builder()->bonusHp;
    EXPECT_GT(hpBonus, 0);
    EXPECT_EQ(Texts(ownerColumn, "Value")[2], std::to_string(hpBase) + " +" + std::to_string(hpBonus));
    EXPECT_EQ(Texts(opponentColumn, "Value")[0], "Ranger");
    EXPECT_EQ(Texts(opponentColumn, "Value")[1], "1");
}

TEST_F(BalancingScene, ABatchShowsTheSimulatorsRowsAndAnUnreadableCountRunsFive) {
    OpenCombat();
    ASSERT_TRUE(TestDriver::Type(kOwner + "/Level", "10"));
    ASSERT_TRUE(TestDriver::Click(kOwner + "/SetLevel"));
    ASSERT_TRUE(TestDriver::Click(kOwner + "/RandomItems"));
    // Seeded after the edits and straight before the press, so the batch draws its fight seeds
    // from a known state. The rerun below starts from the same one.
    Random::Seed(2024);
    ASSERT_TRUE(TestDriver::Click(kCombat + "/Fight"));
    ASSERT_TRUE(TestDriver::IsShown(kSim));
    // Fight also starts a batch, with no press of Run. No count has been typed yet, and five
    // fights are expected.
    WaitForBatch();
    EXPECT_EQ(TestDriver::TextOf(kSim + "/Progress"), "5/5 fights");
    GameObject* rows = TestDriver::Find(kSim + "/Rows/Content");
    std::vector<std::string> keys = Texts(rows, "Key"), values = Texts(rows, "Value");
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[0], "Total time");
    EXPECT_EQ(keys[1], "total");
    EXPECT_EQ(keys[2], "win");
    // Row 0 is the time, so the total is row 1 and the wins are row 2. Later checks in this file
    // use the same places.
    EXPECT_EQ(values[1], "5");

    // The same batch recomputed from the same seeds, on the same two participants.
    Random::Seed(2024);
    // Run directly on the shared CombatManager, with no edit since the press, so both runs fight
    // with the same heroes. Any difference in the rows then comes from the popup's way of running
    // or showing the batch.
    const GE_FightBatchResult again = GE_FightBatch::Run(*CombatManager::Instance(), 5);
    const GE_PropertyRows expected = again.Rows();
    ASSERT_EQ(keys.size(), expected.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i], expected[i].key);
        EXPECT_EQ(values[i], expected[i].value) << keys[i];
    }
    EXPECT_GT(keys.size(), 3u) << "the event counters follow total and win";

    // A typed count; then one that does not parse gives 5 fights, and only the new
    // batch's totals show.
    ASSERT_TRUE(TestDriver::Type(kSim + "/Fights", "12"));
    ASSERT_TRUE(TestDriver::Click(kSim + "/Run"));
    WaitForBatch();
    EXPECT_EQ(Texts(rows, "Value")[1], "12");
    // Typed after a run of 12, so the 5 expected below also shows that a count that does not parse
    // does not fall back to the last good one.
    ASSERT_TRUE(TestDriver::Type(kSim + "/Fights", "many"));
    ASSERT_TRUE(TestDriver::Click(kSim + "/Run"));
    WaitForBatch();
    values = Texts(rows, "Value");
    EXPECT_EQ(values[1], "5");
    // Five fights cannot give more than five wins, while wins added up over several batches could.
    EXPECT_LE(std::stoi(values[2]), 5);
    ASSERT_TRUE(TestDriver::Click(kSim + "/Close"));
    EXPECT_FALSE(TestDriver::IsShown(kSim));
}

TEST_F(BalancingScene, TheWindowGoesOnWhileABigBatchRunsAndTheLatestBatchIsTheOneShown) {
    OpenCombat();
    ASSERT_TRUE(TestDriver::Type(kOwner + "/Level", "75"));
    ASSERT_TRUE(TestDriver::Click(kOwner + "/SetLevel"));
    ASSERT_TRUE(TestDriver::Type(kOpponent + "/Level", "75"));
    ASSERT_TRUE(TestDriver::Click(kOpponent + "/SetLevel"));
    ASSERT_TRUE(TestDriver::Click(kCombat + "/Fight"));
    // The batch started by Fight has to end first, so that its rows are there for the next run to
    // clear.
    WaitForBatch();
    // The largest count GE_FightBatch::ParseCount lets through, which gives the frames below the
    // best chance to meet a batch still at work.
    ASSERT_TRUE(TestDriver::Type(kSim + "/Fights", "100000"));
    ASSERT_TRUE(TestDriver::Click(kSim + "/Run"));
    // Frames run while the fights do, and show how far the batch is; the old rows are gone.
    GameObject* rows = TestDriver::Find(kSim + "/Rows/Content");
    // Checked only while the batch runs, because one that has already ended would have filled the
    // rows again.
    if (Simulator()->IsRunning()) {
        EXPECT_TRUE(Texts(rows, "Key").empty());
    }
    for (int i = 0; i < 5; ++i) TestDriver::Frame();
    const std::string progress = TestDriver::TextOf(kSim + "/Progress");
    // Only the count after the slash is checked, since how many fights are done by now depends on
    // the machine.
    EXPECT_NE(progress.find("/100000 fights"), std::string::npos) << progress;
    // A new run replaces the running one: only its totals show.
    ASSERT_TRUE(TestDriver::Type(kSim + "/Fights", "7"));
    ASSERT_TRUE(TestDriver::Click(kSim + "/Run"));
    WaitForBatch();
    // A late result from the replaced batch would show here as a total other than 7.
    EXPECT_EQ(Texts(rows, "Value")[1], "7");
    EXPECT_EQ(TestDriver::TextOf(kSim + "/Progress"), "7/7 fights");
    // Closing stops a running batch.
    ASSERT_TRUE(TestDriver::Type(kSim + "/Fights", "100000"));
    ASSERT_TRUE(TestDriver::Click(kSim + "/Run"));
    // Pressed with no wait after Run, so the batch is normally still at work when the popup
    // closes.
    ASSERT_TRUE(TestDriver::Click(kSim + "/Close"));
    EXPECT_FALSE(Simulator()->IsRunning());
    // The last batch is still the one of 7 fights: a stopped batch leaves no result of its own and
    // does not wipe the one before it.
    EXPECT_EQ(Simulator()->LastBatch().fights, 7);
}
