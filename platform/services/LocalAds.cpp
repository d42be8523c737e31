/*
 * Simulates an ad service inside the process: requests are logged and recorded, and outcomes come
 * from settings the caller makes beforehand. Show, LoadUnit and ShowUnit queue their answers in
 * one shared State, and Deliver, registered as a frame service, hands them to the callbacks later.
 * The state is built on first use and deleted by a reset hook.
 */
#include "platform/services/LocalAds.h"

#include <deque>
#include <map>
#include <utility>

#include "platform/EngineHooks.h"
#include "platform/log/Log.h"

namespace {
struct Pending {
    std::function<void(int)> callback;
    int result = LocalAds::FINISHED;
};

struct UnitAnswer {
    std::function<void()> run;
};

struct State {
    bool supported = true;
    bool initialized = false;
    std::map<std::string, bool> ready;
    std::deque<int> script;
    std::vector<std::string> shown;
    std::vector<Pending> pending;
    bool banner = false;
    int bannerShows = 0;
    std::map<std::string, bool> unitFails;
    std::map<std::string, int> unitLoads;
    std::vector<UnitAnswer> unitAnswers;
};

State* g_state = nullptr;

void Deliver() {
    if (!g_state) return;
    std::vector<UnitAnswer> answers;
    // Swapped out first, so a callback that loads or shows another unit appends to a fresh list,
    // answered on the next call.
    answers.swap(g_state->unitAnswers);
    for (auto& a : answers)
        if (a.run) a.run();
    // Tested again because a callback may have caused a reset that deleted the state. Results
    // queued by Show in the callbacks above still go out in this call.
    if (!g_state || g_state->pending.empty()) return;
    std::vector<Pending> due;
    due.swap(g_state->pending);
    for (auto& p : due)
        if (p.callback) p.callback(p.result);
}

// The reference dangles after a reset, so fetch it anew after running a callback.
State& S() {
    if (!g_state) {
        g_state = new State();
        EngineHooks::AddFrameService("local-ads", Deliver);
        EngineHooks::AddResetHook([] {
            EngineHooks::RemoveFrameService("local-ads");
            delete g_state;
            g_state = nullptr;
        });
    }
    return *g_state;
}
}  // namespace

bool LocalAds::IsSupported() { return S().supported; }
void LocalAds::SetSupported(bool supported) { S().supported = supported; }
bool LocalAds::IsInitialized() { return S().initialized; }
void LocalAds::Initialize(const std::string& gameId, bool testMode) {
    S().initialized = true;
    Log::Info("Local ads initialised for " + gameId + (testMode ? " (test mode)" : ""));
}

bool LocalAds::IsReady(const std::string& placement) {
    auto it = S().ready.find(placement);
    // A placement that was never set counts as ready. Using find avoids the false entry that
    // operator[] would insert.
    return it == S().ready.end() || it->second;
}
void LocalAds::SetReady(const std::string& placement, bool ready) { S().ready[placement] = ready; }

void LocalAds::Show(const std::string& placement, std::function<void(int)> onResult) {
    State& s = S();
    int result = FINISHED;
    // Scripted results are used up in order, one per Show: with two scripted, the third call gets
    // FINISHED.
    if (!s.script.empty()) {
        result = s.script.front();
        s.script.pop_front();
    }
    s.shown.push_back(placement);
    Log::Info("Local ad shown: " + placement);
    s.pending.push_back({std::move(onResult), result});
}
void LocalAds::ScriptResults(std::vector<int> results) { S().script.assign(results.begin(), results.end()); }
const std::vector<std::string>& LocalAds::Shown() { return S().shown; }

void LocalAds::LoadUnit(const std::string& unit, std::function<void(bool loaded, const std::string& message)> onLoad) {
    State& s = S();
    s.unitLoads[unit] += 1;
    // Fixed at request time, so a later SetUnitFails does not alter an answer already queued. An
    // unknown unit reads false and loads.
    const bool fails = s.unitFails[unit];
    s.unitAnswers.push_back({[onLoad, fails] {
        if (onLoad) onLoad(!fails, fails ? "No fill" : "");
    }});
}
void LocalAds::SetUnitFails(const std::string& unit, bool fails) { S().unitFails[unit] = fails; }
int LocalAds::LoadCount(const std::string& unit) {
    auto it = S().unitLoads.find(unit);
    return it == S().unitLoads.end() ? 0 : it->second;
}
void LocalAds::ShowUnit(const std::string& unit, std::function<void()> onOpening, std::function<void()> onClosed) {
    S().shown.push_back(unit);
    Log::Info("Local ad shown: " + unit);
    // Runs inside this call, whereas onClosed waits for Deliver. An empty callback is allowed for
    // either.
    if (onOpening) onOpening();
    S().unitAnswers.push_back({std::move(onClosed)});
}

void LocalAds::ShowBanner() {
    S().banner = true;
    S().bannerShows += 1;
}
void LocalAds::HideBanner() { S().banner = false; }
bool LocalAds::BannerVisible() { return S().banner; }
int LocalAds::BannerShowCount() { return S().bannerShows; }
