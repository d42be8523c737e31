/*
 * Runs coroutines on a host component, steps the engine by fixed frames and compares the journal
 * with the exact lines expected. The coroutine bodies and the Probe callbacks write to that one
 * journal, so the order of its lines shows where in a frame a routine resumed. TakeJournal hands
 * over what was written since the last call, so each expectation covers just the steps between two
 * calls. Sentinel adds a line when a routine's locals are destroyed, which shows when a routine
 * was ended and in what order its nested parts went.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/Engine.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneProbe.h"
#include "platform/time/Time.h"

namespace {

// Writes "<tag>~" to the journal when destroyed: shows that a routine's locals died.
struct Sentinel {
    std::string tag;
    ~Sentinel() { Journal().push_back(tag + "~"); }
};

void Mark(const std::string& line) { Journal().push_back(line); }

// The tag is taken by value so that it is kept with the coroutine. A reference to the caller's
// temporary would dangle after the first suspension.
Routine Frames(std::string tag, int count) {
    Sentinel s{tag};
    for (int i = 0; i < count; ++i) {
        Mark(tag + std::to_string(i));
        co_await NextFrame{};
    }
    Mark(tag + "-end");
}

Routine AtEndOfFrame(std::string tag) {
    Mark(tag + "-before");
    co_await EndOfFrame{};
    Mark(tag + "-eof");
    // Already at the end of a frame, the body waits here for the end of the next one and does not
    // go on in the same pass.
    co_await EndOfFrame{};
    Mark(tag + "-eof2");
}

class Host : public Probe {};

class RoutineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host = GameObject::Create("H")->AddComponent<Host>();
        // Drops whatever creating the host wrote, so that a test starts with an empty journal.
        TakeJournal();
    }
    Host* host = nullptr;
};

TEST_F(RoutineFixture, RunsAtOnceThenOncePerFrameAfterUpdate) {
    RoutineHandle h = host->StartRoutine(Frames("r", 2));
    // "r0" is there before any step, because StartRoutine runs the body up to its first
    // suspension.
    EXPECT_EQ(TakeJournal(), (Lines{"r0"}));
    EXPECT_TRUE(h.running());
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"H.Start", "H.Update", "r1", "H.LateUpdate"}));
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"H.Update", "r-end", "r~", "H.LateUpdate"}));
    EXPECT_FALSE(h.running());
    host->StopRoutine(h);  // harmless once finished
}

TEST_F(RoutineFixture, EndOfFrameResumesAfterLateUpdate) {
    host->StartRoutine(AtEndOfFrame("e"));
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"e-before", "H.Start", "H.Update", "H.LateUpdate", "e-eof"}));
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"H.Update", "H.LateUpdate", "e-eof2"}));
}

TEST_F(RoutineFixture, ResumeInStartOrder) {
    host->StartRoutine(Frames("a", 3));
    GameObject* later = GameObject::Create("Later");
    auto* other = later->AddComponent<Host>();
    other->StartRoutine(Frames("b", 3));
    host->StartRoutine(Frames("c", 3));
    TakeJournal();
    Engine::Step(0.25f);
    // The order is that of starting, not of hosts: "c1" belongs to H but comes after "b1" of
    // Later.
    EXPECT_EQ(TakeJournal(), (Lines{"H.Start", "Later.Start", "H.Update", "Later.Update", "a1", "b1", "c1",
                                    "H.LateUpdate", "Later.LateUpdate"}));
}

Routine TimedWait(std::string tag, float seconds, bool realtime) {
    if (realtime) {
        co_await WaitRealtime{seconds};
    } else {
        co_await Wait{seconds};
    }
    Mark(tag + "@" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineFixture, ScaledAndRealtimeWaitsUnderTimeScales) {
    struct Case {
        float scale;
        bool realtime;
        int frame;  // frame at which a 1 s wait resumes, with 0.25 s frames; 0: never in 40
    };
    // At scale 2 a frame counts as 0.5 s, so 1 s takes 2 frames; at 0.5 it counts as 0.125 s and
    // takes 8. Real-time waits take 4 at any of the scales. These frame lengths are exact in
    // binary, so the sums reach 1 without rounding.
    const Case cases[] = {
        {1.0f, false, 4}, {2.0f, false, 2}, {0.0f, false, 0}, {0.5f, false, 8},
        {1.0f, true, 4},  {2.0f, true, 4},  {0.0f, true, 4},
    };
    for (const Case& c : cases) {
        // Starts the frame count again for each case. The host is created anew because the old
        // pointer does not outlast the reset.
        Engine::Reset();
        host = GameObject::Create("H")->AddComponent<Host>();
        Time::SetTimeScale(c.scale);
        host->StartRoutine(TimedWait("w", 1.0f, c.realtime));
        TakeJournal();
        int resumedAt = 0;
        for (int f = 1; f <= 40 && resumedAt == 0; ++f) {
            Engine::Step(0.25f);
            for (auto& line : TakeJournal()) {
                // A line such as "w@4" gives 4. If none turns up in 40 frames resumedAt stays 0,
                // which is how the table writes "never".
                if (line.rfind("w@", 0) == 0) resumedAt = std::stoi(line.substr(2));
            }
        }
        EXPECT_EQ(resumedAt, c.frame) << "scale " << c.scale << (c.realtime ? " realtime" : " scaled");
    }
}

TEST_F(RoutineFixture, ZeroWaitStillYieldsOneFrame) {
    host->StartRoutine(TimedWait("z", 0.0f, false));
    EXPECT_TRUE(TakeJournal().empty());
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"H.Start", "H.Update", "z@1", "H.LateUpdate"}));
}

// At namespace scope, so the lambda in Gated can read it without a capture. The test sets it to
// false first, as its value outlives a run.
bool gate = false;

Routine Gated() {
    co_await Until{[] { return gate; }};
    Mark("open");
}

TEST_F(RoutineFixture, UntilWaitsForThePredicateOrPassesAtOnce) {
    gate = false;
    host->StartRoutine(Gated());
    // Several frames pass with the gate shut. Had the routine resumed in one of them, "open" would
    // be missing from the check below.
    Engine::Advance(1.0f);
    TakeJournal();
    gate = true;
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"H.Update", "open", "H.LateUpdate"}));

    host->StartRoutine(Gated());  // already true: no suspension
    EXPECT_EQ(TakeJournal(), (Lines{"open"}));
}

Routine Inner(std::string tag) {
    Sentinel s{tag};
    Mark(tag + "-in");
    co_await NextFrame{};
    Mark(tag + "-out");
}

// The co_return makes this a coroutine although it never suspends. Awaiting it costs the caller no
// frame: "imm" and "outer-c" appear in the same step.
Routine Immediate() {
    Mark("imm");
    co_return;
}

Routine Outer() {
    Sentinel s{"outer"};
    Mark("outer-a");
    co_await Inner("inner");
    Mark("outer-b");
    co_await Immediate();
    Mark("outer-c");
    co_await NextFrame{};
    Mark("outer-end");
}

TEST_F(RoutineFixture, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    host->StartRoutine(Outer());
    EXPECT_EQ(TakeJournal(), (Lines{"outer-a", "inner-in"}));
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(),
              (Lines{"H.Start", "H.Update", "inner-out", "inner~", "outer-b", "imm", "outer-c", "H.LateUpdate"}));
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"H.Update", "outer-end", "outer~", "H.LateUpdate"}));
}

TEST_F(RoutineFixture, StoppingDestroysLocalsOfTheWholeNest) {
    RoutineHandle h = host->StartRoutine(Outer());
    host->StartRoutine(Frames("keep", 5));
    TakeJournal();
    host->StopRoutine(h);
    // The locals die within the StopRoutine call, innermost first, with no step needed.
    EXPECT_EQ(TakeJournal(), (Lines{"inner~", "outer~"}));
    EXPECT_FALSE(h.running());
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"H.Start", "H.Update", "keep1", "H.LateUpdate"}));
}

TEST_F(RoutineFixture, DeactivationAndDestructionCancelButDisablingDoesNot) {
    host->StartRoutine(Frames("r", 10));
    host->SetEnabled(false);
    Engine::Step(0.25f);
    // While disabled the host gets neither Start nor Update, yet its routine goes on to "r1".
    EXPECT_EQ(TakeJournal(), (Lines{"r0", "H.OnDisable", "r1"}));

    host->gameObject()->SetActive(false);
    // Only the routine's local reports here: the host was already disabled, so no second OnDisable
    // comes.
    EXPECT_EQ(TakeJournal(), (Lines{"r~"}));
    host->gameObject()->SetActive(true);
    Engine::Step(0.25f);
    EXPECT_TRUE(TakeJournal().empty());  // not resumed by reactivation

    host->SetEnabled(true);
    host->StartRoutine(Frames("s", 10));
    TakeJournal();
    Destroy(host->gameObject());
    // Destroy does this at once, before the next step. The routine's locals die between OnDisable
    // and OnDestroy.
    EXPECT_EQ(TakeJournal(), (Lines{"H.OnDisable", "s~", "H.OnDestroy"}));
    Engine::Step(0.25f);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(RoutineFixture, ParentDeactivationCancelsChildRoutines) {
    GameObject* child = GameObject::Create("C", host->gameObject());
    auto* inner = child->AddComponent<Host>();
    inner->StartRoutine(Frames("c", 10));
    TakeJournal();
    host->gameObject()->SetActive(false);
    // Both objects are disabled before the child's routine is cancelled.
    EXPECT_EQ(TakeJournal(), (Lines{"H.OnDisable", "C.OnDisable", "c~"}));
}

TEST_F(RoutineFixture, StartOnInactiveObjectIsRefused) {
    host->gameObject()->SetActive(false);
    TakeJournal();
    RoutineHandle h = host->StartRoutine(Frames("x", 2));
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(TakeJournal().empty());  // the body never ran
}

// A routine that ends its own life from inside: by destroying its object, or stopping itself.
class SelfEnder : public Host {
public:
    Routine DestroyOwnObject() {
        Sentinel s{"self"};
        co_await NextFrame{};
        // The routine being ended is the one now running, so its frame cannot be torn down under
        // it. The body carries on to the next co_await and is never resumed from there.
        Destroy(gameObject());
        Mark("after-destroy");  // the body goes on to its next suspension
        co_await NextFrame{};
        Mark("never");
    }
    Routine StopSelf() {
        Sentinel s{"stop"};
        co_await NextFrame{};
        StopRoutine(mine);
        co_await NextFrame{};
        Mark("never");
    }
    // Set by the caller from what StartRoutine returns. StopSelf reads it only after its first
    // suspension, by which time the assignment has been made.
    RoutineHandle mine;
};

TEST_F(RoutineFixture, RoutineMayDestroyItsOwnObjectOrStopItself) {
    auto* ender = GameObject::Create("E")->AddComponent<SelfEnder>();
    ender->StartRoutine(ender->DestroyOwnObject());
    auto* stopper = GameObject::Create("S")->AddComponent<SelfEnder>();
    stopper->mine = stopper->StartRoutine(stopper->StopSelf());
    Engine::Advance(1.0f);
    Lines lines = TakeJournal();
    // Only the presence of the lines is checked, not their order. The absence of "never" shows
    // that neither body got past its second suspension.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "after-destroy"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "self~"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "stop~"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "never"), lines.end());
}

Routine Throws() {
    Sentinel s{"t"};
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

Routine CatchesNested() {
    try {
        co_await Throws();
    } catch (const std::exception& e) {
        Mark(std::string("caught ") + e.what());
    }
}

TEST_F(RoutineFixture, ExceptionsEndTheRoutineOrReachTheAwaitingCaller) {
    host->StartRoutine(Throws());
    host->StartRoutine(CatchesNested());
    TakeJournal();
    EXPECT_NO_THROW(Engine::Step(0.25f));
    // The first "t~" comes from the routine started directly, whose exception ends it without
    // leaving Step. The second comes from the nested one, whose locals are unwound before the
    // caller's handler writes "caught boom".
    EXPECT_EQ(TakeJournal(), (Lines{"H.Start", "H.Update", "t~", "t~", "caught boom", "H.LateUpdate"}));
}

Routine StartsAnother(Host* host) {
    co_await NextFrame{};
    host->StartRoutine(Frames("n", 2));
}

TEST_F(RoutineFixture, RoutineStartedDuringThePassWaitsForTheNextFrame) {
    host->StartRoutine(StartsAnother(host));
    Engine::Step(0.25f);
    // The new routine writes "n0" at once, inside StartRoutine, but the pass under way does not
    // resume it. Otherwise "n1" would already appear in this frame.
    EXPECT_EQ(TakeJournal(), (Lines{"H.Start", "H.Update", "n0", "H.LateUpdate"}));
    Engine::Step(0.25f);
    EXPECT_EQ(TakeJournal(), (Lines{"H.Update", "n1", "H.LateUpdate"}));
}

}  // namespace
