/*
 * Exercises the on-screen log from the arrival of a line to its display. Lines come in through the
 * log's own methods or through the global Log, get a colour and a time stamp, and are kept in a
 * bounded list; ShowLog copies that list into the label and opens the panel, and the picker calls
 * for this after two quick touches. The Overlay helper builds the objects and sets the global
 * echo, clock and developer switches that the tests depend on.
 */
#include "core/log/HelperLog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/config/DeveloperOptions.h"
#include "core/log/HelperLogPicker.h"
#include "platform/Engine.h"
#include "platform/datetime/DateTime.h"
#include "platform/log/Log.h"
#include "platform/regex/Regex.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerDownArea.h"

namespace {

// A helper system's log with its overlay: a tap area (first child), a panel and its label.
struct Overlay {
    // The developer option and the component's fields are set before Init, which runs last, so the
    // log starts with its switches, line limit, panel and label in place. The log is given no
    // pointer to the tap area; it has to be created before the panel to be the first child.
    explicit Overlay(bool activeLog, bool developer = true, size_t maxLines = LogLines::DEFAULT_MAX_LINES) {
        Log::SetEcho(false);
        DeveloperOptions::SetEnabled(developer);
        DateTime::SetNowForTests(DateTime::FromParts(2017, 6, 28, 23, 59, 59));
        root = GameObject::Create("HelperLog");
        tapArea = GameObject::Create("TapArea", root);
        panel = GameObject::Create("LogPanel", root);
        // Starts hidden, so a panel that is active later can only have been opened by the code
        // under test.
        panel->SetActive(false);
        label = GameObject::Create("LogText", panel)->AddComponent<Text>();
        log = root->AddComponent<HelperLog>();
        log->activeLog = activeLog;
        log->maxLines = maxLines;
        log->logPanel = panel;
        log->logText = label;
        log->Init();
    }
    ~Overlay() {
        // Clock and echo are global, so the fixed time and the silenced echo would otherwise carry
        // over into later tests.
        DateTime::SetNowForTests(std::nullopt);
        Log::SetEcho(true);
    }
    GameObject* root;
    GameObject* tapArea;
    GameObject* panel;
    Text* label;
    HelperLog* log;
};

// The fixed time from Overlay as the log prints it, month before day.
const char* STAMP = "[06/28/2017 23:59:59]";

}  // namespace

TEST(HelperLog, LinesAreColouredByLevelAndStamped) {
    Overlay overlay(true);
    overlay.log->LogWarning("W");
    overlay.log->LogError("boom", "at Fight()");
    Log::Info("Start system?");
    Log::Warning("careful");
    Log::Error("failed", "trace line");
    Log::Info("<color=red>fake</color>");  // outside text cannot open tags

    // An error with a trace gets " - e : " between message and trace. In the last line each "<" of
    // the message is wrapped in noparse while ">" stays as it is, which is enough to keep the
    // label from reading it as a tag.
    std::vector<std::string> expected = {
        std::string("<color=yellow>") + STAMP + "W</color>",
        std::string("<color=red>") + STAMP + "boom - e : at Fight()</color>",
        std::string("<color=white>") + STAMP + "Start system?</color>",
        std::string("<color=yellow>") + STAMP + "careful</color>",
        std::string("<color=red>") + STAMP + "failed - e : trace line</color>",
        std::string("<color=white>") + STAMP + "<noparse><</noparse>color=red>fake<noparse><</noparse>/color></color>",
    };
    EXPECT_EQ(overlay.log->lines()->Lines(), expected);
    EXPECT_TRUE(overlay.tapArea->activeSelf());

    overlay.log->ShowLog(true);
    EXPECT_TRUE(overlay.panel->activeSelf());
    std::string shown;
    // The label holds each stored line followed by a line break, the last one included.
    for (const std::string& line : expected) shown += line + "\n";
    EXPECT_EQ(overlay.label->text(), shown);

    // A snapshot: later lines appear at the next show.
    Log::Info("later");
    EXPECT_EQ(overlay.label->text(), shown);
    overlay.log->ShowLog(false);
    EXPECT_FALSE(overlay.panel->activeSelf());
    overlay.log->ShowLog(true);
    EXPECT_NE(overlay.label->text().find("later"), std::string::npos);
}

TEST(HelperLog, OffUnlessBothTheSceneSwitchAndTheDeveloperOptionAreOn) {
    for (bool developer : {false, true}) {
        // The two rounds build (false, true) and then (true, false), so each switch is shown to be
        // insufficient without the other.
        Overlay overlay(!developer, developer);  // one of the two is always off
        overlay.log->LogWarning("W");
        Log::Error("failed", "trace");
        EXPECT_FALSE(overlay.log->IsActive());
        EXPECT_EQ(overlay.log->lines()->Count(), 0u);
        EXPECT_FALSE(overlay.tapArea->activeSelf());
        overlay.log->ShowLog(true);
        EXPECT_FALSE(overlay.panel->activeSelf());
        EXPECT_EQ(overlay.label->text(), "");
    }
}

TEST(HelperLog, KeepsOnlyTheNewestLines) {
    Overlay overlay(true, true, 3);
    for (int i = 1; i <= 5; ++i) Log::Info("line " + std::to_string(i));
    auto lines = overlay.log->lines()->Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("line 3"), std::string::npos);
    EXPECT_NE(lines[2].find("line 5"), std::string::npos);
    EXPECT_EQ(overlay.log->lines()->Dropped(), 2u);
}

TEST(HelperLog, LinesFromManyThreadsArriveWholeAndNoneIsLost) {
    const int threads = 8;
    const int perThread = 400;
    // The limit equals the total, 8 * 400 = 3200, so no line may be dropped to make room and a
    // missing one means a lost write.
    Overlay overlay(true, true, threads * perThread);
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) {
                // The tag is unique to thread and step and is written at both ends of the line.
                // The pattern below demands the same tag twice through \2, so a line mixed from
                // two writers does not match.
                std::string tag = "t" + std::to_string(t) + "-" + std::to_string(i);
                // Every third line is a warning, so both colours and both levels are written
                // concurrently.
                if (i % 3 == 0)
                    Log::Warning(tag + " " + std::string(40, 'x') + " " + tag);
                else
                    Log::Info(tag + " " + std::string(40, 'y') + " " + tag);
            }
        });
    }
    // The main thread shows the log meanwhile: every snapshot holds whole lines only.
    const Regex whole(R"(\A<color=(white|yellow)>\[[^\]]+\](t\d+-\d+) (x{40}|y{40}) \2</color>\z)");
    for (int round = 0; round < 50; ++round) {
        overlay.log->ShowLog(true);
        const std::string& text = overlay.label->text();
        // A final line break guarantees that each find below succeeds and that start ends exactly
        // at the text's size.
        ASSERT_TRUE(text.empty() || text.back() == '\n');
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            ASSERT_TRUE(whole.IsMatch(text.substr(start, end - start))) << text.substr(start, end - start);
            start = end + 1;
        }
    }
    // The count is only final once all writers are done.
    for (auto& w : writers) w.join();

    auto lines = overlay.log->lines()->Lines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(threads * perThread));
    std::set<std::string> tags;
    for (const std::string& line : lines) {
        const RegexMatch m = whole.Match(line);
        ASSERT_TRUE(m.success) << line;
        tags.insert(m.groups[2].text);
    }
    // A set drops repeats, so 3200 different tags show that no line was lost or stored twice in
    // place of another.
    EXPECT_EQ(tags.size(), static_cast<size_t>(threads * perThread));
}

TEST(HelperLogPicker, ATouchSoonAfterTheLastOneShowsTheLog) {
    struct Case {
        float gap;
        bool shown;
    };
    // With a limit of 0.5 seconds, a gap of 0.3 opens the panel and 0.6 does not. Each case gets a
    // new Overlay, so no earlier touch or open panel carries over.
    for (Case c : {Case{0.3f, true}, Case{0.6f, false}}) {
        Overlay overlay(true);
        auto* area = overlay.tapArea->AddComponent<PointerDownArea>();
        auto* picker = overlay.tapArea->AddComponent<HelperLogPicker>();
        picker->doubleClickTime = 0.5f;
        // Puts the first touch a full second after the start, well beyond doubleClickTime, so it
        // cannot pass for the second of a pair.
        Engine::Advance(1.0f, 0.25f);
        area->OnPointerDown({0, 0});
        EXPECT_FALSE(overlay.panel->activeSelf());
        Engine::Step(c.gap);
        area->OnPointerDown({0, 0});
        EXPECT_EQ(overlay.panel->activeSelf(), c.shown) << "gap " << c.gap;
    }
}

TEST(HelperLogPicker, DoubleTapShowsNothingWhenTheLogIsOff) {
    Overlay overlay(false);
    // The tap area is inactive while the log is off, so the picker sits on the root and gets its
    // touches by direct calls. That leaves ShowLog's own refusal to keep the panel closed.
    auto* picker = overlay.root->AddComponent<HelperLogPicker>();
    Engine::Advance(1.0f, 0.25f);
    picker->OnTouch();
    Engine::Step(0.25f);
    picker->OnTouch();
    EXPECT_FALSE(overlay.panel->activeSelf());
}
