/*
 * Feeds short scripts to DriverScript and runs them against canvases built in code. Parse turns
 * the text into steps, or gives nothing and an error that starts with the line number. Update then
 * carries the steps out against the live scene and answers Running, Finished or Failed. The tests
 * hand the frame time to Update themselves, so a wait is counted in frames and needs no real
 * delay.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/scene/GameObject.h"
#include "platform/testing/DriverScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

TEST(DriverScript, ParsesStepsWithQuotedPaths) {
    std::string error;
    auto script = DriverScript::Parse(
        "  # comment\nwait 1.5\ntype \"Root/Player Name\" Sir Bob\nclick Tap to continue...\nback\n", &error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps().size(), 4u);
    EXPECT_EQ(script->steps()[0].seconds, 1.5f);
    EXPECT_EQ(script->steps()[1].target, "Root/Player Name");
    EXPECT_EQ(script->steps()[1].text, "Sir Bob");
    EXPECT_EQ(script->steps()[1].line, 3);
    // Without quotes a click takes the whole rest of the line, so spaces and dots belong to the
    // target. The type step needs the quotes to tell where its path ends and its text begins.
    EXPECT_EQ(script->steps()[2].target, "Tap to continue...");

    EXPECT_FALSE(DriverScript::Parse("back\ntype \"Root/Unclosed Arwen\n", &error));
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    EXPECT_FALSE(DriverScript::Parse("back now\n", &error));
    EXPECT_EQ(error.rfind("line 1:", 0), 0u) << error;
}

TEST(DriverScript, StepsWaitForTheirTimeInWholeFrames) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    int clicks = 0;
    UIFactory::CreateButton("Go", root, {0, 0, 200, 100}, "Go")->onClick.AddListener([&] { ++clicks; });
    std::string error;
    auto script = DriverScript::Parse("wait 1\nclick Go\n", &error);
    ASSERT_TRUE(script);
    // An update of zero seconds starts the script but uses up none of the wait.
    EXPECT_EQ(script->Update(0, nullptr), DriverScript::Status::Running);
    int frames = 0;
    while (script->Update(1.0f / 30.0f, nullptr) == DriverScript::Status::Running) ++frames;
    // Thirty frames of 1/30 s fill the one second. The loop counts the Running answers alone, so
    // the update that clicks and finishes is not among the 29.
    EXPECT_EQ(frames, 29);  // the click comes with the 30th frame
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(script->Update(1.0f / 30.0f, nullptr), DriverScript::Status::Finished);
}

TEST(DriverScript, ScrollTurnsTheWheelOverAScrollView) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    ScrollRect* view = UIFactory::CreateScrollView("List", root, {0, 0, 400, 300});
    UIFactory::CreateImage("Tall", view->content->gameObject(), {0, 0, 400, 1000});
    GameObject* hidden = UIFactory::CreateScrollView("Hidden", root, {0, 400, 400, 300})->gameObject();
    hidden->SetActive(false);
    std::string error;
    auto script = DriverScript::Parse("scroll Root/List 250\nscroll Root/List 5000\nscroll Root/Hidden 10\n", &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->steps()[0].amount, 250.0f);
    // Scroll steps take no time, so one update runs both good ones and stops at the third. What
    // the first two did to the view stays.
    EXPECT_EQ(script->Update(0, nullptr), DriverScript::Status::Failed);
    EXPECT_EQ(script->error(), "line 3: scroll \"Root/Hidden\": Hidden is hidden");
    // Stopped at the end of the content: its bottom at the view's bottom.
    EXPECT_FLOAT_EQ(view->content->anchoredPosition.y, -700.0f);

    // A scroll with no amount and one whose amount is not a number are both refused by Parse,
    // before anything moves.
    EXPECT_FALSE(DriverScript::Parse("scroll Root/List\n", &error));
    EXPECT_FALSE(DriverScript::Parse("scroll Root/List far\n", &error));
    EXPECT_EQ(error, "line 1: scroll needs an amount, got \"far\"");
}

TEST(DriverScript, AnExpectWithPatienceWaitsForItsTextAndWithoutFailsAtOnce) {
    GameObject* root = UIFactory::CreateCanvas("Root");
    Text* label = UIFactory::CreateLabel("Status", root, {0, 0, 400, 100}, "Uploading...");
    std::string error;
    auto patient = DriverScript::Parse("expect Upload successful!\n", &error);
    ASSERT_TRUE(patient) << error;
    // The patience is far longer than the five short frames below, so Running there means the step
    // is waiting.
    patient->SetExpectPatience(60.0);
    // The reply comes some frames later: the step waits for it.
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(patient->Update(frame ? 1.0f / 30.0f : 0.0f, nullptr), DriverScript::Status::Running);
    label->SetText("Upload successful!");
    EXPECT_EQ(patient->Update(1.0f / 30.0f, nullptr), DriverScript::Status::Finished);

    // Out of patience, the step fails with the usual error.
    label->SetText("Uploading...");
    auto brief = DriverScript::Parse("expect Upload successful!\n", &error);
    brief->SetExpectPatience(0.05);
    DriverScript::Status status = brief->Update(0, nullptr);
    // The real-time limit keeps the test from hanging should the step never give up; the status
    // check after the loop would then fail.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (status == DriverScript::Status::Running && std::chrono::steady_clock::now() < giveUp)
        status = brief->Update(1.0f / 30.0f, nullptr);
    EXPECT_EQ(status, DriverScript::Status::Failed);
    EXPECT_EQ(brief->error(), "line 1: expected text \"Upload successful!\" is not shown");

    // No patience is set here, so the first update fails where the patient script answered
    // Running.
    auto immediate = DriverScript::Parse("expect Upload successful!\n", &error);
    EXPECT_EQ(immediate->Update(0, nullptr), DriverScript::Status::Failed);
}
