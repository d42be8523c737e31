// The local game server under load, at 1, 8 and 32 clients, each client on its own
// reused (keep-alive, TCP_NODELAY) connection and its own account:
//   SmallCall  ksv/get_latest_upload_info (a token check and one small row)
//   Upload     a 450 KB cloud save
//   Download   that save back
//   SmallCallBesideACrowd  SmallCall beside 200 connections that send nothing and 20
//              that send one byte a second (each opened again when the server closes
//              it), as sockets of a game left open or a hostile crowd hold them
//   MixedRound login, upload, download, arena publish, opponents, fight result, chat
//              send and poll; also timed as a whole round. The fight is simulated
//              first, as the game does (the server fights it again and takes only
//              its own result). The server takes 3 chat
//              lines per account and second, so a round sends its line only when the
//              client's last one is kChatGap old (every few rounds); it polls each round.
// Each run reports requests per second and the p50, p99 and longest latency; any failed call
// or a damaged database afterwards (integrity check after every run) fails it.
// BENCH_ROUTES=1 also prints each path's latencies, to find what a run waits for.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "ArenaRefight.h"
#include "combat/CombatCatalogue.h"
#include "combat/CombatManager.h"
#include "combat/CombatParticipant.h"
#include "model/data/GameDataTables.h"
#include "online/ServerRoutes.h"
#include "platform/resources/Resources.h"
#include "server/GameServerProcess.h"

namespace {

std::string PathOf(const ServerRoutes::Row& route) { return std::string("/") + route.path; }

constexpr int kMostClients = 32;
// Each case runs 4 s; BENCH_SECONDS=S another span (the test command's smoke run).
double RunSeconds() {
    static const double seconds = [] {
        const char* given = std::getenv("BENCH_SECONDS");
        const double s = given ? std::atof(given) : 0.0;
        return s > 0 && s <= 600 ? s : 4.0;
    }();
    return seconds;
}
constexpr size_t kSaveBytes = 450 * 1024;
const char* kSnapshot = "||||||||#101,1;101;0;0;0#1,2,3,4,5";
constexpr int kLevel = 10;
// Between one chat line's reply and the next line: never more than 3 lines in one
// second of the server's clock.
constexpr std::chrono::milliseconds kChatGap{400};

using Clock = std::chrono::steady_clock;

std::string Encode(const HookFields& fields) { return GameServerProcess::Encode(fields); }

std::string UserName(int i) { return "bench" + std::to_string(i); }

// The clients' fights, one at a time: the game's fight objects are made once, on the
// main thread (a fight takes some 30 microseconds).
class FightDesk {
public:
    static FightDesk& Get() {
        static FightDesk desk;
        return desk;
    }
    // The result the game would post for its hero against the opponent offered.
    int Result(const nlohmann::json& opponent, int seed) {
        std::lock_guard<std::mutex> lock(mutex_);
        const ArenaRefight::StoredHero mine{"bench", kLevel, 1, kSnapshot};
        const ArenaRefight::StoredHero theirs{opponent.value("name", ""), opponent.value("level", 1),
                                              opponent.value("hclass", 0), opponent.value("data", "")};
        return ArenaRefight::Fight(manager_, mine, theirs, seed);
    }

private:
    FightDesk() {
        Resources::SetRoot(GAME_DATA_DIR);
        CombatCatalogue::Register();
        std::string why;
        if (!GameDataTables::Load(&why)) std::fprintf(stderr, "the game data do not load: %s\n", why.c_str());
        manager_.SetParticipants(&left_, &right_);
    }
    std::mutex mutex_;
    CombatManager manager_;
    CombatParticipant left_, right_;
};

// One server for the whole run: accounts with published heroes, so every client has
// opponents from the first round on.
GameServerProcess& Server() {
    static std::unique_ptr<GameServerProcess> server = [] {
        auto s = std::make_unique<GameServerProcess>();
        for (int i = 0; i < kMostClients; ++i) {
            const long long uid = s->SeedAccount(UserName(i), "bench-pass");
            s->Hook("seed_arena", {{"uid", std::to_string(uid)},
                                   {"name", UserName(i)},
                                   {"lvl", std::to_string(kLevel)},
                                   {"data", kSnapshot},
                                   {"hclass", "1"}});
        }
        FightDesk::Get();
        return s;
    }();
    return *server;
}

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double>& values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

// One client's connection and account; every call is timed.
class BenchClient {
public:
    BenchClient(int port, int index) : http_("127.0.0.1", port), index_(index), save_(kSaveBytes, 's') {
        http_.set_keep_alive(true);
        http_.set_tcp_nodelay(true);
        http_.set_read_timeout(30, 0);
        save_ += std::to_string(index);
        saveField_ = Encode({{"data", save_}});
    }

    // The reply to a POST (timed), or null with the reason logged (counted as a failure).
    httplib::Result Post(const std::string& path, const std::string& body) {
        const auto start = Clock::now();
        auto res = http_.Post(path.c_str(), body, "application/x-www-form-urlencoded");
        latencies.push_back(Millis(Clock::now() - start));
        byPath[path].push_back(latencies.back());
        return res;
    }
    void Failed(const std::string& path, const httplib::Result& res) {
        // The first few failures say why.
        if (++failed <= 3)
            std::fprintf(stderr, "%s failed: %s\n", path.c_str(),
                         res ? (std::to_string(res->status) + " " + res->body.substr(0, 200)).c_str()
                             : httplib::to_string(res.error()).c_str());
    }

    // The envelope of a successful call, or null (counted as a failure).
    nlohmann::json Call(const std::string& path, const std::string& body) {
        auto res = Post(path, body);
        nlohmann::json json;
        if (res && res->status == 200) json = nlohmann::json::parse(res->body, nullptr, false);
        if (json.is_discarded() || !json.is_object() || json.value("state", 0) != 1) {
            Failed(path, res);
            return nullptr;
        }
        return json;
    }

    bool Login() {
        auto reply = Call(PathOf(ServerRoutes::Login),
                          Encode({{"username", UserName(index_)}, {"password", "bench-pass"}, {"code", "kestrivon"}}));
        if (reply.is_null()) return false;
        token_ = reply["msg"];
        return true;
    }
    // The save's field is encoded once: the client shares the processor with the
    // server it measures.
    void Upload() {
        Call(
            PathOf(ServerRoutes::UploadData),
            saveField_ + "&" + Encode({{"access_token", token_}, {"device_uid", "bench"}, {"device_update", "bench"}}));
    }
    // The save comes back whole inside a successful envelope (it holds nothing JSON
    // escapes; parsing megabytes twice over in every round would load the client most).
    void Download() {
        const std::string path = PathOf(ServerRoutes::DownloadData);
        auto res = Post(path, Encode({{"access_token", token_}}));
        const std::string_view ok = "\"state\":1}";
        if (!res || res->status != 200 || !res->body.ends_with(ok) || res->body.find(save_) == std::string::npos)
            Failed(path, res);
    }
    void SmallCall() { Call(PathOf(ServerRoutes::GetLatestUploadInfo), Encode({{"access_token", token_}})); }
    void Round() {
        if (!Login()) return;
        Upload();
        Download();
        Call(PathOf(ServerRoutes::UpdateMMRInfo), Encode({{"access_token", token_},
                                                          {"lvl", std::to_string(kLevel)},
                                                          {"name", UserName(index_)},
                                                          {"data", kSnapshot},
                                                          {"class", "1"}}));
        auto offered = Call(PathOf(ServerRoutes::GetMMROpponents), Encode({{"access_token", token_}}));
        nlohmann::json opponent;
        if (!offered.is_null()) {
            auto list = nlohmann::json::parse(offered["msg"].get<std::string>(), nullptr, false);
            if (!list.is_discarded() && list.contains("list") && !list["list"].empty()) opponent = list["list"][0];
        }
        if (opponent.is_null()) {
            ++failed;
        } else {
            const int seed = static_cast<int>(seeds_() % 2147483647u);
            const int result = FightDesk::Get().Result(opponent, seed);
            Call(PathOf(ServerRoutes::UpdateMatchInfo), Encode({{"access_token", token_},
                                                                {"def_uid", opponent.value("uid", "")},
                                                                {"random", std::to_string(seed)},
                                                                {"result", std::to_string(result)},
                                                                {"game_version", "1"}}));
        }
        if (Clock::now() - lastChat_ >= kChatGap) {
            Call(PathOf(ServerRoutes::SendChat),
                 Encode({{"chat", "round of " + UserName(index_)}, {"game_version", "1"}, {"access_token", token_}}));
            lastChat_ = Clock::now();
        }
        Call(PathOf(ServerRoutes::GetChat), Encode({{"from_line", "0"}, {"game_version", "1"}}));
    }

    std::vector<double> latencies;  // milliseconds, one per call
    std::map<std::string, std::vector<double>> byPath;
    long failed = 0;

private:
    httplib::Client http_;
    int index_;
    std::string save_;
    std::string saveField_;  // "data=<the save, encoded>"
    std::string token_;      // the newest login's (the server keeps 10 per account)
    Clock::time_point lastChat_{};
    std::mt19937 seeds_{std::random_device{}()};
};

// Runs `work` in a loop on `clients` connections for RunSeconds() after each logged in
// (and ran `prepare`); reports the calls' figures, and the rounds' when `rounds`.
void Load(benchmark::State& state, const std::function<void(BenchClient&)>& prepare,
          const std::function<void(BenchClient&)>& work, bool rounds) {
    GameServerProcess& server = Server();
    // Each run starts on a settled server (its write-ahead log copied back and empty).
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const int clients = static_cast<int>(state.range(0));
    std::mutex mutex;
    std::vector<double> calls, roundTimes;
    std::map<std::string, std::vector<double>> paths;
    long failed = 0;
    for (auto _ : state) {
        std::vector<std::thread> threads;
        std::atomic<int> ready{0};
        std::atomic<bool> go{false};
        for (int i = 0; i < clients; ++i) {
            threads.emplace_back([&, i] {
                BenchClient client(server.Port(), i);
                if (client.Login() && prepare) prepare(client);
                client.latencies.clear();
                client.byPath.clear();
                std::vector<double> own;
                ++ready;
                while (!go) std::this_thread::yield();
                const auto end = Clock::now() + std::chrono::duration<double>(RunSeconds());
                while (Clock::now() < end) {
                    const auto start = Clock::now();
                    work(client);
                    own.push_back(Millis(Clock::now() - start));
                }
                std::lock_guard<std::mutex> lock(mutex);
                calls.insert(calls.end(), client.latencies.begin(), client.latencies.end());
                roundTimes.insert(roundTimes.end(), own.begin(), own.end());
                failed += client.failed;
                for (auto& [k, v] : client.byPath) paths[k].insert(paths[k].end(), v.begin(), v.end());
            });
        }
        while (ready < clients) std::this_thread::yield();
        go = true;
        for (auto& t : threads) t.join();
    }
    const std::string integrity = server.Hook("integrity");
    state.counters["requests_per_s"] = static_cast<double>(calls.size()) / RunSeconds();
    state.counters["p50_ms"] = Percentile(calls, 0.50);
    state.counters["p99_ms"] = Percentile(calls, 0.99);
    state.counters["max_ms"] = Percentile(calls, 1.0);
    if (rounds) {
        state.counters["rounds_per_s"] = static_cast<double>(roundTimes.size()) / RunSeconds();
        state.counters["round_p50_ms"] = Percentile(roundTimes, 0.50);
        state.counters["round_p99_ms"] = Percentile(roundTimes, 0.99);
    }
    if (std::getenv("BENCH_ROUTES"))
        for (auto& [k, v] : paths)
            std::fprintf(stderr, "  %-28s n=%6zu p50 %7.2f p90 %7.2f p99 %7.2f max %7.2f\n", k.c_str(), v.size(),
                         Percentile(v, 0.5), Percentile(v, 0.9), Percentile(v, 0.99), Percentile(v, 1.0));
    state.counters["failed"] = static_cast<double>(failed);
    if (failed != 0) state.SkipWithError("failed calls");
    if (integrity != "ok") state.SkipWithError(("database damaged: " + integrity).c_str());
}

// Connections held open beside the measured clients: kIdle that never send a byte and
// kSlow that send a request's headers one byte a second. One thread keeps them open,
// connecting again whenever the server has closed one.
class Crowd {
public:
    static constexpr int kIdle = 200;
    static constexpr int kSlow = 20;

    explicit Crowd(int port) : port_(port) {
        for (int i = 0; i < kIdle + kSlow; ++i) fds_.push_back({Connect(), 0});
        thread_ = std::thread([this] { Hold(); });
    }
    ~Crowd() {
        stop_ = true;
        thread_.join();
        for (auto& c : fds_)
            if (c.fd >= 0) ::close(c.fd);
    }

private:
    struct Held {
        int fd;
        size_t sent;  // bytes of the slow request sent
    };
    int Connect() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port_));
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return fd;
        if (fd >= 0) ::close(fd);
        return -1;
    }
    void Hold() {
        static const std::string slow = "POST /ksv/get_mail HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 11\r\n\r\n";
        auto lastByte = Clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const bool second = Clock::now() - lastByte >= std::chrono::seconds(1);
            if (second) lastByte = Clock::now();
            for (size_t i = 0; i < fds_.size(); ++i) {
                Held& c = fds_[i];
                char buf[4096];
                const bool closed = c.fd < 0 || ::recv(c.fd, buf, sizeof buf, MSG_DONTWAIT) == 0;
                if (closed) {
                    if (c.fd >= 0) ::close(c.fd);
                    c = {Connect(), 0};
                    continue;
                }
                if (i >= static_cast<size_t>(kIdle) && second && c.sent < slow.size())
                    c.sent += ::send(c.fd, slow.data() + c.sent, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1 ? 1 : 0;
            }
        }
    }
    int port_;
    std::vector<Held> fds_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void BM_SmallCall(benchmark::State& state) {
    Load(
        state, nullptr, [](BenchClient& c) { c.SmallCall(); }, false);
}
void BM_SmallCallBesideACrowd(benchmark::State& state) {
    Crowd crowd(Server().Port());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Load(
        state, nullptr, [](BenchClient& c) { c.SmallCall(); }, false);
}
void BM_Upload(benchmark::State& state) {
    Load(
        state, nullptr, [](BenchClient& c) { c.Upload(); }, false);
}
void BM_Download(benchmark::State& state) {
    Load(
        state, [](BenchClient& c) { c.Upload(); }, [](BenchClient& c) { c.Download(); }, false);
}
void BM_MixedRound(benchmark::State& state) {
    Load(
        state, nullptr, [](BenchClient& c) { c.Round(); }, true);
}

#define SERVER_BENCH(name) \
    BENCHMARK(name)->Arg(1)->Arg(8)->Arg(kMostClients)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime()
SERVER_BENCH(BM_SmallCall);
BENCHMARK(BM_SmallCallBesideACrowd)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
SERVER_BENCH(BM_Upload);
SERVER_BENCH(BM_Download);
SERVER_BENCH(BM_MixedRound);

}  // namespace

BENCHMARK_MAIN();
