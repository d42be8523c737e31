// The skill screen, the skill change and the skill popup through the driver.
#include <string>

#include "screens/hub/skills/PopupSkillChange.h"

#include "HubFixture.h"
#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/records/UserManager.h"
#include "platform/random/Random.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/skills/PopupSkillChange.h"
#include "screens/hub/skills/PopupSkillInfo.h"

using hubtest::HubGame;

namespace {
// The skill panel has two pages, Manage with the four slots and Table with the skill trees, and
// two popups open over it. PopupDialog likewise has two layouts: Options asks a question and
// Confirmation reports a result. Most tests prepare the hero in memory, open a page by clicks, and
// then compare the labels with the record and the stored text.
const std::string kPanel = "UI/Panels/PanelSkill";
const std::string kManage = kPanel + "/Manage";
const std::string kTable = kPanel + "/Table";
const std::string kChange = "UI/Popups/PopupSkillChange";
const std::string kInfo = "UI/Popups/PopupSkillInfo";
const std::string kOptions = "UI/Popups/PopupDialog/Options";
const std::string kConfirmation = "UI/Popups/PopupDialog/Confirmation";

// Warrior skills of the shipped catalogue.
constexpr int kStrike = 101, kDoubleSwing = 102, kBash = 103, kWarCry = 107;

// Looks up a skill in the shipped catalogue. Expected descriptions and costs are taken from it, so
// they follow the data when it is rebalanced. Callers use the result without a null check, so pass
// only ids that the catalogue holds.
const SkillData* Skill(int id) { return Datas::GetDict<SkillDataDictionary>()->GetSkill(id); }
}  // namespace

// Adds ways into the two pages of the skill panel and a check of the saved hero. The helpers that
// open a page use ASSERT, which on failure returns from the helper only: the calling test runs on
// and fails at its next steps.
class SkillGame : public HubGame {
protected:
    // The live skills in memory. Changing them neither saves nor redraws, so tests change them
    // before a page or popup opens, or make the page draw again afterwards.
    HeroStatsSkill& Skills() { return HubRecords::Stats()->Skills(); }
    // Needs the main panel on screen, since it clicks that panel's button. A test that is already
    // in the skill panel must go back to the hub first.
    void OpenSkills() {
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/ShareContent/Skills")) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::IsShown(kManage));
    }
    // The panel opens on the Manage page, so the table is reached through that page's SkillTree
    // button.
    void OpenTable() {
        OpenSkills();
        ASSERT_TRUE(TestDriver::Click(kManage + "/SkillTree"));
        ASSERT_TRUE(TestDriver::IsShown(kTable));
    }
    // True while the stored hero equals the record as it would be written now. It proves a save
    // only after something has changed, and it covers the hero text alone: gold and gems are kept
    // under KEY_USER.
    bool HeroSaved() {
        return KeyValueStore::GetString(UserManager::KEY_HERO) == HubRecords::User()->Text(UserManager::KEY_HERO);
    }
};

TEST_F(SkillGame, TheManagePageShowsTheFourSlotsAndEmptyOnesSaySo) {
    ReachHubWithClass();
    OpenSkills();
    EXPECT_FALSE(TestDriver::FindByText("Skills: coming soon"));
    EXPECT_FALSE(TestDriver::IsShown(kTable));
    EXPECT_EQ(TestDriver::TextOf(kManage + "/Autocast/Name"), "Strike");
    EXPECT_EQ(TestDriver::TextOf(kManage + "/Autocast/Level"), "1");
    // The slot's description joins three parts: the hero level required, the kind of skill, and
    // the skill's own text for its current level.
    EXPECT_EQ(TestDriver::TextOf(kManage + "/Autocast/Description"),
              "Require lvl 1\nAuto cast\n" + Skill(kStrike)->GetSkillDescription(1));
    for (const char* slot : {"ActiveLeft", "ActiveRight", "Trigger"}) {
        EXPECT_EQ(TestDriver::TextOf(kManage + "/" + slot + "/Name"), "No attached skill") << slot;
        EXPECT_EQ(TestDriver::TextOf(kManage + "/" + slot + "/Level"), "0") << slot;
        EXPECT_EQ(TestDriver::TextOf(kManage + "/" + slot + "/Description"), "") << slot;
    }
    // A slot holding -1 or a skill that is not learned reads as empty.
    Skills().SetSkill_activeLeft(-1);
    // No point has been put into Bash here, so the slot names a skill that the hero does not have.
    Skills().SetSkill_trigger(kBash);
    // Leaving and reopening the panel makes it draw the slots from the changed record.
    ASSERT_TRUE(TestDriver::Click(kPanel + "/ShareContent/Hub"));
    OpenSkills();
    EXPECT_EQ(TestDriver::TextOf(kManage + "/ActiveLeft/Name"), "No attached skill");
    EXPECT_EQ(TestDriver::TextOf(kManage + "/Trigger/Name"), "No attached skill");
    EXPECT_EQ(TestDriver::Find(kManage + "/Trigger/Icon")->GetComponent<Image>()->sprite, "skill_slot_empty");
}

TEST_F(SkillGame, ChangingASlotEquipsTheChosenSkillSavesAndRedraws) {
    ReachHubWithClass();
    // Each call adds one level, so Bash ends at 1 and War Cry, called twice, at 2.
    Skills().AddPointToSkill(kBash);
    Skills().AddPointToSkill(kWarCry);
    Skills().AddPointToSkill(kWarCry);
    OpenSkills();
    ASSERT_TRUE(TestDriver::Click(kManage + "/ActiveLeft"));
    ASSERT_TRUE(TestDriver::IsShown(kChange));
    // The slot is empty, so there is no equipped cell, only candidates.
    EXPECT_FALSE(TestDriver::IsShown(kChange + "/Equipped"));
    // The candidates are the learned active skills. Strike is learned too but is an auto-cast
    // skill, so it is not listed.
    EXPECT_EQ(TestDriver::TextOf(kChange + "/Candidate1/Name"), "Bash");
    EXPECT_EQ(TestDriver::TextOf(kChange + "/Candidate2/Name"), "War Cry");
    EXPECT_EQ(TestDriver::TextOf(kChange + "/Candidate2/Level"), "2");
    EXPECT_FALSE(TestDriver::IsShown(kChange + "/Candidate3"));
    EXPECT_EQ(TestDriver::TextOf(kChange + "/NavigationPage/Page"), "01/01");
    ASSERT_TRUE(TestDriver::Click(kChange + "/Candidate1"));
    // One click on a candidate does everything: it equips the skill, saves the hero, closes the
    // popup and redraws the slot behind it.
    EXPECT_FALSE(TestDriver::IsShown(kChange));
    EXPECT_EQ(Skills().Skill_activeLeft(), kBash);
    EXPECT_TRUE(HeroSaved());
    EXPECT_EQ(TestDriver::TextOf(kManage + "/ActiveLeft/Name"), "Bash");

    // The other active slot offers only what the two active slots do not hold.
    ASSERT_TRUE(TestDriver::Click(kManage + "/ActiveRight"));
    // Bash now sits in the left slot, so War Cry moves up to the first cell. This keeps one skill
    // from filling both active slots.
    EXPECT_EQ(TestDriver::TextOf(kChange + "/Candidate1/Name"), "War Cry");
    EXPECT_FALSE(TestDriver::IsShown(kChange + "/Candidate2"));
    ASSERT_TRUE(TestDriver::Click(kChange + "/Candidate1"));
    EXPECT_EQ(Skills().Skill_activeRight(), kWarCry);
    EXPECT_EQ(TestDriver::TextOf(kManage + "/ActiveRight/Level"), "2");

    // Both actives placed: the slot shows its skill and nothing else; choosing the
    // equipped cell keeps it, saves and closes.
    ASSERT_TRUE(TestDriver::Click(kManage + "/ActiveLeft"));
    EXPECT_EQ(TestDriver::TextOf(kChange + "/Equipped/Name"), "Bash");
    EXPECT_FALSE(TestDriver::IsShown(kChange + "/Candidate1"));
    ASSERT_TRUE(TestDriver::Click(kChange + "/Equipped"));
    EXPECT_FALSE(TestDriver::IsShown(kChange));
    EXPECT_EQ(Skills().Skill_activeLeft(), kBash);

    // The auto-cast slot lists the other learned auto-cast skill.
    Skills().AddPointToSkill(kDoubleSwing);
    ASSERT_TRUE(TestDriver::Click(kManage + "/Autocast"));
    EXPECT_EQ(TestDriver::TextOf(kChange + "/Equipped/Name"), "Strike");
    EXPECT_EQ(TestDriver::TextOf(kChange + "/Candidate1/Name"), "Double Swing");
    // Bash and War Cry are learned as well, but active skills are not offered for the auto-cast
    // slot.
    EXPECT_FALSE(TestDriver::IsShown(kChange + "/Candidate2"));
}

// An empty slot that no learned skill fits says so instead of showing a blank popup;
// a slot with its skill, or with something to choose, shows no such line.
TEST_F(SkillGame, AnEmptySlotWithNothingToChooseSaysNoSkillCanGoThereYet) {
    ReachHubWithClass();
    // The rows share one hero, so their order matters. Bash is learned in the last row; learned
    // earlier, it would give the empty ActiveLeft slot something to choose and break that row.
    struct Case {
        const char* slot;
        bool learnBash;  // an active skill to choose
        bool saysNone;
    } const cases[] = {
        {"Trigger", false, true},
        {"ActiveLeft", false, true},
        {"Autocast", false, false},  // holds Strike
        {"ActiveRight", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        if (c.learnBash) Skills().AddPointToSkill(kBash);
        OpenSkills();
        ASSERT_TRUE(TestDriver::Click(kManage + "/" + c.slot));
        ASSERT_TRUE(TestDriver::IsShown(kChange));
        EXPECT_EQ(TestDriver::IsShown(kChange + "/NoSkill"), c.saysNone);
        if (c.saysNone) {
            // Compared with the popup's own constant, so rewording the line does not break the
            // test.
            EXPECT_EQ(TestDriver::TextOf(kChange + "/NoSkill"), PopupSkillChange::kNoSkill);
            EXPECT_FALSE(TestDriver::IsShown(kChange + "/Equipped"));
            EXPECT_FALSE(TestDriver::IsShown(kChange + "/Candidate1"));
        }
        ASSERT_TRUE(TestDriver::Click(kChange + "/Close"));
        // Back to the hub, because the next row's OpenSkills() starts from the main panel.
        ASSERT_TRUE(TestDriver::Click(kPanel + "/ShareContent/Hub"));
    }
}

TEST_F(SkillGame, AutoPlaceWithOneActiveSkillFillsTheLeftSlotOnly) {
    ReachHubWithClass();
    // A fixed seed makes any random draw in the placement repeat from run to run.
    Random::Seed(7);
    Skills().AddPointToSkill(kBash);
    // 0 marks an empty slot. Clearing it lets the test see Strike being put back by the placement
    // and not just left there.
    Skills().SetSkill_autoCast(0);
    OpenSkills();
    ASSERT_TRUE(TestDriver::Click(kManage + "/AutoPlace"));
    EXPECT_EQ(LogCount("On Auto place Skill"), 1);
    EXPECT_EQ(Skills().Skill_autoCast(), kStrike);
    EXPECT_EQ(Skills().Skill_activeLeft(), kBash);
    // The single active skill goes to the left slot and is not repeated on the right. No trigger
    // skill is learned, so that slot stays at 0 too.
    EXPECT_EQ(Skills().Skill_activeRight(), 0);
    EXPECT_EQ(Skills().Skill_trigger(), 0);
    EXPECT_EQ(TestDriver::TextOf(kManage + "/ActiveLeft/Name"), "Bash");
    EXPECT_EQ(TestDriver::TextOf(kManage + "/ActiveRight/Name"), "No attached skill");
    EXPECT_EQ(TestDriver::TextOf(kManage + "/Autocast/Name"), "Strike");
}

TEST_F(SkillGame, TheTablePageShowsTreesPointsAndMarkers) {
    ReachHubWithClass();
    // Level 5 lies between the needs of Bash (4) and Double Swing (8). With points and gold at
    // hand, the hero level alone decides which of the three cells shows the marker.
    HubRecords::Stats()->SetHeroLevel(5);
    Skills().SetUndistributePoint(2);
    HubRecords::Wallet()->SetGold(1000);
    OpenTable();
    EXPECT_EQ(TestDriver::TextOf(kTable + "/SkillPoints"), "Skill Points: 2");
    EXPECT_EQ(TestDriver::TextOf(kTable + "/Tab1/Text"), "Blade");
    EXPECT_EQ(TestDriver::TextOf(kTable + "/Tab2/Text"), "Fury");
    EXPECT_EQ(TestDriver::TextOf(kTable + "/Tab3/Text"), "Bulwark");
    EXPECT_EQ(TestDriver::Find(kTable + "/Tab1")->GetComponent<Image>()->sprite, "skill_tab_on");
    EXPECT_EQ(TestDriver::Find(kTable + "/Tab2")->GetComponent<Image>()->sprite, "skill_tab_off");
    // A page has three cells, so two pages mean a tree of four to six skills.
    EXPECT_EQ(TestDriver::TextOf(kTable + "/NavigationPage/Page"), "01/02");
    EXPECT_EQ(TestDriver::TextOf(kTable + "/Skill1/Name"), "Strike");
    EXPECT_EQ(TestDriver::TextOf(kTable + "/Skill1/Level"), "1");
    EXPECT_TRUE(TestDriver::IsShown(kTable + "/Skill1/Upgrade"));
    EXPECT_FALSE(TestDriver::Find(kTable + "/Skill1/Icon")->GetComponent<Image>()->grey);
    // Double Swing needs level 8: unlearned, grey, red requirement, no marker.
    EXPECT_EQ(TestDriver::TextOf(kTable + "/Skill2/Name"), "Double Swing");
    EXPECT_EQ(TestDriver::TextOf(kTable + "/Skill2/Level"), "0");
    EXPECT_TRUE(TestDriver::Find(kTable + "/Skill2/Icon")->GetComponent<Image>()->grey);
    EXPECT_FALSE(TestDriver::IsShown(kTable + "/Skill2/Upgrade"));
    // The raw text is read because the colour tag is part of the check. rfind with position 0
    // gives 0 only if the text starts with the given words, so the skill's own description after
    // them is left open.
    EXPECT_EQ(TestDriver::Find(kTable + "/Skill2/Description")
                  ->GetComponent<Text>()
                  ->text()
                  .rfind("<color=red>Require lvl 8</color>\nAuto cast\n", 0),
              0u);
    // Bash needs level 4: within reach.
    EXPECT_TRUE(TestDriver::IsShown(kTable + "/Skill3/Upgrade"));

    ASSERT_TRUE(TestDriver::Click(kTable + "/NavigationPage/Next"));
    // Cells are numbered within the page: Skill1 on the second page is the tree's fourth skill.
    EXPECT_EQ(TestDriver::TextOf(kTable + "/Skill1/Name"), "Armor Break");
    ASSERT_TRUE(TestDriver::Click(kTable + "/Tab2"));
    // The first tree was left on its second page, and choosing another tree starts again at page
    // one.
    EXPECT_EQ(TestDriver::TextOf(kTable + "/NavigationPage/Page"), "01/02");
    EXPECT_EQ(TestDriver::Find(kTable + "/Tab2")->GetComponent<Image>()->sprite, "skill_tab_on");
    EXPECT_EQ(TestDriver::Find(kTable + "/Tab1")->GetComponent<Image>()->sprite, "skill_tab_off");
    EXPECT_EQ(TestDriver::TextOf(kTable + "/Skill1/Name"), "War Cry");

    // Without gold for the upgrade no marker shows.
    HubRecords::Wallet()->SetGold(100);
    // Clicking the tab draws the cells again with the new gold. Points and hero level are
    // unchanged, so the missing gold alone removes the marker.
    ASSERT_TRUE(TestDriver::Click(kTable + "/Tab1"));
    EXPECT_FALSE(TestDriver::IsShown(kTable + "/Skill1/Upgrade"));
    ASSERT_TRUE(TestDriver::Click(kTable + "/Equipped"));
    EXPECT_TRUE(TestDriver::IsShown(kManage));
    EXPECT_FALSE(TestDriver::IsShown(kTable));
}

TEST_F(SkillGame, ATreeOfSevenSkillsTakesThreePagesAndTheLastShowsOne) {
    ReachHubWithClass("Class2");
    OpenTable();
    EXPECT_EQ(TestDriver::TextOf(kTable + "/Tab1/Text"), "Marksman");
    // Seven skills at three to a page split into 3 + 3 + 1, hence three pages.
    EXPECT_EQ(TestDriver::TextOf(kTable + "/NavigationPage/Page"), "01/03");
    ASSERT_TRUE(TestDriver::Click(kTable + "/NavigationPage/Next"));
    ASSERT_TRUE(TestDriver::Click(kTable + "/NavigationPage/Next"));
    EXPECT_EQ(TestDriver::TextOf(kTable + "/NavigationPage/Page"), "03/03");
    EXPECT_TRUE(TestDriver::IsShown(kTable + "/Skill1"));
    // Cells without a skill must be hidden, or they would go on showing skills of the page before.
    EXPECT_FALSE(TestDriver::IsShown(kTable + "/Skill2"));
    EXPECT_FALSE(TestDriver::IsShown(kTable + "/Skill3"));
}

TEST_F(SkillGame, TheSkillPopupUpgradesForAPointAndItsGoldAndTheTableFollows) {
    ReachHubWithClass();
    HubRecords::Stats()->SetHeroLevel(5);
    // Two points allow exactly two upgrades, so the second one leaves the popup in its refused
    // state while gold remains.
    Skills().SetUndistributePoint(2);
    HubRecords::Wallet()->SetGold(5000);
    OpenTable();
    ASSERT_TRUE(TestDriver::Click(kTable + "/Skill1"));
    ASSERT_TRUE(TestDriver::IsShown(kInfo));
    const SkillData* strike = Skill(kStrike);
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Info"), "Level 1/20\nAuto cast\nRequire lvl 1");
    // The text of the current level comes first, then the marker line, then the text of the level
    // the upgrade would bring.
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Description"),
              strike->GetSkillDescription(1) + "\n\n=====UPGRADE=====\n\n" + strike->GetSkillDescription(2));
    // The cost is looked up by the level the skill has now: GetSkillCost(1) is the price of going
    // from 1 to 2.
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Cost"), std::to_string(strike->GetSkillCost(1)));
    ASSERT_TRUE(TestDriver::IsInteractable(kInfo + "/Upgrade"));

    const int cost1 = strike->GetSkillCost(1), cost2 = strike->GetSkillCost(2);
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Upgrade"));
    EXPECT_EQ(Skills().UndistributePoint(), 1);
    EXPECT_EQ(HubRecords::Wallet()->Gold(), 5000 - cost1);
    EXPECT_EQ(Skills().GetSkill(kStrike)->distributedLevel, 2);
    EXPECT_TRUE(HeroSaved());
    // An upgrade touches two stored texts, the skill in the hero's and the gold in the user's.
    // Saving only one would bring back either the gold or the old level at the next load.
    EXPECT_EQ(KeyValueStore::GetString(UserManager::KEY_USER), HubRecords::User()->Text(UserManager::KEY_USER));
    EXPECT_TRUE(TestDriver::IsShown(kInfo));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Level"), "2");
    // The popup stays open and moves on by one level, and the required hero level now belongs to
    // level 2.
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Info"), "Level 2/20\nAuto cast\nRequire lvl 2");

    ASSERT_TRUE(TestDriver::Click(kInfo + "/Upgrade"));
    EXPECT_EQ(Skills().UndistributePoint(), 0);
    EXPECT_EQ(HubRecords::Wallet()->Gold(), 5000 - cost1 - cost2);
    // No point left: the button is off and the popup says why; the gold is there, so the
    // cost is not red.
    EXPECT_FALSE(TestDriver::IsInteractable(kInfo + "/Upgrade"));
    // The raw text would contain the colour tag if the cost were red, so equality with the bare
    // number also shows that it is not.
    EXPECT_EQ(TestDriver::Find(kInfo + "/Cost")->GetComponent<Text>()->text(), std::to_string(strike->GetSkillCost(3)));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Reason"), "No skill point to spend: each new hero level brings more.");
    // Still 1 after two upgrades: the table behind is not redrawn while the popup is open.
    EXPECT_EQ(LogCount("Force Reset"), 1);

    // Closing redraws the table once, points label included.
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Close"));
    EXPECT_EQ(LogCount("Force Reset"), 2);
    EXPECT_EQ(TestDriver::TextOf(kTable + "/Skill1/Level"), "3");
    EXPECT_EQ(TestDriver::TextOf(kTable + "/SkillPoints"), "Skill Points: 0");
    // Closing without an upgrade does not redraw.
    ASSERT_TRUE(TestDriver::Click(kTable + "/Skill1"));
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Close"));
    // The count stays at 2, because the popup closed without having changed anything.
    EXPECT_EQ(LogCount("Force Reset"), 2);
}

TEST_F(SkillGame, AnUpgradeNeedsItsGoldAndStopsAtTheMaximumLevel) {
    ReachHubWithClass();
    // Level 30 and three points remove every other obstacle, so the gold, one short of the price,
    // is the only thing that blocks the upgrade.
    HubRecords::Stats()->SetHeroLevel(30);
    Skills().SetUndistributePoint(3);
    const SkillData* strike = Skill(kStrike);
    HubRecords::Wallet()->SetGold(strike->GetSkillCost(1) - 1);
    OpenTable();
    ASSERT_TRUE(TestDriver::Click(kTable + "/Skill1"));
    EXPECT_FALSE(TestDriver::IsInteractable(kInfo + "/Upgrade"));
    EXPECT_EQ(TestDriver::Find(kInfo + "/Cost")->GetComponent<Text>()->text(),
              "<color=red>" + std::to_string(strike->GetSkillCost(1)) + "</color>");
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Reason"), "Not enough gold.");
    // Even run directly, the upgrade takes nothing it cannot pay for.
    UISystem::GetPopup<PopupSkillInfo>()->OnApplyUpgrade();
    EXPECT_EQ(Skills().UndistributePoint(), 3);
    EXPECT_EQ(Skills().GetSkill(kStrike)->distributedLevel, 1);
    EXPECT_EQ(HubRecords::Wallet()->Gold(), strike->GetSkillCost(1) - 1);
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Close"));

    // Written straight into the record to skip the upgrades in between. With a million gold and
    // three unspent points, only the maximum level can refuse.
    Skills().GetSkill(kStrike)->distributedLevel = strike->MaximumLevel();
    HubRecords::Wallet()->SetGold(1000000);
    ASSERT_TRUE(TestDriver::Click(kTable + "/Skill1"));
    const std::string description = TestDriver::TextOf(kInfo + "/Description");
    // Compares just the end of the description, as the current level's text stands before it.
    // substr throws if the description is shorter than the expected ending, which also fails the
    // test.
    EXPECT_EQ(description.substr(description.size() - std::string("=====UPGRADE=====\n\nAlready at max level!").size()),
              "=====UPGRADE=====\n\nAlready at max level!");
    EXPECT_FALSE(TestDriver::IsInteractable(kInfo + "/Upgrade"));
    // The upgrade is refused, yet the cost is not red, because red stands for missing gold only.
    EXPECT_EQ(TestDriver::Find(kInfo + "/Cost")->GetComponent<Text>()->text().find("<color=red>"), std::string::npos);
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Reason"), "The skill is at its maximum level.");
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Close"));

    // An unlearned skill: level 0, grey, the level-1 text under the marker, its base cost.
    ASSERT_TRUE(TestDriver::Click(kTable + "/Skill3"));
    const SkillData* bash = Skill(kBash);
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Level"), "0");
    EXPECT_TRUE(TestDriver::Find(kInfo + "/Icon")->GetComponent<Image>()->grey);
    // At level 0 there is no current text, so the description begins with the marker line.
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Description"), "=====UPGRADE=====\n\n" + bash->GetSkillDescription(1));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Cost"), std::to_string(bash->BaseCost()));
    ASSERT_TRUE(TestDriver::Click(kInfo + "/Upgrade"));
    EXPECT_EQ(Skills().GetSkill(kBash)->distributedLevel, 1);
    // The first point turns the skill into a learned one, and the open popup drops the grey at
    // once.
    EXPECT_FALSE(TestDriver::Find(kInfo + "/Icon")->GetComponent<Image>()->grey);
}

// The cost is red exactly when the gold is short; the words say what stops the upgrade,
// in the order the rule tests it.
TEST_F(SkillGame, TheSkillPopupSaysWhyAnUpgradeIsRefused) {
    ReachHubWithClass();
    const SkillData* armorBreak = Skill(104);
    // front() on an empty list is undefined behaviour, so the test stops here if the catalogue
    // gives this skill no requirement.
    ASSERT_FALSE(armorBreak->SkillRequires().empty());
    const RequireSkill& need = armorBreak->SkillRequires().front();
    // Each refused row but the second breaks a single condition. The second lacks both a point and
    // gold, and shows that the point is named first while the cost is still red: the reason and
    // the colour are decided separately.
    const struct Case {
        const char* what;
        int heroLevel, points, gold, cell;  // cell 4: the first of the second page
        std::string reason;
        bool red;
    } cases[] = {
        {"a new player", 1, 0, 5000, 1, "No skill point to spend: each new hero level brings more.", false},
        {"no point and no gold", 1, 0, 0, 1, "No skill point to spend: each new hero level brings more.", true},
        {"level too low", 1, 1, 5000, 2,
         Str::Format("Needs hero level {0}.", Skill(kDoubleSwing)->GetHeroLevelRequire(1)), false},
        {"requirement missing", 30, 1, 5000, 4,
         Str::Format("Needs {0} at level {1}.", need.skillRequire->SkillName(), need.level), false},
        {"gold short", 30, 1, 10, 1, "Not enough gold.", true},
        {"allowed", 30, 1, 5000, 1, "", false},
    };
    // The table is opened only once. The popup reads level, points and gold when it opens, so each
    // row's values count without a redraw of the table.
    OpenTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HubRecords::Stats()->SetHeroLevel(c.heroLevel);
        Skills().SetUndistributePoint(c.points);
        HubRecords::Wallet()->SetGold(c.gold);
        if (c.cell > 3) {
            ASSERT_TRUE(TestDriver::Click(kTable + "/NavigationPage/Next"));
        }
        // Cell 4 is the first cell of the second page: 4 - 3 = 1, so "/Skill1" is clicked after
        // Next.
        ASSERT_TRUE(TestDriver::Click(kTable + "/Skill" + std::to_string(c.cell > 3 ? c.cell - 3 : c.cell)));
        ASSERT_TRUE(TestDriver::IsShown(kInfo));
        EXPECT_EQ(TestDriver::TextOf(kInfo + "/Reason"), c.reason);
        // The button is enabled exactly when there is no reason, so a refusal can never go
        // unexplained in these rows.
        EXPECT_EQ(TestDriver::IsInteractable(kInfo + "/Upgrade"), c.reason.empty());
        const std::string cost = TestDriver::Find(kInfo + "/Cost")->GetComponent<Text>()->text();
        EXPECT_EQ(cost.rfind("<color=red>", 0) == 0, c.red) << cost;
        ASSERT_TRUE(TestDriver::Click(kInfo + "/Close"));
        if (c.cell > 3) {
            // Returns to the first page, on which the next row's cell number is based.
            ASSERT_TRUE(TestDriver::Click(kTable + "/NavigationPage/Previous"));
        }
    }
}

TEST_F(SkillGame, TheReadOnlyViewHasNoUpgrade) {
    ReachHubWithClass();
    auto* popup = UISystem::ShowPopup<PopupSkillInfo>();
    // The level is passed in and not read from the hero, who has not learned Bash here; the popup
    // shows level 5 all the same.
    popup->ShowSkillDisableCommand(Skill(kBash), 5);
    EXPECT_FALSE(TestDriver::IsShown(kInfo + "/Upgrade"));
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Info"), "Level 5/20\nActive\n" + Skill(kBash)->GetSkillRequirement(5));
    // There is no marker line and no next level, only the text of the given level and a line
    // break.
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Description"), Skill(kBash)->GetSkillDescription(5) + "\n");
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Level"), "5");
    EXPECT_EQ(TestDriver::TextOf(kInfo + "/Reason"), "");
}

TEST_F(SkillGame, ResetForGemsGivesBackThePointsAndTooFewGemsOffersTheStore) {
    ReachHubWithClass();
    const int cost = GlobalConfiguration::Hero().RESET_SKILL_COST();
    HubRecords::Stats()->SetHeroLevel(6);
    Skills().AddPointToSkill(kBash);
    Skills().SetSkill_activeLeft(kBash);
    // Starts from zero unspent points, so the points found after the reset all come from it.
    Skills().SetUndistributePoint(0);
    // One gem short of the price, which gives the "1 more gems" in the question below.
    HubRecords::Wallet()->SetGem(cost - 1);
    OpenTable();
    ASSERT_TRUE(TestDriver::Click(kTable + "/ResetSkills"));
    EXPECT_EQ(TestDriver::TextOf(kOptions + "/Title"), "Reset Skills?");
    EXPECT_EQ(TestDriver::TextOf(kOptions + "/Content"),
              "You need 1 more gems to reset skills, do you want to get more?");
    EXPECT_EQ(TestDriver::TextOf(kOptions + "/Confirm/Text"), "Get more!");
    ASSERT_TRUE(TestDriver::Click(kOptions + "/Confirm"));
    EXPECT_TRUE(TestDriver::IsShown("UI/Popups/PopupIAPShop"));
    // Confirming here leads to the shop only: Bash is still learned and nothing was reset.
    EXPECT_NE(Skills().GetSkill(kBash), nullptr);
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupIAPShop/Close"));

    // Exactly the price, so paying leaves 0 and shows that having just enough is accepted.
    HubRecords::Wallet()->SetGem(cost);
    ASSERT_TRUE(TestDriver::Click(kTable + "/ResetSkills"));
    EXPECT_EQ(TestDriver::TextOf(kOptions + "/Content"),
              Str::Format("Do you want to spend {0} gems to get back all skill points?", cost));
    ASSERT_TRUE(TestDriver::Click(kOptions + "/Confirm"));
    EXPECT_EQ(HubRecords::Wallet()->Gem(), 0);
    // A reset skill is removed from the record and not kept at level 0, so looking it up gives
    // null.
    EXPECT_EQ(Skills().GetSkill(kBash), nullptr);
    // The slot that held Bash is emptied along with it, while Strike stays in the auto-cast slot
    // and the hero can still fight.
    EXPECT_EQ(Skills().Skill_activeLeft(), 0);
    EXPECT_EQ(Skills().Skill_autoCast(), kStrike);
    // Points are granted for each level above the first: level 6 gives 6 - 1 = 5 times the
    // configured number. The total follows the hero's level and not the single point spent on
    // Bash.
    const int points = GlobalConfiguration::Hero().SKILL_POINT_PER_LEVEL() * 5;
    EXPECT_EQ(Skills().UndistributePoint(), points);
    EXPECT_EQ(HubRecords::Tracking()->GetValue(HeroTracking::TK_RESET_SK), 1);
    EXPECT_TRUE(HeroSaved());
    // The reset leaves the skill panel for the main one and reports the new total in the dialog's
    // other layout.
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
    EXPECT_EQ(TestDriver::TextOf(kConfirmation + "/Title"), "Skill reset");
    EXPECT_EQ(TestDriver::TextOf(kConfirmation + "/Content"),
              Str::Format("You have {0} skill points! Please use them wisely !", points));
}
