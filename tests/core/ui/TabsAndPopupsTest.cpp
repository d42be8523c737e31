/*
 * Tests tabbed panels and popups, a panel made of component elements, the difference between
 * hiding and force closing, and a popup that plays a state before it closes. One helper gives the
 * same three pages to a panel with header images and to a popup without them, and the tests switch
 * pages by clicking captions. Screens are added before StartScene so that they get registered.
 * Results are read from active flags, sprite names and the shared hook list, which a test clears
 * just before the step it measures.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "core/ui/AnimatedPopup.h"
#include "core/ui/ComponentPanel.h"
#include "core/ui/PanelTab.h"
#include "core/ui/PopupTab.h"
#include "core/ui/Tab.h"
#include "platform/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"

namespace {

using namespace screenfixture;
using Strings = std::vector<std::string>;

class RecordingTab : public Recording<Tab> {
public:
    void RefreshTab() override { Note("RefreshTab"); }
};

// Notes the index without a tag, as in "select.2", and works for panel and popup bases alike.
template <class Base>
class Selecting : public Base {
public:
    void OnSelectTab(int index) override { Hooks().push_back("select." + std::to_string(index)); }
};
class PanelHero : public Selecting<PanelTab> {};
class PopupStore : public Selecting<PopupTab> {};

// Three pages with buttons "Page 0".."Page 2"; headers when withHeaders.
template <class Screen>
void AddPages(Screen* screen, bool withHeaders) {
    GameObject* object = screen->gameObject();
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i);
        GameObject* page = UIFactory::CreateObject("Page" + n, object);
        auto* tab = page->AddComponent<RecordingTab>();
        tab->tag = "page" + n;
        screen->tabs.push_back(tab);
        // Headers stand 230 apart and are 200 wide, so they start at x 20, 250 and 480 without
        // overlapping.
        Button* header = UIFactory::CreateButton("Header" + n, object, {20.0f + 230 * i, 100, 200, 80}, "Page " + n);
        // The index is captured by value; a reference to the loop variable would dangle once the
        // loop has ended.
        header->onClick.AddListener([screen, i] { screen->OpenTab(i); });
        // Pushed in the same order as the tabs, so entry i is the header of page i. Without
        // headers the list stays empty.
        if (withHeaders) screen->tabSelects.push_back(header->gameObject()->GetComponent<Image>());
    }
    screen->tabSelectOn = "tab_on";
    screen->tabSelectOff = "tab_off";
}

class TabTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        hero = AddPanel<PanelHero>("PanelHero");
        AddPages(hero, true);
        store = AddPopup<PopupStore>("PopupStore");
        AddPages(store, false);
        // Has to come after both screens have their pages, since the scene start registers what
        // exists by then.
        StartScene();
    }
    // Covers the panel alone, as the popup has no headers; i must be 0 to 2.
    std::string Header(int i) const { return hero->tabSelects[i]->sprite; }
    PanelHero* hero = nullptr;
    PopupStore* store = nullptr;
};

TEST_F(TabTest, OpeningShowsTheDefaultPageWithItsHeader) {
    UISystem::OpenPanel<PanelHero>();
    EXPECT_TRUE(hero->tabs[0]->isActive());
    EXPECT_FALSE(hero->tabs[1]->isActive());
    EXPECT_EQ(Header(0), "tab_on");
    // Moving from page 0 to page 2 has to change both pages and both headers, and the selection is
    // the last hook noted.
    ASSERT_TRUE(TestDriver::Click("Page 2"));
    EXPECT_EQ(hero->currentIndex, 2);
    EXPECT_FALSE(hero->tabs[0]->isActive());
    EXPECT_TRUE(hero->tabs[2]->isActive());
    EXPECT_EQ(Header(0), "tab_off");
    EXPECT_EQ(Header(2), "tab_on");
    EXPECT_EQ(Hooks().back(), "select.2");
}

TEST_F(TabTest, TheCurrentPageAgainOnlyRefreshesAndStillSelects) {
    UISystem::OpenPanel<PanelHero>();
    TestDriver::Click("Page 1");
    // A name that is neither "tab_on" nor "tab_off": if the second click set the headers again,
    // the marker would be gone.
    hero->tabSelects[1]->SetSprite("marker");
    Hooks().clear();
    ASSERT_TRUE(TestDriver::Click("Page 1"));
    // The order matters too: the page refreshes before the screen hears of the selection.
    EXPECT_EQ(Hooks(), (Strings{"page1.RefreshTab", "select.1"}));
    EXPECT_EQ(Header(1), "marker");  // no header touched
}

TEST_F(TabTest, ReopeningGoesBackToTheDefaultPage) {
    UISystem::OpenPanel<PanelHero>();
    TestDriver::Click("Page 2");
    UISystem::OpenPanel<PanelHub>();
    EXPECT_FALSE(hero->tabs[2]->isActive());  // a page of a hidden screen is not shown
    // Drops the "select.2" of the earlier click, which would fail the loop at the end.
    Hooks().clear();
    UISystem::OpenPanel<PanelHero>();
    EXPECT_EQ(hero->currentIndex, 0);
    EXPECT_TRUE(hero->tabs[0]->isActive());
    // Reads the page's own flag, so the page must have been switched off itself and not merely
    // hidden along with its screen.
    EXPECT_FALSE(hero->tabs[2]->gameObject()->activeSelf());
    EXPECT_EQ(Header(0), "tab_on");
    EXPECT_EQ(Header(2), "tab_off");
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix "select".
    for (auto& h : Hooks()) EXPECT_EQ(h.rfind("select", 0), std::string::npos) << h;  // a refresh selects nothing
}

TEST_F(TabTest, APopupWithoutHeadersSwitchesPagesOnEveryShow) {
    UISystem::ShowPopup<PopupStore>();
    TestDriver::Click("Page 1");
    EXPECT_TRUE(store->tabs[1]->isActive());
    store->Close();
    UISystem::ShowPopup<PopupStore>();
    EXPECT_TRUE(store->tabs[0]->isActive());
    EXPECT_FALSE(store->tabs[1]->isActive());
    EXPECT_EQ(store->GetTab<RecordingTab>(1), store->tabs[1]);
    // There are three pages, so 7 is out of range and gives null instead of reading past the list.
    EXPECT_EQ(store->GetTab<RecordingTab>(7), nullptr);
}

class PartA : public Recording<ComponentElement> {
public:
    void InitElement() override { Note("Init"); }
    void RefreshElement() override { Note("Refresh"); }
    void DestroyElement() override { Note("Destroy"); }
};
// Also a PartA, so a lookup for PartA could match either element and the order of the list
// decides.
class PartB : public PartA {};
class PanelEquipment : public ComponentPanel {};

TEST_F(ScreenTest, AComponentPanelRefreshesItsPartsTwiceThroughOpenPanel) {
    auto* panel = AddPanel<PanelEquipment>("PanelEquipment");
    auto* a = panel->gameObject()->AddComponent<PartA>();
    auto* b = panel->gameObject()->AddComponent<PartB>();
    a->tag = "a";
    b->tag = "b";
    // This order is the order in which the elements are refreshed and destroyed.
    panel->elements = {a, b};
    StartScene();  // clears the init hooks after checking none ran twice
    UISystem::OpenPanel<PanelEquipment>();
    // Two passes over two elements make four entries; a pass reaches b before the next one starts
    // again at a.
    EXPECT_EQ(Hooks(), (Strings{"a.Refresh", "b.Refresh", "a.Refresh", "b.Refresh"}));
    EXPECT_EQ(panel->GetUIComponent<PartB>(), b);
    EXPECT_EQ(panel->GetUIComponent<PartA>(), a);  // is-a: the first element
    Hooks().clear();
    // No frame is advanced before the checks, so the destroy hooks and the unregistering must
    // happen within this call.
    Destroy(panel->gameObject());
    EXPECT_EQ(Hooks(), (Strings{"a.Destroy", "b.Destroy"}));
    EXPECT_EQ(UISystem::GetPanel<PanelEquipment>(), nullptr);
}

TEST_F(ScreenTest, HideSkipsOnPreCloseAndForceCloseRepeats) {
    StartScene();
    UISystem::ShowPopup<PopupSettings>();
    Hooks().clear();
    // Hide closes the popup without telling it, so the list stays empty although the popup is no
    // longer open.
    settings->Hide();
    EXPECT_TRUE(Hooks().empty());
    EXPECT_FALSE(settings->isOpened());
    settings->ForceClose();  // already closed: hook and report again
    EXPECT_EQ(Hooks(), (Strings{"settings.OnPreClose"}));
    EXPECT_FALSE(settings->isOpened());
    EXPECT_EQ(ui->CurrentPopup(), nullptr);
}

class PopupReward : public AnimatedPopup {};

TEST_F(ScreenTest, AnAnimatedPopupClosesAfterItsHideState) {
    auto* popup = AddPopup<PopupReward>("PopupReward");
    popup->animator = popup->gameObject()->AddComponent<Animator>();
    popup->animator->AddState("show", 0.25f);
    popup->animator->AddState("hide", 0.5f);
    popup->key_show = "show";
    popup->key_hide = "hide";
    StartScene();
    UISystem::ShowPopup<PopupReward>();
    EXPECT_TRUE(popup->animator->IsPlaying("show"));
    UISystem::ClosePopup(popup);
    EXPECT_TRUE(popup->animator->IsPlaying("hide"));
    Engine::Advance(0.6875f, 0.0625f);
    EXPECT_TRUE(popup->isOpened());
    EXPECT_EQ(ui->CurrentPopup(), popup);  // counts as open until the state has played
    Engine::Advance(0.125f, 0.0625f);
    EXPECT_FALSE(popup->isOpened());
    EXPECT_EQ(ui->CurrentPopup(), nullptr);
}

}  // namespace
