/*
 * Tests the small UI parts: page navigation, the instance pool and the floating texts built on it,
 * a toggle, delayed self-destruction and the typed tip line. Navigation and floating text run
 * inside the screen fixture, because they need an open panel or its canvas, while the others make
 * do with bare objects. Time passes only through Engine::Advance, so delays and fades are checked
 * at known moments without real waiting.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "core/data/Datas.h"
#include "core/data/TipData.h"
#include "core/ui/EToggle.h"
#include "core/ui/Factory.h"
#include "core/ui/HoverTextFactory.h"
#include "core/ui/NavigationPage.h"
#include "core/ui/SelfDestruct.h"
#include "core/ui/UITips.h"
#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace screenfixture;

class NavigationTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        StartScene();
        // The buttons are clicked by path, so the panel that holds them has to be open.
        UISystem::OpenPanel<PanelHub>();
        nav = BuildNavigationPage(hub->gameObject(), {160, 900, 400, 80});
        // Counts how often the page action runs, which tells real page changes from calls that did
        // nothing.
        nav->SetAction([this] { ++changes; });
    }
    NavigationPage* nav = nullptr;
    int changes = 0;
    const std::string prev = "UI/Panels/PanelHub/NavigationPage/Previous";
    const std::string next = "UI/Panels/PanelHub/NavigationPage/Next";
    const std::string text = "UI/Panels/PanelHub/NavigationPage/Page";
};

TEST_F(NavigationTest, ZeroPagesShowOneOfOneWithBothButtonsOff) {
    // A maximum of 0 is shown as one page. Page 1 is then both first and last, so neither button
    // can be used.
    nav->SetMaximumPage(0);
    EXPECT_EQ(TestDriver::TextOf(text), "01/01");
    EXPECT_FALSE(TestDriver::IsInteractable(prev));
    EXPECT_FALSE(TestDriver::IsInteractable(next));
    EXPECT_FALSE(TestDriver::Click(next));
    EXPECT_EQ(changes, 0);
}

TEST_F(NavigationTest, PagesStepWithinTheirRange) {
    nav->SetMaximumPage(3);
    EXPECT_EQ(changes, 0);  // setting the maximum runs no action
    EXPECT_FALSE(TestDriver::IsInteractable(prev));
    ASSERT_TRUE(TestDriver::Click(next));
    ASSERT_TRUE(TestDriver::Click(next));
    EXPECT_EQ(TestDriver::TextOf(text), "03/03");
    EXPECT_EQ(nav->CurrentPage(), 3);
    EXPECT_FALSE(TestDriver::IsInteractable(next));
    // Calls the method directly, past the disabled button, so the range check in the method itself
    // is tested.
    nav->OnClick_NextPage();  // past the last page: nothing, no action
    EXPECT_EQ(changes, 2);
    ASSERT_TRUE(TestDriver::Click(prev));
    EXPECT_EQ(TestDriver::TextOf(text), "02/03");
    EXPECT_EQ(changes, 3);
    // Unlike setting the maximum, going back to the default page does run the action, so the count
    // rises from 3 to 4.
    nav->SetToDefault();
    EXPECT_EQ(TestDriver::TextOf(text), "01/03");
    EXPECT_EQ(changes, 4);
    nav->OnClick_PreviousPage();
    EXPECT_EQ(changes, 4);
    nav->SetMaximumPage(120);
    // Two digits are the least shown, not a limit: 1 becomes "01" while 120 keeps its three.
    EXPECT_EQ(TestDriver::TextOf(text), "01/120");
}

class Item : public FactoryInstance {
public:
    int resets = 0;
    int inits = 0;
    // Switches itself off, which is what makes a fresh copy free for the pool. The counters tell
    // setting up, once per copy, from resetting, once per handing out.
    void Init() override {
        ++inits;
        gameObject()->SetActive(false);
    }
    void ResetInstance() override { ++resets; }
};
class ItemFactory : public Factory<Item> {};

// Builds a new object on every call; the pool calls it whenever it needs another copy.
GameObject* ItemTemplate(GameObject* parent) {
    GameObject* o = GameObject::Create("Item", parent);
    o->AddComponent<Item>();
    return o;
}

TEST(FactoryTest, HandsOutFreeCopiesAndGrowsWhenAllAreInUse) {
    auto* pool = GameObject::Create("Pool")->AddComponent<ItemFactory>();
    pool->templateObject = ItemTemplate;
    pool->root = pool->gameObject();
    // Init makes these two copies at once, as children of the root.
    pool->preloadInstance = 2;
    pool->Init();
    ASSERT_EQ(pool->count(), 2);
    EXPECT_EQ(pool->gameObject()->childCount(), 2);
    Item* a = pool->GetInstance();
    EXPECT_EQ(a->resets, 1);
    EXPECT_FALSE(a->gameObject()->activeSelf());  // the pool does not show it
    // Being active is what marks a copy as in use. The caller must switch it on, as otherwise the
    // pool would still take it for free.
    a->gameObject()->SetActive(true);
    Item* b = pool->GetInstance();
    b->gameObject()->SetActive(true);
    Item* c = pool->GetInstance();  // none free: a new copy
    EXPECT_EQ(pool->count(), 3);
    EXPECT_EQ(c->inits, 1);
    c->gameObject()->SetActive(true);

    // Switches the copies off but keeps them, which makes all three free again.
    pool->ClearAll();
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(pool->count(), 3);  // never shrinks
    // With all copies free the first one is handed out again, and its reset count goes to 2.
    EXPECT_EQ(pool->GetInstance(), a);
    EXPECT_EQ(a->resets, 2);

    GameObject* elsewhere = GameObject::Create("Elsewhere");
    // A parent passed here takes the place of the pool's root for this copy.
    Item* moved = pool->GetInstance(elsewhere);
    EXPECT_EQ(moved->gameObject()->parent(), elsewhere);
}

TEST(FactoryTest, ATemplateWithoutThePooledTypeGivesNone) {
    auto* pool = GameObject::Create("Pool")->AddComponent<ItemFactory>();
    // The object made here has no Item, so there is nothing of the pooled type to hand out.
    pool->templateObject = [](GameObject* p) { return GameObject::Create("Wrong", p); };
    EXPECT_EQ(pool->GetInstance(), nullptr);
    ItemFactory empty;  // no template at all
    EXPECT_EQ(empty.GetInstance(), nullptr);
}

// The text stands still at full alpha after 0.25 seconds. At 0.625 it is fading and has moved up,
// which means a smaller y. By 1.625 it has switched itself off and is free again.
TEST_F(ScreenTest, FloatingTextStandsRisesFadesAndReturnsToThePool) {
    StartScene();
    HoverTextFactory* texts = BuildHoverTextFactory(roots.canvas, {300, 600, 10, 10}, 1);
    EXPECT_EQ(UISystem::GetHelper<HoverTextFactory>(), texts);
    HoverTextUI* t = texts->SpawnText("+5", HoverTextFactory::COLOR_GREEN);
    ASSERT_TRUE(t);
    EXPECT_TRUE(TestDriver::IsShown("+5"));
    RectTransform* rect = RectTransform::Of(t->gameObject());
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 600.0f);
    Engine::Advance(0.25f, 0.125f);
    EXPECT_FLOAT_EQ(t->group->alpha, 1.0f);  // standing
    Engine::Advance(0.375f, 0.125f);
    EXPECT_LT(t->group->alpha, 1.0f);
    EXPECT_LT(rect->anchoredPosition.y, 600.0f);  // risen (up is towards 0)

    // Handed out again while fading: full alpha.
    HoverTextUI* again = texts->SpawnText("-3", HoverTextFactory::COLOR_RED);
    EXPECT_NE(again, t);  // t is still in use
    Engine::Advance(1.0f, 0.125f);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_EQ(texts->GetInstance(), t);
    // The fade had lowered the alpha, so handing the text out must restore it, or a reused text
    // would start invisible.
    EXPECT_FLOAT_EQ(t->group->alpha, 1.0f);
}

TEST(SmallWidgets, EToggleShowsItsObjectWhileOn) {
    GameObject* o = GameObject::Create("Toggle");
    auto* toggle = o->AddComponent<EToggle>();
    toggle->toggleObj = GameObject::Create("Mark", o);
    // An arbitrary number carried by the toggle; switching off and on must leave it alone.
    toggle->value = 7;
    toggle->Toggle(false);
    EXPECT_FALSE(toggle->toggleObj->activeSelf());
    toggle->Toggle();
    EXPECT_TRUE(toggle->IsEnabled());
    EXPECT_TRUE(toggle->toggleObj->activeSelf());
    EXPECT_EQ(toggle->Value(), 7);
}

TEST(SmallWidgets, SelfDestructRemovesItsObjectAfterTheDelay) {
    GameObject* o = GameObject::Create("Burst");
    o->SetActive(false);
    o->AddComponent<SelfDestruct>()->selfdestruct_in = 1.0f;
    // Turns false once the object is destroyed; the plain pointer could not show that.
    Ref<GameObject> ref(o);
    Engine::Advance(2.0f);  // the clock starts when it becomes active
    EXPECT_TRUE(ref);
    o->SetActive(true);
    // 0.75 seconds is short of the 1.0 delay, and the next 0.5 brings the total to 1.25, past it.
    // The 2 seconds spent inactive do not count.
    Engine::Advance(0.75f);
    EXPECT_TRUE(ref);
    Engine::Advance(0.5f);
    EXPECT_FALSE(ref);
}

TEST(SmallWidgets, ATipIsTypedOneCharacterEvery30ms) {
    GameObject* data = GameObject::Create("Data");
    auto* tips = data->AddComponent<TipDataDictionary>();
    auto row = std::make_unique<TipData>();
    row->content = "Forge at night for better luck, maybe.";  // 38 characters
    // The dictionary takes ownership of the row. As it is the only one, the test knows which tip
    // will appear.
    tips->datas.push_back(std::move(row));
    Datas::AddDict(tips);

    GameObject* o = GameObject::Create("Tips");
    o->SetActive(false);
    auto* line = o->AddComponent<UITips>();
    line->tipText = GameObject::Create("Label", o)->AddComponent<Text>();
    line->updateInterval = 10.0f;
    // Activated last, once the label and the interval are set.
    o->SetActive(true);
    // At 30 ms a character, half a second gives roughly 16 of the 38, so the bounds of 5 and 38
    // leave wide room for frame timing. The full tip takes about 1.14 seconds, well within the 1.5
    // played in total.
    Engine::Advance(0.5f, 1.0f / 32);
    std::string partial = line->tipText->text();
    EXPECT_GT(partial.size(), 5u);
    EXPECT_LT(partial.size(), 38u);
    // Whatever the exact length, the text must be a prefix of the tip, with no character skipped
    // or doubled.
    EXPECT_EQ(partial, std::string("Forge at night for better luck, maybe.").substr(0, partial.size()));
    Engine::Advance(1.0f, 1.0f / 32);
    EXPECT_EQ(line->tipText->text(), "Forge at night for better luck, maybe.");
}

}  // namespace
