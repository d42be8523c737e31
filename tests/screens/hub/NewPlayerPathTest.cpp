// A new player's first minutes, through the driver: intro, class choice, hub,
// equipment screen.
#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/config/GlobalConfiguration.h"
#include "core/ui/UISystem.h"
#include "model/data/HeroData.h"
#include "model/data/LevelData.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/records/UserManager.h"
#include "platform/device/Device.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/classes/PopupChooseClass.h"
#include "screens/hub/equipment/PanelEquipment.h"
#include "screens/hub/intro/PanelIntro.h"
#include "screens/hub/main/PanelMain.h"

using hubtest::HubGame;

namespace {
// Object paths for the driver. The tests append child names to most of them, which needs a
// std::string first because these are plain character pointers.
const char* const kLoading = "UI/Panels/PanelIntro/LoadingText";
const char* const kChoose = "UI/Popups/PopupChooseClass";
const char* const kInfo = "UI/Panels/PanelMain/UserInformation";
const char* const kSlots = "UI/Panels/PanelEquipment/EquipmentContent/Slots";
const char* const kChange = "UI/Popups/PopupEquipmentChange";
}  // namespace

TEST_F(HubGame, IntroShowsItsTextsInOrderWithInputOffThenATapOpensTheHub) {
    ReachMainScene();
    std::vector<std::string> shown;
    bool tappedDuringShow = false;
    // At most 384 frames, so an intro that never reaches its last text fails the test instead of
    // hanging it.
    for (int i = 0; i < 32 * 12 && TestDriver::TextOf(kLoading) != "Tap to continue..."; ++i) {
        const std::string text = TestDriver::TextOf(kLoading);
        // Keeps a text only when it differs from the last one kept, since each stays up for many
        // frames. The empty label before the first text is skipped.
        if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        EXPECT_FALSE(EventSystem::IsEnabled()) << "input on during the show at " << text;
        // Tries a tap on every frame and remembers whether any got through. The |= doesn't
        // short-circuit, so the tap is made each time.
        tappedDuringShow |= TestDriver::Tap();
        TestDriver::Frame();
    }
    // The loop stops on the last text before storing it, so it is added here. After a timeout this
    // adds whatever is showing, and the comparison fails.
    shown.push_back(TestDriver::TextOf(kLoading));
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading Monsters...", "Loading Maps...", "Loading Characters...",
                                               "Final loading...", "Tap to continue..."}));
    EXPECT_FALSE(tappedDuringShow);
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelIntro"));
    EXPECT_FALSE(TestDriver::IsShown("UI/Panels/PanelMain"));

    // Input comes back with the last text, and only then does the same tap count.
    EXPECT_TRUE(EventSystem::IsEnabled());
    ASSERT_TRUE(TestDriver::Tap()) << TestDriver::LastError();
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
    EXPECT_FALSE(TestDriver::IsShown("UI/Panels/PanelIntro"));
    // The label can still be read although its panel is now hidden.
    EXPECT_EQ(TestDriver::TextOf("UI/Panels/PanelIntro/Version"), GlobalConfiguration::Version().CLIENT_VERSION());
}

// Each loading text keeps its fixed wait whatever the frame time; only the fades stretch.
TEST_F(HubGame, LoadingTextsKeepTheirWaitsOnASlowDevice) {
    // Four frames a second, used both to reach the scene and to run the intro.
    const float step = 0.25f;
    ReachMainScene(step);
    // Each text with the time at which it was first seen, counted from the start of the loop.
    std::vector<std::pair<std::string, float>> changes;
    float t = 0;
    for (int i = 0; i < 200 && TestDriver::TextOf(kLoading) != "Tap to continue..."; ++i) {
        const std::string text = TestDriver::TextOf(kLoading);
        if (!text.empty() && (changes.empty() || changes.back().first != text)) changes.emplace_back(text, t);
        TestDriver::Frame(step);
        t += step;
    }
    changes.emplace_back(TestDriver::TextOf(kLoading), t);
    // Fatal, because the loop below reads up to index 4.
    ASSERT_EQ(changes.size(), 5u);
    // The gaps between one text and the next: five texts give four waits. A change is noticed only
    // between frames, so one step of tolerance is needed; a 1.7 second wait may show up at 1.75.
    const float waits[] = {1.0f, 1.0f, 1.0f, 1.7f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(changes[i + 1].second - changes[i].second, waits[i], step) << changes[i].first;
}

TEST_F(HubGame, ANewPlayerMustChooseAClassAndTheHubThenShowsIt) {
    // Reaches the hub with no class chosen, unlike the tests below that start with
    // ReachHubWithClass.
    ReachHub();
    ASSERT_TRUE(TestDriver::IsShown(kChoose));
    EXPECT_TRUE(LogCount("Force select class") >= 1);
    // The hero information stays empty until a class is chosen.
    EXPECT_EQ(TestDriver::TextOf(std::string(kInfo) + "/HeroName"), "");

    // The back key cannot leave the choice.
    TestDriver::Back();
    // One frame for a close to take effect, so the check isn't passed merely by looking too early.
    TestDriver::Frame();
    EXPECT_TRUE(TestDriver::IsShown(kChoose));

    // Entry 0 is selected on showing; the second class loads its details.
    EXPECT_EQ(TestDriver::TextOf(std::string(kChoose) + "/ClassInfo/ClassName"), "Warrior");
    // A click has to update the details and move the selection mark, so the first entry's mark is
    // checked to be gone as well.
    ASSERT_TRUE(TestDriver::Click(std::string(kChoose) + "/Class2"));
    EXPECT_EQ(TestDriver::TextOf(std::string(kChoose) + "/ClassInfo/ClassName"), "Ranger");
    EXPECT_TRUE(TestDriver::IsShown(std::string(kChoose) + "/Class2/Selected"));
    EXPECT_FALSE(TestDriver::IsShown(std::string(kChoose) + "/Class1/Selected"));

    // Cancelling the confirmation brings the picture back and keeps the selection.
    ASSERT_TRUE(TestDriver::Click(std::string(kChoose) + "/Accept"));
    EXPECT_EQ(TestDriver::TextOf("UI/Popups/PopupDialog/Options/Title"), "Start Game!");
    EXPECT_EQ(TestDriver::TextOf("UI/Popups/PopupDialog/Options/Content"),
              "Do you want to start your adventure as [Ranger]?");
    // The hero picture is hidden while the dialog is open.
    EXPECT_FALSE(TestDriver::IsShown(std::string(kChoose) + "/ClassInfo/Hero"));
    // Found by the button's own name rather than by a full path.
    ASSERT_TRUE(TestDriver::Click("Select other"));
    EXPECT_TRUE(TestDriver::IsShown(std::string(kChoose) + "/ClassInfo/Hero"));
    EXPECT_EQ(TestDriver::TextOf(std::string(kChoose) + "/ClassInfo/ClassName"), "Ranger");

    ASSERT_TRUE(TestDriver::Click(std::string(kChoose) + "/Accept"));
    ASSERT_TRUE(TestDriver::Click("UI/Popups/PopupDialog/Options/Confirm"));
    // Lets the confirmation finish before the popup is checked.
    TestDriver::Frame();
    EXPECT_FALSE(TestDriver::IsShown(kChoose));

    HeroStats* stats = HubRecords::Stats();
    // Fatal, because the next line reads through the hero's data.
    ASSERT_TRUE(stats->IsSelectClass());
    EXPECT_EQ(stats->GetHeroData()->Id(), 2);
    // Choosing counts once for the class taken, while the other class counter checked here stays
    // at 0.
    EXPECT_EQ(HubRecords::Tracking()->GetValue(HeroTracking::TK_CLASS_TF), 1);
    EXPECT_EQ(HubRecords::Tracking()->GetValue(HeroTracking::TK_CLASS_SW), 0);
    // Accepting saved the managers.
    EXPECT_FALSE(KeyValueStore::GetString(UserManager::KEY_HERO).empty());

    // No restart: the same hub now shows the hero and the wallet.
    EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
    EXPECT_EQ(TestDriver::TextOf(std::string(kInfo) + "/HeroName"), "Ranger");
    EXPECT_EQ(TestDriver::TextOf(std::string(kInfo) + "/Level"), "LEVEL 1");
    EXPECT_EQ(TestDriver::TextOf(std::string(kInfo) + "/Gold"), "0");
    EXPECT_EQ(TestDriver::TextOf(std::string(kInfo) + "/Gem"), "0");
    EXPECT_EQ(TestDriver::TextOf(std::string(kInfo) + "/Soul"), "0");
    EXPECT_EQ(TestDriver::TextOf(std::string(kInfo) + "/Exp"), "0.00%");

    // The labels follow the wallet's events.
    HubRecords::Wallet()->AddGold(1250);
    HubRecords::Wallet()->AddGem(7);
    EXPECT_EQ(TestDriver::TextOf(std::string(kInfo) + "/Gold"), "1250");
    EXPECT_EQ(TestDriver::TextOf(std::string(kInfo) + "/Gem"), "7");
}

TEST_F(HubGame, ExperienceTextAndBarFollowTheHeroAndReadMaxAtTheTop) {
    ReachHubWithClass();
    HeroStats* stats = HubRecords::Stats();
    LevelData* table = stats->GetHeroData()->GetLevelData();
    ASSERT_NE(table, nullptr);
    // Edits the loaded level table in place. The hero is at level 1 and exps[1] is the threshold
    // for that level, so 150 of 600 gives 0.25: "25.00%" in the text and a quarter of the bar.
    table->exps[1] = 600;
    stats->SetExp(150);
    EXPECT_EQ(TestDriver::TextOf(std::string(kInfo) + "/Exp"), "25.00%");
    EXPECT_FLOAT_EQ(TestDriver::FillOf(std::string(kInfo) + "/ExpBar"), 0.25f);
    // A broken table with a zero threshold shows 0 instead of dividing by it.
    table->exps[1] = 0;
    // The experience goes to 0 as well, so an unguarded division would be 0 / 0 and give no usable
    // number for the text or the bar.
    stats->SetExpAbsolutely(0);
    stats->SetExp(0);
    EXPECT_EQ(TestDriver::TextOf(std::string(kInfo) + "/Exp"), "0.00%");
    EXPECT_FLOAT_EQ(TestDriver::FillOf(std::string(kInfo) + "/ExpBar"), 0.0f);

    // Read from the configuration, so the test follows a change of the level cap.
    const int top = GlobalConfiguration::Hero().MAX_LEVEL();
    stats->SetHeroLevel(top);
    EXPECT_EQ(TestDriver::TextOf(std::string(kInfo) + "/Level"), "LEVEL " + std::to_string(top));
    // At the top level the amount no longer matters: any number reads "MAX" and the bar is full.
    stats->SetExpAbsolutely(12345);
    stats->SetExp(12345);
    EXPECT_EQ(TestDriver::TextOf(std::string(kInfo) + "/Exp"), "MAX");
    EXPECT_FLOAT_EQ(TestDriver::FillOf(std::string(kInfo) + "/ExpBar"), 1.0f);
}

TEST_F(HubGame, OpeningTheHubRaisesTheCountersAndNeverLowersThem) {
    ReachHubWithClass();
    // The second arguments 4, 5 and 6 differ so that each worn item raises a different one of the
    // three equipment counters below.
    Equipment* helm = GiveEquipment("EQ_IRON_HELM", 4);
    Equipment* ring = GiveEquipment("EQ_SIGNET_RING", 5);
    Equipment* charm = GiveEquipment("EQ_LUCKY_CHARM", 6);
    HeroInventory* worn = HubRecords::Worn();
    ASSERT_TRUE(worn->ReplaceEquippedItem(helm));
    ASSERT_TRUE(worn->ReplaceEquippedItem(ring));
    ASSERT_TRUE(worn->ReplaceEquippedItem(charm));
    // Set on the model directly; the counters are expected to catch up when the hub opens again.
    HubRecords::Stats()->SetHeroLevel(3);

    // Leaving for the equipment screen and coming back is what opens the hub anew.
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/ShareContent/Equipment"));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelEquipment/ShareContent/Hub"));
    HeroTracking* tracking = HubRecords::Tracking();
    EXPECT_EQ(tracking->GetValue(HeroTracking::TK_LEVEL), 3);
    EXPECT_EQ(tracking->GetValue(HeroTracking::TK_EQ_RARE), 1);
    EXPECT_EQ(tracking->GetValue(HeroTracking::TK_EQ_VERYRARE), 1);
    EXPECT_EQ(tracking->GetValue(HeroTracking::TK_EQ_MASTERWORK), 1);

    // With the helm off, a counter that simply copied the current state would fall back to 0 on
    // the next opening. It must stay at 1.
    ASSERT_TRUE(worn->Unload(helm));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/ShareContent/Equipment"));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelEquipment/ShareContent/Hub"));
    EXPECT_EQ(tracking->GetValue(HeroTracking::TK_EQ_RARE), 1);
}

TEST_F(HubGame, EquipmentScreenShowsNineSlotsAndWearsAndTakesOffABagItem) {
    ReachHubWithClass();
    // The last argument is the level, which the worn slot shows later as "+3".
    Equipment* helm = GiveEquipment("EQ_IRON_HELM", 2, 1, 3);
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/ShareContent/Equipment"));
    ASSERT_TRUE(TestDriver::IsShown("UI/Panels/PanelEquipment"));
    EXPECT_EQ(TestDriver::TextOf("UI/Panels/PanelEquipment/BasicInformation/ClassInfo"), "Warrior Level 1");
    EXPECT_EQ(TestDriver::TextOf("UI/Panels/PanelEquipment/BasicInformation/TitleInfo"), "Title: [None]");
    for (const char* slot :
         {"Helm", "Armor", "Gloves", "Boots", "Amulet", "Accessory", "Charm", "PrimaryWeapon", "SecondaryWeapon"}) {
        EXPECT_TRUE(TestDriver::IsShown(std::string(kSlots) + "/" + slot)) << slot;
        // An empty slot stays visible and hides only its item.
        EXPECT_FALSE(TestDriver::IsShown(std::string(kSlots) + "/" + slot + "/Item")) << slot;
    }
    // No bonus yet: plain numbers, no colour tags.
    auto* attributes =
        TestDriver::Find("UI/Panels/PanelEquipment/BasicInformation/AttributeInfo")->GetComponent<Text>();
    // Looks for the start of a colour tag in the raw text.
    EXPECT_EQ(attributes->text().find("<#"), std::string::npos) << attributes->text();

    // Wear from the candidate's card.
    ASSERT_TRUE(TestDriver::Click(std::string(kSlots) + "/Helm"));
    ASSERT_TRUE(TestDriver::IsShown(kChange));
    // Nothing is worn yet, so the current card is hidden, and the one helm in the bag fills the
    // first candidate card only.
    EXPECT_FALSE(TestDriver::IsShown(std::string(kChange) + "/Current"));
    EXPECT_EQ(TestDriver::TextOf(std::string(kChange) + "/Candidate1/Name"), "Iron Helm");
    EXPECT_FALSE(TestDriver::IsShown(std::string(kChange) + "/Candidate2"));
    EXPECT_EQ(TestDriver::TextOf(std::string(kChange) + "/NavigationPage/Page"), "01/01");
    ASSERT_TRUE(TestDriver::Click(std::string(kChange) + "/Candidate1/Wear"));
    EXPECT_FALSE(TestDriver::IsShown(kChange));
    EXPECT_EQ(LogCount("Replace success"), 1);
    EXPECT_EQ(HubRecords::Worn()->Helm(), helm);
    // Position 2 means worn and 1 means in the bag, as the take-off below shows.
    EXPECT_EQ(helm->Position(), 2);
    EXPECT_TRUE(TestDriver::IsShown(std::string(kSlots) + "/Helm/Item"));
    EXPECT_EQ(TestDriver::TextOf(std::string(kSlots) + "/Helm/Item/Property"), "+3");
    // Wearing saved the inventory: the stored text holds the item as worn.
    EXPECT_NE(KeyValueStore::GetString(InventoryManager::KEY_EQUIP), "");

    // A take-off from the worn item's card puts it back in the bag.
    ASSERT_TRUE(TestDriver::Click(std::string(kSlots) + "/Helm"));
    ASSERT_TRUE(TestDriver::IsShown(std::string(kChange) + "/Current"));
    // The worn helm has left the bag, so it shows as the current item and isn't offered as its own
    // replacement.
    EXPECT_FALSE(TestDriver::IsShown(std::string(kChange) + "/Candidate1"));
    ASSERT_TRUE(TestDriver::Click(std::string(kChange) + "/Current/Take off"));
    EXPECT_FALSE(TestDriver::IsShown(kChange));
    // Counts the log line as well as the result, so the take-off must happen exactly once.
    EXPECT_EQ(LogCount("Unequip success"), 1);
    EXPECT_EQ(HubRecords::Worn()->Helm(), nullptr);
    EXPECT_EQ(helm->Position(), 1);
    EXPECT_FALSE(TestDriver::IsShown(std::string(kSlots) + "/Helm/Item"));
}

TEST_F(HubGame, WearingIntoAnOccupiedSlotPutsTheOldItemAmongTheCandidates) {
    ReachHubWithClass();
    Equipment* first = GiveEquipment("EQ_IRON_HELM");
    Equipment* second = GiveEquipment("EQ_LEATHER_HOOD");
    // Worn through the model before the screen opens, so the screen has to read the state rather
    // than learn of it from its own popup.
    ASSERT_TRUE(HubRecords::Worn()->ReplaceEquippedItem(first));
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/ShareContent/Equipment"));
    ASSERT_TRUE(TestDriver::Click(std::string(kSlots) + "/Helm"));
    EXPECT_EQ(TestDriver::TextOf(std::string(kChange) + "/Current/Name"), "Iron Helm");
    // Fatal, because the click below would otherwise wear some other item.
    ASSERT_EQ(TestDriver::TextOf(std::string(kChange) + "/Candidate1/Name"), "Leather Hood");
    ASSERT_TRUE(TestDriver::Click(std::string(kChange) + "/Candidate1/Wear"));
    EXPECT_EQ(HubRecords::Worn()->Helm(), second);
    // The old helm goes back to the bag instead of being lost, which is why it returns as a
    // candidate when the popup opens again.
    EXPECT_EQ(first->Position(), 1);

    ASSERT_TRUE(TestDriver::Click(std::string(kSlots) + "/Helm"));
    EXPECT_EQ(TestDriver::TextOf(std::string(kChange) + "/Current/Name"), "Leather Hood");
    EXPECT_EQ(TestDriver::TextOf(std::string(kChange) + "/Candidate1/Name"), "Iron Helm");
    // A slot with nothing worn and nothing in the bag: hidden current card, one empty page.
    ASSERT_TRUE(TestDriver::Click(std::string(kChange) + "/Close"));
    // The popup is used again for another slot, so neither card may keep a helm from before. The
    // page text still reads "01/01", not "00/00" or "01/00".
    ASSERT_TRUE(TestDriver::Click(std::string(kSlots) + "/Boots"));
    EXPECT_FALSE(TestDriver::IsShown(std::string(kChange) + "/Current"));
    EXPECT_FALSE(TestDriver::IsShown(std::string(kChange) + "/Candidate1"));
    EXPECT_EQ(TestDriver::TextOf(std::string(kChange) + "/NavigationPage/Page"), "01/01");
}

// Every screen button of the hub opens its own screen.
TEST_F(HubGame, EveryHubButtonOpensItsScreen) {
    ReachHubWithClass();
    // The button is a path under the main panel; the screen is a full path, since popups and
    // panels have different parents.
    struct Case {
        const char* button;
        const char* screen;
    };
    const Case cases[] = {
        {"Buttons/Adventure", "UI/Panels/PanelAdventure"},
        {"Buttons/Instances", "UI/Panels/PanelInstance"},
        {"Buttons/Arena", "UI/Panels/PanelArena"},
        {"Buttons/Shop", "UI/Panels/PanelShop"},
        {"Buttons/Alchemy", "UI/Panels/PanelAlchemy"},
        {"Buttons/World Chat", "UI/Panels/PanelWorldChat"},
        {"Buttons/Quests", "UI/Popups/PopupQuest"},
        {"Buttons/Achievements", "UI/Popups/PopupAchievement"},
        {"Buttons/Chests", "UI/Popups/PopupChest"},
        {"Buttons/Inbox", "UI/Popups/PopupInbox"},
        {"Buttons/Settings", "UI/Popups/PopupSettings"},
        {"Buttons/About", "UI/Popups/PopupAboutUs"},
        {"UserInformation/Cloud", "UI/Popups/PopupCloud"},
        {"UserInformation/GemStore", "UI/Popups/PopupIAPShop"},
        {"ShareContent/Equipment", "UI/Panels/PanelEquipment"},
        {"ShareContent/Inventory", "UI/Panels/PanelInventory"},
        {"ShareContent/Skills", "UI/Panels/PanelSkill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(TestDriver::Click(std::string("UI/Panels/PanelMain/") + c.button)) << TestDriver::LastError();
        // Half a second for the screen to open before it is checked.
        TestDriver::Advance(0.5f);
        EXPECT_TRUE(TestDriver::IsShown(c.screen));
        // Starts over for each button, because not every screen leads back the same way. The check
        // above isn't fatal, so one wrong screen doesn't keep the later buttons from being tried.
        RestartToHub();
    }
}

// Every screen outside the hub leads back to it, by its own control or by the back key
// where it takes one; the online screens do so when the player declines to log in.
TEST_F(HubGame, EveryOtherScreenLeadsBackToTheHub) {
    ReachHubWithClass();
    // The online screens ask for a login in a dialog; its cancel button is their way back here.
    const std::string declineLogin = "UI/Popups/PopupDialog/Options/Cancel";
    struct Case {
        const char* open;  // under the hub
        const char* screen;
        std::string back;  // the control that leads back; empty for the back key
    };
    // A screen that takes both ways has two rows, one with its control and one with an empty
    // string for the back key.
    const Case cases[] = {
        {"Buttons/Adventure", "UI/Panels/PanelAdventure", "UI/Panels/PanelAdventure/Back"},
        {"Buttons/Instances", "UI/Panels/PanelInstance", "UI/Panels/PanelInstance/Back"},
        {"Buttons/Shop", "UI/Panels/PanelShop", "UI/Panels/PanelShop/Back"},
        {"Buttons/Shop", "UI/Panels/PanelShop", ""},
        {"Buttons/Alchemy", "UI/Panels/PanelAlchemy", "UI/Panels/PanelAlchemy/Back"},
        {"Buttons/Alchemy", "UI/Panels/PanelAlchemy", ""},
        {"ShareContent/Equipment", "UI/Panels/PanelEquipment", "UI/Panels/PanelEquipment/ShareContent/Hub"},
        {"ShareContent/Inventory", "UI/Panels/PanelInventory", "UI/Panels/PanelInventory/ShareContent/Hub"},
        {"ShareContent/Inventory", "UI/Panels/PanelInventory", ""},
        {"ShareContent/Skills", "UI/Panels/PanelSkill", "UI/Panels/PanelSkill/ShareContent/Hub"},
        {"ShareContent/Skills", "UI/Panels/PanelSkill", ""},
        {"Buttons/Arena", "UI/Panels/PanelArena", declineLogin},
        {"Buttons/World Chat", "UI/Panels/PanelWorldChat", declineLogin},
    };
    // There is no restart here: each case starts from the hub that the one before returned to, so
    // the steps along the way are fatal.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " back by " + (c.back.empty() ? "the back key" : c.back));
        ASSERT_TRUE(TestDriver::Click(std::string("UI/Panels/PanelMain/") + c.open)) << TestDriver::LastError();
        // Also gives the login dialog of the online screens time to appear before it is declined.
        TestDriver::Advance(0.5f);
        ASSERT_TRUE(TestDriver::IsShown(c.screen));
        if (c.back.empty()) {
            ASSERT_TRUE(TestDriver::Back()) << TestDriver::LastError();
        } else {
            ASSERT_TRUE(TestDriver::Click(c.back)) << TestDriver::LastError();
        }
        TestDriver::Frame();
        EXPECT_TRUE(TestDriver::IsShown("UI/Panels/PanelMain"));
        // The old screen must be gone, not merely covered by the hub.
        EXPECT_FALSE(TestDriver::IsShown(c.screen));
    }
}

TEST_F(HubGame, FeedbackAndLinksOpenEncodedAddresses) {
    ReachHubWithClass();
    // The fields are changed on the live panel, so the click has to build the address from their
    // current values.
    auto* hub = UISystem::GetPanel<PanelMain>();
    hub->mail_to = "help@kestrivon.example";
    hub->subject = "Bug & idea";
    hub->body = "a=b?c";
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Feedback"));
    // Subject and body are percent-encoded, the space as %20. A raw & in the subject would end
    // that field and start another, and the = and ? in the body are escaped too.
    EXPECT_EQ(Device::LastOpenedURL(), "mailto:help@kestrivon.example?subject=Bug%20%26%20idea&body=a%3Db%3Fc");
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Rate Us"));
    EXPECT_EQ(Device::LastOpenedURL(), hub->storePageURL);
}

TEST_F(HubGame, ChangePopupPagesThroughTheBagItemsOfTheSlotsType) {
    ReachHubWithClass();
    // Five helms that differ only in level, 1 to 5, so the level text tells which one a card
    // holds.
    for (int i = 0; i < 5; ++i) GiveEquipment("EQ_IRON_HELM", 1, 1, i + 1);
    GiveEquipment("EQ_IRON_GREAVES");  // another type: never a helm candidate
    ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/ShareContent/Equipment"));
    ASSERT_TRUE(TestDriver::Click(std::string(kSlots) + "/Helm"));
    // Two cards a page.
    EXPECT_EQ(TestDriver::TextOf(std::string(kChange) + "/NavigationPage/Page"), "01/03");
    // The second card holds the second helm given, so the candidates keep the order of the bag.
    // Five helms at two a page make three pages, and the greaves would show up here as a sixth
    // item if the type were ignored.
    EXPECT_EQ(TestDriver::TextOf(std::string(kChange) + "/Candidate2/Property"), "+2");
    ASSERT_TRUE(TestDriver::Click(std::string(kChange) + "/NavigationPage/Next"));
    EXPECT_EQ(TestDriver::TextOf(std::string(kChange) + "/NavigationPage/Page"), "02/03");
    EXPECT_EQ(TestDriver::TextOf(std::string(kChange) + "/Candidate1/Property"), "+3");
    ASSERT_TRUE(TestDriver::Click(std::string(kChange) + "/NavigationPage/Next"));
    // The third page starts at the fifth helm.
    EXPECT_EQ(TestDriver::TextOf(std::string(kChange) + "/Candidate1/Property"), "+5");
    // The last page is half full, so the second card must be hidden instead of keeping the helm
    // from the page before.
    EXPECT_FALSE(TestDriver::IsShown(std::string(kChange) + "/Candidate2"));
}
