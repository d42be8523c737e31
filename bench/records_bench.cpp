// Reading a user record that holds 80,000 tracking counters: the text alone, and the
// whole start (store file opened, every manager loaded).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/managers/Managers.h"
#include "core/utils/UtilsTimer.h"
#include "model/records/PlayerManagers.h"
#include "model/records/UserManager.h"
#include "model/records/UserSerializer.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/store/KeyValueStore.h"
#include "tests/model/items/fixture/RecordsData.h"

namespace {

constexpr int kCounters = 80000;

// Counter i holds i * 7, so the last one, tk_counter_79999, holds 559993, the value the start
// benchmark looks for after loading.
std::string UserText() {
    auto user = UserInfo::Default();
    for (int i = 0; i < kCounters; ++i) user->Tracking()->SetValue("tk_counter_" + std::to_string(i), i * 7LL, false);
    return UserSerializer().Serialize(user.get());
}

void Prepare() {
    Log::SetEcho(false);
    Resources::SetRoot(GAME_DATA_DIR);
    // The handler drops its answer callback, so a server time request made during a run is left
    // without a reply.
    UtilsTimer::SetServerTimeRequestForTests([](UtilsTimer::ServerTimeAnswer) {});
}

void BM_UserTextRead_80000Counters(benchmark::State& state) {
    Prepare();
    // Built before the loop, so only reading is timed, not serializing.
    const std::string text = UserText();
    UserSerializer serializer;
    for (auto _ : state) {
        std::string error;
        auto user = serializer.Deserialize(text, &error);
        // A record that parses but has lost or gained counters also ends the run, so a partial
        // read can't pass as a fast one.
        if (!user || user->Tracking()->Entries().size() != kCounters) {
            state.SkipWithError(("the user text did not read back: " + error).c_str());
            break;
        }
        benchmark::DoNotOptimize(user);
    }
    // One item is one counter, so the rate reads as counters per second, not records.
    state.SetItemsProcessed(state.iterations() * kCounters);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    EngineHooks::ResetAll();
}
BENCHMARK(BM_UserTextRead_80000Counters)->Unit(benchmark::kMillisecond);

void BM_StartWithUserRecordOf80000Counters(benchmark::State& state) {
    Prepare();
    auto data = std::make_unique<RecordsData>();
    const std::string path = (std::filesystem::temp_directory_path() / "records-bench" / "store.db").string();
    // The path is the same on each run, so whatever an interrupted run left there goes first.
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    KeyValueStore::Open(path);
    KeyValueStore::SetString(UserManager::KEY_USER, UserText());
    KeyValueStore::Save();
    // Closed before the loop, so the first timed pass opens the file itself, as the later ones do.
    KeyValueStore::Close();
    PlayerManagers::Register();
    for (auto _ : state) {
        KeyValueStore::Open(path);
        Managers managers;
        managers.LoadData();
        auto* user = managers.Get<UserManager>(ManagerId::USER_MANAGER);
        if (!user || user->Tracking()->GetValue("tk_counter_79999") != 79999 * 7LL) {
            state.SkipWithError("the stored user record did not load");
            break;
        }
        state.PauseTiming();
        // Closing the store is kept out of the time. managers lives until the end of the loop
        // body, after timing resumes, so its destruction is counted.
        KeyValueStore::Close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCounters);
    EngineHooks::ResetAll();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_StartWithUserRecordOf80000Counters)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
