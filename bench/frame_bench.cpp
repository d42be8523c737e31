// What a frame costs when little moves: an engine step over a world of 10,000 objects,
// most of them on hidden screens; a layout pass where nothing moved; and the idle hub and
// inventory of the real main scene (headless, a step alone and a step with the window's
// capture of what is shown).
//
// "cpu_s_per_10min" is the time of one frame times the 18,000 frames of ten minutes at
// 30 frames a second.
#include <benchmark/benchmark.h>
#include <string>

#include "BenchHub.h"
#include "platform/Engine.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/render/DrawList.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr double kFramesIn10Min = 600.0 * 30.0;

void ReportTenMinutes(benchmark::State& state) {
    state.counters["cpu_s_per_10min"] = benchmark::Counter(static_cast<double>(state.iterations()) / kFramesIn10Min,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A widget that does something every frame, as a few on a shown screen do.
struct Ticker : Component {
    int frames = 0;
    void Update() override { ++frames; }
};
// A widget that does nothing per frame (most of them: labels, images, transforms).
struct Still : Component {};
struct Follower : Component {
    int frames = 0;
    void LateUpdate() override { ++frames; }
};

// Ten screens of 1,000 objects each (10 panels of 10 rows of 9 cells under a root);
// one screen is shown. Every object has a still component, one in five a ticker, one
// in ten a late follower.
void BuildScreens() {
    int n = 0;
    auto decorate = [&n](GameObject* o) {
        o->AddComponent<Still>();
        if (n % 5 == 0) o->AddComponent<Ticker>();
        if (n % 10 == 0) o->AddComponent<Follower>();
        ++n;
    };
    for (int s = 0; s < 10; ++s) {
        GameObject* screen = GameObject::Create("Screen" + std::to_string(s));
        decorate(screen);
        for (int p = 0; p < 10; ++p) {
            GameObject* panel = GameObject::Create("Panel" + std::to_string(p), screen);
            decorate(panel);
            for (int r = 0; r < 10; ++r) {
                GameObject* row = GameObject::Create("Row" + std::to_string(r), panel);
                decorate(row);
                for (int c = 0; c < 9; ++c) decorate(GameObject::Create("Cell" + std::to_string(c), row));
            }
        }
        screen->SetActive(s == 0);
    }
}

void BM_IdleStep10kObjects(benchmark::State& state) {
    Log::SetEcho(false);
    BuildScreens();
    Engine::Step(kFrame);
    for (auto _ : state) Engine::Step(kFrame);
    state.counters["objects"] = static_cast<double>(GameObject::All().size());
    ReportTenMinutes(state);
    EngineHooks::ResetAll();
}
BENCHMARK(BM_IdleStep10kObjects)->Unit(benchmark::kMicrosecond);

// A layout pass over 10 columns of 10 fitted lists of 20 rows, when nothing moved: every group placed again (0) against
// only the changed ones (1).
void BM_LayoutPassNothingMoved(benchmark::State& state) {
    Log::SetEcho(false);
    GameObject* canvas = UIFactory::CreateCanvas("Bench");
    GameObject* screen = UIFactory::CreateObject("Screen", canvas, {0, 0, 1600, 900});
    for (int p = 0; p < 10; ++p) {
        GameObject* panel = UIFactory::CreateObject("Panel", screen, {p * 160.0f, 0, 160, 900});
        panel->AddComponent<LayoutGroup>();
        for (int l = 0; l < 10; ++l) {
            GameObject* list = UIFactory::CreateObject("List", panel, {0, 0, 0, 0});
            list->AddComponent<LayoutGroup>()->fitContent = true;
            for (int r = 0; r < 20; ++r) UIFactory::CreateObject("Row", list, {0, 0, 0, 40});
        }
    }
    const bool force = state.range(0) == 0;
    LayoutGroup::RebuildAll(true);
    for (auto _ : state) LayoutGroup::RebuildAll(force);
    state.counters["groups"] = 110;
    EngineHooks::ResetAll();
}
BENCHMARK(BM_LayoutPassNothingMoved)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void IdleFrames(benchmark::State& state, const char* open, bool capture) {
    BenchHub game("frame-bench");
    TestDriver::Advance(1.0f);
    if (!game.ready || (open && !TestDriver::Click(open))) {
        state.SkipWithError("the game did not reach its screen");
        return;
    }
    TestDriver::Advance(1.0f);
    DrawList shown, next;
    shown.Capture();
    int changed = 0;
    for (auto _ : state) {
        Engine::Step(kFrame);
        if (capture) {
            next.Capture();
            if (!(next == shown)) {
                ++changed;
                std::swap(shown, next);
            }
        }
    }
    state.counters["objects"] = static_cast<double>(GameObject::All().size());
    if (capture) state.counters["changed_frames"] = changed;
    ReportTenMinutes(state);
}

void BM_IdleHubStep(benchmark::State& state) { IdleFrames(state, nullptr, false); }
BENCHMARK(BM_IdleHubStep)->Unit(benchmark::kMicrosecond);

void BM_IdleHubWindowFrame(benchmark::State& state) { IdleFrames(state, nullptr, true); }
BENCHMARK(BM_IdleHubWindowFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleInventoryWindowFrame(benchmark::State& state) {
    IdleFrames(state, "UI/Panels/PanelMain/ShareContent/Inventory", true);
}
BENCHMARK(BM_IdleInventoryWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
