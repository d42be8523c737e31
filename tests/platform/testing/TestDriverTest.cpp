/*
 * Drives a small screen through TestDriver, which finds widgets by path or shown text and acts on
 * them as a player would. Most tests build a fresh Screen, act on it through the driver, then read
 * the effect from the counters its button listeners raise or from the widgets themselves. An
 * action answers false when a player could not have done it, and LastError then tells why. Reading
 * calls such as RectOf and FontSizeOf give empty or zero answers for hidden widgets.
 */
#include <gtest/gtest.h>

#include "platform/input/BackKey.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerDownArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {

// A small screen: a panel with a start button, a name field and a label, and a popup
// above it that is closed at first.
struct Screen {
    // Raised by the start button's listener, so a test can tell a click that arrived from one that
    // merely returned true.
    int starts = 0;
    int popupOk = 0;
    Button* start;
    Button* ok;
    GameObject* popup;
    Text* status;

    // The listeners keep a pointer to this Screen, so it must stay where it was built for as long
    // as its buttons can be clicked. The popup is made after the panel under the same root, which
    // puts it on top once it is shown.
    Screen() {
        GameObject* root = UIFactory::CreateCanvas("Root");
        GameObject* panel = UIFactory::CreateObject("Panel", root);
        UIFactory::CreateBackground("Bg", panel, Color::Rgb8(20, 20, 30));
        start = UIFactory::CreateButton("Start", panel, {100, 100, 300, 100}, "Start game");
        start->onClick.AddListener([this] { ++starts; });
        UIFactory::CreateInputField("Name", panel, {100, 300, 400, 80}, "Your name");
        // The colour tags style the label and are not part of its shown text: the tests look for
        // plain "Ready".
        status = UIFactory::CreateLabel("Status", panel, {0, 500, 720, 60}, "<#FFFF00>Ready</color>");
        popup = UIFactory::CreateObject("Popup", root);
        // The shade is half transparent to the eye but still stops clicks meant for the panel,
        // which the covered case relies on.
        UIFactory::CreateBackground("Shade", popup, Color::Black().WithAlpha(0.6f));
        ok = UIFactory::CreateButton("Ok", popup, {200, 600, 300, 100}, "OK");
        ok->onClick.AddListener([this] { ++popupOk; });
        popup->SetActive(false);
    }
};

}  // namespace

TEST(TestDriver, FindsWidgetsByPathAndByShownText) {
    Screen s;
    EXPECT_EQ(TestDriver::Find("Root/Panel/Start"), s.start->gameObject());
    EXPECT_EQ(TestDriver::Find("Root/Popup/Ok"), s.ok->gameObject());  // hidden ones too
    EXPECT_EQ(TestDriver::FindByText("Ready"), s.status->gameObject());
    EXPECT_EQ(TestDriver::FindByText("OK"), nullptr);   // the popup is hidden
    EXPECT_EQ(TestDriver::FindByText("Rea"), nullptr);  // whole text only
    EXPECT_EQ(TestDriver::TextOf("Root/Panel/Status"), "Ready");
    EXPECT_EQ(TestDriver::TextOf("Root/Panel/Start"), "Start game");
    EXPECT_TRUE(TestDriver::IsShown("Start game"));
    EXPECT_FALSE(TestDriver::IsShown("Root/Popup"));
    EXPECT_FALSE(TestDriver::IsShown("Root/Nothing"));
    // The texts come in the order the widgets were made. The placeholder counts as shown while the
    // field is empty, and the popup's "OK" is left out because its parent is off.
    EXPECT_EQ(TestDriver::VisibleTexts(), (std::vector<std::string>{"Start game", "Your name", "Ready"}));
}

TEST(TestDriver, ClicksLikeAPlayer) {
    Screen s;
    EXPECT_TRUE(TestDriver::Click("Start game"));  // by the label's text
    EXPECT_TRUE(TestDriver::Click("Root/Panel/Start"));
    EXPECT_EQ(s.starts, 2);
}

TEST(TestDriver, RefusesClicksAPlayerCouldNotMake) {
    Screen s;
    struct Case {
        const char* what;
        // Puts the screen into the state under test. The loop undoes it afterwards, so a new case
        // that changes something else needs its own undo line there.
        std::function<void()> arrange;
        const char* target;
        const char* error;
    } cases[] = {
        {"missing", [] {}, "Root/Panel/Nope", "no widget"},
        {"hidden", [&] { s.start->gameObject()->SetActive(false); }, "Root/Panel/Start", "hidden"},
        {"parent hidden", [&] { s.start->gameObject()->parent()->SetActive(false); }, "Root/Panel/Start", "hidden"},
        {"not interactable", [&] { s.start->interactable = false; }, "Root/Panel/Start", "not interactable"},
        {"group off", [&] { s.start->gameObject()->parent()->AddComponent<CanvasGroup>()->interactable = false; },
         "Root/Panel/Start", "not interactable"},
        {"covered by popup", [&] { s.popup->SetActive(true); }, "Root/Panel/Start", "covered by Shade"},
        {"input off", [] { EventSystem::SetEnabled(false); }, "Root/Panel/Start", "input is off"},
        {"plain label", [] {}, "Ready", "takes no input"},
    };
    for (const Case& c : cases) {
        c.arrange();
        EXPECT_FALSE(TestDriver::Click(c.target)) << c.what;
        // The expected text is just a part of the message, so its wording around that part may
        // change freely.
        EXPECT_NE(TestDriver::LastError().find(c.error), std::string::npos)
            << c.what << ": " << TestDriver::LastError();
        // Checked as well as the return value: a refused click must not have reached the listener.
        EXPECT_EQ(s.starts, 0) << c.what;
        // Undo for the next case.
        s.start->gameObject()->SetActive(true);
        s.start->gameObject()->parent()->SetActive(true);
        s.start->interactable = true;
        // The group added by its case stays on the panel for the cases after it, so its flag has
        // to be turned back on.
        for (CanvasGroup* g : s.start->gameObject()->parent()->GetComponents<CanvasGroup>()) g->interactable = true;
        s.popup->SetActive(false);
        EventSystem::SetEnabled(true);
    }
    // Shows that the undo steps left the button usable; without this, a state left over from one
    // case could make the later ones pass for the wrong reason.
    EXPECT_TRUE(TestDriver::Click("Root/Panel/Start"));
    EXPECT_EQ(s.starts, 1);
}

TEST(TestDriver, TypeReplacesTheFieldTextAndEndsTheEdit) {
    Screen s;
    InputField* field = TestDriver::Find("Root/Panel/Name")->GetComponent<InputField>();
    // The limit cuts what is typed: "Brunhilde the Bold" keeps its first 8 characters, "Brunhild".
    field->characterLimit = 8;
    std::vector<std::string> ends;
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    EXPECT_TRUE(TestDriver::Type("Root/Panel/Name", "Arwen"));
    EXPECT_FALSE(TestDriver::Type("Your name", "Bob"));  // the placeholder is hidden once typed in
    EXPECT_EQ(field->text(), "Arwen");
    EXPECT_TRUE(TestDriver::Type("Root/Panel/Name", "Brunhilde the Bold"));
    EXPECT_EQ(field->text(), "Brunhild");
    EXPECT_EQ(TestDriver::TextOf("Root/Panel/Name"), "Brunhild");
    // Each successful Type ends the edit once and reports the text after the cut. The refused call
    // in between adds no entry.
    EXPECT_EQ(ends, (std::vector<std::string>{"Arwen", "Brunhild"}));
    EXPECT_FALSE(TestDriver::Type("Root/Panel/Start", "x"));  // not a field
}

TEST(TestDriver, TapAndBackGoThroughTheInputSwitch) {
    Screen s;
    // Made last under the root, so it lies above the panel and is what a tap without a position
    // meets.
    GameObject* tapArea = UIFactory::CreateObject("TapArea", TestDriver::Find("Root"));
    int downs = 0, backs = 0;
    tapArea->AddComponent<PointerDownArea>()->onPointerDown.AddListener([&](Vector2) { ++downs; });
    BackKey::AddListener([&] { ++backs; });

    EventSystem::SetEnabled(false);
    EXPECT_FALSE(TestDriver::Tap());
    EXPECT_FALSE(TestDriver::Back());
    EventSystem::SetEnabled(true);
    EXPECT_TRUE(TestDriver::Tap());
    EXPECT_TRUE(TestDriver::Back());
    // One each, although both were tried twice: the attempts made while input was off were dropped
    // and not kept for later.
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(backs, 1);
}

TEST(TestDriver, AdvanceRunsTheFrameLoop) {
    struct Counter : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    Counter* c = UIFactory::CreateCanvas("Root")->AddComponent<Counter>();
    TestDriver::Advance(1.0f);
    // One second gives 32 updates, one per frame of 1/32 s. That step is exact in binary, so no
    // rounding can add or lose a frame.
    EXPECT_EQ(c->updates, 32);
}

TEST(TestDriver, ReadsHowWidgetsAreDrawn) {
    Screen s;
    EXPECT_FALSE(TestDriver::LooksDisabled("Root/Panel/Start"));
    s.start->SetInteractable(false);
    EXPECT_TRUE(TestDriver::LooksDisabled("Root/Panel/Start"));
    EXPECT_TRUE(TestDriver::LooksDisabled("Start game"));  // its label too
    EXPECT_FALSE(TestDriver::LooksDisabled("Root/Panel/Status"));
    // False here does not mean enabled: a hidden widget is not drawn at all, so it cannot look
    // disabled.
    EXPECT_FALSE(TestDriver::LooksDisabled("Root/Popup/Ok"));  // hidden

    EXPECT_EQ(TestDriver::RectOf("Root/Panel/Start"), (Rect{100, 100, 300, 100}));
    EXPECT_TRUE(TestDriver::RectOf("Root/Popup/Ok").empty());
    const Rect box = TestDriver::TextBoxOf("Root/Panel/Status");
    EXPECT_GT(box.width, 0.0f);
    EXPECT_GT(box.height, 0.0f);
    // The label's rect starts at 0 and is 720 wide, so the middle of the drawn text must be at
    // 360, whatever width the font gives it.
    EXPECT_NEAR(box.x + box.width / 2, 360.0f, 0.01f);  // centred in its rect
    EXPECT_EQ(TestDriver::FontSizeOf("Root/Panel/Status"), s.status->fontSize);
    EXPECT_EQ(TestDriver::FontSizeOf("Root/Popup/Ok"), 0);
}
