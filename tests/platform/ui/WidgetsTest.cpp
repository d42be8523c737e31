/*
 * Drives the widgets as a player or a screen would and checks their state, their listeners and
 * what they show. Clicks and typed text go through EventSystem, which finds the widget under a
 * canvas point and sends text to the selected one; other tests call the widget directly. Layout
 * and animation move on only when the test steps the engine.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"

// Refused characters are dropped and the rest still goes in. A minus counts only at the start, so
// -12-3a4 gives -1234, and a second decimal point is lost. A limit of 0 means none, and dropped
// characters do not use it up: 12a345 with limit 4 gives 1234.
TEST(InputField, TypingIsFilteredByContentTypeAndLimit) {
    struct Case {
        InputContentType type;
        int limit;
        const char* typed;
        const char* result;
    } cases[] = {
        {InputContentType::Standard, 0, "Hello world", "Hello world"},
        {InputContentType::Standard, 5, "Hello world", "Hello"},
        {InputContentType::Standard, 3, "\xC3\xA9t\xC3\xA9!", "\xC3\xA9t\xC3\xA9"},  // characters, not bytes
        {InputContentType::IntegerNumber, 0, "-12-3a4", "-1234"},
        {InputContentType::DecimalNumber, 0, "1.5.2", "1.52"},
        {InputContentType::Alphanumeric, 0, "ab_c 1!", "abc1"},
        {InputContentType::Pin, 4, "12a345", "1234"},
        {InputContentType::EmailAddress, 0, "me@x.org <b>", "me@x.orgb"},
        {InputContentType::Standard, 0, "one\ntwo", "onetwo"},
    };
    GameObject* root = UIFactory::CreateCanvas("Root");
    for (const Case& c : cases) {
        // The fields lie on top of each other, which does no harm because the text goes straight
        // to each one and not through a click.
        InputField* f = UIFactory::CreateInputField("Field", root, {0, 0, 300, 60});
        f->contentType = c.type;
        f->characterLimit = c.limit;
        f->TypeCharacters(c.typed);
        EXPECT_EQ(f->text(), c.result) << c.typed;
    }
}

TEST(InputField, EventsShowingAndEndOfEdit) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    InputField* f = UIFactory::CreateInputField("Field", root, {0, 0, 300, 60}, "Name");
    std::vector<std::string> changes, ends;
    f->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    f->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    GameObject* placeholder = f->gameObject()->Find("Placeholder");
    EXPECT_TRUE(placeholder->activeSelf());

    // The point lies inside the 300 x 60 field. The click selects it, and TypeText needs that
    // selection to have a target.
    EXPECT_TRUE(EventSystem::Click({10, 10}));
    EXPECT_TRUE(f->isFocused());
    EXPECT_TRUE(EventSystem::TypeText("<b>"));
    // One event for each character, each with the whole text so far.
    EXPECT_EQ(changes, (std::vector<std::string>{"<", "<b", "<b>"}));
    EXPECT_FALSE(placeholder->activeSelf());
    // Typed text shows as written: it cannot style the label.
    EXPECT_EQ(f->textComponent->plainText(), "<b>");

    EventSystem::Backspace();
    EXPECT_EQ(f->text(), "<b");
    // Submitting ends the edit with the current text and also clears the selection, so the typing
    // that follows finds no target.
    EXPECT_TRUE(EventSystem::Submit());
    EXPECT_EQ(ends, (std::vector<std::string>{"<b"}));
    EXPECT_EQ(EventSystem::Selected(), nullptr);
    EXPECT_FALSE(EventSystem::TypeText("x"));  // nothing selected

    // The new type shows once the text is set: the label then has one star for each of the six
    // letters.
    f->contentType = InputContentType::Password;
    f->SetText("secret");
    EXPECT_EQ(f->textComponent->plainText(), "******");
}

TEST(InputField, ClickingElsewhereEndsTheEdit) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    InputField* f = UIFactory::CreateInputField("Field", root, {0, 0, 300, 60});
    int ends = 0;
    f->onEndEdit.AddListener([&](const std::string&) { ++ends; });
    EventSystem::Click({10, 10});
    // y = 500 is below the field, which ends at 60, so this click lands elsewhere and ends the
    // edit exactly once.
    EventSystem::Click({10, 500});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(f->isFocused());
}

// Toggle a covers x from 0 to 50 and b from 100 to 150, so the click points pick one each.
TEST(Toggle, ClickFlipsAndGroupKeepsOneOn) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    ToggleGroup* group = root->AddComponent<ToggleGroup>();
    Toggle* a = UIFactory::CreateToggle("A", root, {0, 0, 50, 50}, true);
    Toggle* b = UIFactory::CreateToggle("B", root, {100, 0, 50, 50});
    std::vector<bool> aChanges;
    a->onValueChanged.AddListener([&](bool on) { aChanges.push_back(on); });

    EXPECT_TRUE(EventSystem::Click({10, 10}));  // without a group it switches off
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(a->graphic->activeSelf());
    EventSystem::Click({10, 10});
    EXPECT_TRUE(a->isOn());

    // Joining happens with a on and b off, and it raises no event of its own.
    a->SetGroup(group);
    b->SetGroup(group);
    EventSystem::Click({110, 10});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EventSystem::Click({110, 10});  // the only one on stays on
    EXPECT_TRUE(b->isOn());
    // Off by the first click, on by the second, off when the group gave way to b.
    EXPECT_EQ(aChanges, (std::vector<bool>{false, true, false}));
}

TEST(Image, FillAmountIsClamped) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    Image* img = UIFactory::CreateImage("Bar", root, {0, 0, 10, 10});
    img->SetFillAmount(1.5f);
    EXPECT_EQ(img->fillAmount(), 1.0f);
    img->SetFillAmount(-1.0f);
    EXPECT_EQ(img->fillAmount(), 0.0f);
    // NaN compares false with every number, so a clamp made of plain comparisons could let it
    // through; it has to end as 0.
    img->SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(img->fillAmount(), 0.0f);
}

// Ten rows of 100 make 1000 of content in a view of 400, leaving 600 to scroll. Position 1 is the
// top and 0 the bottom, where the content's y is -600.
TEST(ScrollRect, NormalizedPositionsMoveTheContent) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    ScrollRect* view = UIFactory::CreateScrollView("List", root, {0, 0, 300, 400});
    GameObject* content = view->content->gameObject();
    for (int i = 0; i < 10; ++i) UIFactory::CreateObject("Row", content, {0, 0, 300, 100});
    Engine::Step(1.0f / 32);  // layouts are rebuilt in the frame
    EXPECT_EQ(view->content->localSize().y, 1000.0f);
    EXPECT_EQ(view->verticalNormalizedPosition(), 1.0f);

    view->SetVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(view->content->worldRect().y, -600.0f);
    view->ScrollBy(0, -150);
    // Scrolling back by 150 of the 600 gives 0.25. The 5000 that follows runs past the end and
    // stops at 0.
    EXPECT_EQ(view->verticalNormalizedPosition(), 0.25f);
    view->ScrollBy(0, 5000);
    EXPECT_EQ(view->verticalNormalizedPosition(), 0.0f);
    view->ScrollToTop();
    EXPECT_EQ(view->content->worldRect().y, 0.0f);
}

TEST(Animator, PlaysNamedStatesForTheirLength) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    Animator* anim = root->AddComponent<Animator>();
    std::vector<float> samples;
    std::vector<std::string> finished;
    anim->AddState("show", 0.5f, [&](float p) { samples.push_back(p); });
    anim->AddState("hide", 0.25f);
    anim->onFinished.AddListener([&](const std::string& s) { finished.push_back(s); });

    anim->Play("show");
    EXPECT_TRUE(anim->IsPlaying("show"));
    EXPECT_EQ(anim->GetCurrentStateLength(), 0.5f);
    Engine::Advance(0.25f, 0.25f);
    EXPECT_TRUE(anim->IsPlaying());
    Engine::Advance(0.25f, 0.25f);
    EXPECT_FALSE(anim->IsPlaying());
    // The state is 0.5 long, so the two advances of 0.25 give progress 0.5 and 1, after the 0 from
    // the start.
    EXPECT_EQ(samples, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(finished, (std::vector<std::string>{"show"}));
    EXPECT_EQ(anim->GetCurrentStateLength(), 0.5f);  // the last state played

    anim->Play("nothing");  // unknown: logged, nothing plays
    EXPECT_FALSE(anim->IsPlaying());
    // An unknown name resets the length to 0, while a state that has finished keeps its own.
    EXPECT_EQ(anim->GetCurrentStateLength(), 0.0f);
}
