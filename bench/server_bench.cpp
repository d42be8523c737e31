// The local game server under load: 8 clients, each in a loop of login, upload of a
// 450 KB cloud save and its download, for 10 s. Reports requests per second and the
// p99 latency; any failed call or a damaged database afterwards fails the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "server/GameServerProcess.h"

namespace {

constexpr int kClients = 8;
constexpr double kSeconds = 10.0;
constexpr size_t kSaveBytes = 450 * 1024;

std::string Encode(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [k, v] : fields) {
        if (!body.empty()) body += '&';
        body += httplib::detail::encode_query_param(k) + "=" + httplib::detail::encode_query_param(v);
    }
    return body;
}

void BM_ServerLoginUploadDownload(benchmark::State& state) {
    GameServerProcess server;
    for (int i = 0; i < kClients; ++i) server.SeedAccount("bench" + std::to_string(i), "bench-pass");
    const std::string save(kSaveBytes, 's');

    std::atomic<long> failed{0};
    std::mutex mutex;
    std::vector<double> latencies;  // milliseconds
    long requests = 0;
    for (auto _ : state) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kSeconds);
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.emplace_back([&, i] {
                httplib::Client client("127.0.0.1", server.Port());
                client.set_keep_alive(true);
                std::vector<double> own;
                auto call = [&](const std::string& path, const std::string& body) -> nlohmann::json {
                    const auto start = std::chrono::steady_clock::now();
                    auto res = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
                    own.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                    if (!res || res->status != 200) return nullptr;
                    auto json = nlohmann::json::parse(res->body, nullptr, false);
                    if (json.is_discarded() || json.value("state", 0) != 1) return nullptr;
                    return json;
                };
                const std::string login = Encode(
                    {{"username", "bench" + std::to_string(i)}, {"password", "bench-pass"}, {"code", "kestrivon"}});
                while (std::chrono::steady_clock::now() < end) {
                    auto token = call("/vexa/login", login);
                    if (token.is_null()) {
                        ++failed;
                        continue;
                    }
                    const std::string t = token["msg"];
                    const std::string mine = save + std::to_string(i);
                    if (call("/ksv/upload_data", Encode({{"access_token", t},
                                                         {"data", mine},
                                                         {"device_uid", "bench"},
                                                         {"device_update", "bench"}}))
                            .is_null())
                        ++failed;
                    auto down = call("/ksv/download_data", Encode({{"access_token", t}}));
                    if (down.is_null() || nlohmann::json::parse(down["msg"].get<std::string>())["data"] != mine)
                        ++failed;
                }
                std::lock_guard<std::mutex> lock(mutex);
                latencies.insert(latencies.end(), own.begin(), own.end());
            });
        }
        for (auto& c : clients) c.join();
        requests = static_cast<long>(latencies.size());
    }
    std::sort(latencies.begin(), latencies.end());
    const double p99 = latencies.empty() ? 0.0 : latencies[static_cast<size_t>(0.99 * (latencies.size() - 1))];
    const std::string integrity = server.Hook("integrity");
    state.counters["requests_per_s"] = static_cast<double>(requests) / kSeconds;
    state.counters["p99_ms"] = p99;
    state.counters["failed"] = static_cast<double>(failed.load());
    if (failed.load() != 0) state.SkipWithError("failed calls");
    if (integrity != "ok") state.SkipWithError(("database damaged: " + integrity).c_str());
}

BENCHMARK(BM_ServerLoginUploadDownload)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
