/*
 * Turns a request path into a reply. Handle applies an injected fault if there is one, otherwise
 * lets Dispatch find the route, check the token and run the handler, then logs the outcome.
 * Handlers reach the database through a connection kept per thread, while the in-flight count is
 * atomic and the list of accounts to trim sits under a mutex. A background thread, started at the
 * end of the constructor and joined by the destructor, trims cloud histories and copies the
 * write-ahead log between waits of 100 ms.
 */
#include "GameServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "Crypto.h"
#include "GrowthLimits.h"
#include "Schema.h"

namespace {

// These keys are also the ones KnownConfigKey accepts: a key absent here stays unknown even if the
// config table holds a value for it.
const std::map<std::string, std::string>& Defaults() {
    static const std::map<std::string, std::string> defaults = {
        {"version_numb", "1"},        {"game_code", "kestrivon"}, {"top_count", "10"}, {"opponent_count", "5"},
        {"stats_column", "phys_atk"}, {"max_level", "75"},        {"classes", "1,2"},  {"news", ""},
    };
    return defaults;
}

}  // namespace

Db& Call::db() const { return server.db(); }

Db& GameServer::db() {
    thread_local const GameServer* owner = nullptr;
    thread_local std::unique_ptr<Db> connection;
    // A thread that turns to another server replaces its connection here, so a Db reference must
    // not be kept across such a switch.
    if (owner != this || !connection) {
        connection = std::make_unique<Db>(dbPath_);
        owner = this;
    }
    return *connection;
}

// The optionals nest: the outer one tells whether the lookup has run, the inner one holds its
// answer.
std::optional<long long> Call::TokenUid() const {
    if (tokenUid_) return *tokenUid_;
    // Records "none" before looking, so a missing or refused token is remembered too and later
    // calls skip the query.
    tokenUid_.emplace();
    std::string token = form.Get("access_token");
    if (token.empty()) return std::nullopt;
    // The expiry test is strict: a token whose expiry equals the current time is refused, the same
    // boundary at which TrimTokens deletes it.
    auto row = db().One(
        "SELECT t.uid FROM tokens t JOIN accounts a ON a.uid = t.uid "
        "WHERE t.hash = ? AND t.revoked = 0 AND t.expiry > ? AND a.banned = 0",
        {Crypto::TokenHash(token), server.clock().Now()});
    if (row.is_null()) return std::nullopt;
    *tokenUid_ = row["uid"].get<long long>();
    return *tokenUid_;
}

// Keeps the row's address, so the row must outlive the server. The route map has no lock: routes
// must be in place before requests are handled.
void GameServer::Add(const ServerRoutes::Row& row, Route route, Work work) {
    if (!routes_.emplace(row.path, Entry{&row, std::move(route), work}).second)
        throw std::logic_error(std::string("a second handler for the route ") + row.name);
}

// With no row there is no token requirement either: Dispatch runs a hook without looking at the
// access token.
void GameServer::AddTestHook(const std::string& path, Route route) {
    if (!routes_.emplace(path, Entry{nullptr, std::move(route), Work::Slow}).second)
        throw std::logic_error("a second test hook " + path);
}

const ServerRoutes::Row* GameServer::RowOf(const std::string& path) const {
    auto it = routes_.find(path);
    return it == routes_.end() ? nullptr : it->second.row;
}

// An unknown path counts as quick, as its 404 takes just a map lookup.
bool GameServer::RunsSlow(const std::string& path) const {
    auto it = routes_.find(path);
    return it != routes_.end() && it->second.work == Work::Slow;
}

GameServer::GameServer(const ServerOptions& options)
    : testHooks_(options.testHooks),
      dbPath_(options.dbPath),
      secretGuard_(options.moderatorSecret, clock_),
      requestLog_(options.testHooks),
      referee_(options.dataDir),
      copies_(options.dbPath) {
    Schema::Create(db());
    RegisterAccountRoutes(*this);
    RegisterCloudRoutes(*this);
    RegisterArenaRoutes(*this);
    RegisterStatsRoutes(*this);
    RegisterSocialRoutes(*this);
    RegisterModeratorRoutes(*this);
    RegisterLegacyRoutes(*this);
    // Rows are compared by address, so a handler registered with a copy of a row fails this check
    // as a missing one does.
    for (const ServerRoutes::Row* row : ServerRoutes::kAll)
        if (RowOf(row->path) != row) throw std::logic_error(std::string("no handler for the route ") + row->name);
    if (testHooks_) RegisterTestHooks(*this);
    // Started last because its rounds use the tables and members set up above.
    checkpointer_ = std::thread([this] {
        std::unique_lock<std::mutex> lock(stopMutex_);
        // A timeout with stopping_ unset yields false and starts a round. The mutex is free during
        // the wait but held through the round, so the destructor can set the flag only between
        // rounds.
        while (!stopWake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; })) {
            try {
                TrimHistories();
                Checkpoint();
                copies_.Checkpoint();
            } catch (const std::exception& e) {
                // An exception leaving the thread function would end the process; caught here, it
                // costs one round.
                std::fprintf(stderr, "background: %s\n", e.what());
            }
        }
    });
}

GameServer::~GameServer() {
    {
        std::lock_guard<std::mutex> lock(stopMutex_);
        stopping_ = true;
    }
    stopWake_.notify_all();
    // The join must come before the members are destroyed, since a round may still be using them.
    checkpointer_.join();
}

void GameServer::Checkpoint() {
    Db& d = db();
    // Copied while the writers go on.
    const auto copied = d.One("PRAGMA wal_checkpoint(PASSIVE)");
    const long long frames = copied["log"].get<long long>();
    // With 4096-byte pages, 1,048,576 frames make 4,294,967,296 bytes, exactly the default limit,
    // and count as too long.
    const long long bytes = frames * d.One("PRAGMA page_size")["page_size"].get<long long>();
    const bool tooLong = bytes >= logRestartBytes_;
    // With no request in flight the log starts again at once, at nobody's cost.
    const bool idle = inFlight_ == 0 && frames > 0 && copied["checkpointed"].get<long long>() == frames;
    if (!tooLong && !idle) return;
    // Taken before the write turn, so the reported time includes waiting for that turn.
    const auto start = std::chrono::steady_clock::now();
    WriteTurn writersWait;  // for what came since the copy above
    const bool restarted = d.One("PRAGMA wal_checkpoint(RESTART)")["busy"].get<long long>() == 0;
    if (!tooLong) return;
    const double waited = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "write-ahead log at %lld MiB: writers waited %.0f ms while it %s\n", bytes >> 20, waited,
                 restarted ? "started again" : "was copied (a reader held it: it starts again later)");
}

void GameServer::TrimLater(long long uid) {
    std::lock_guard<std::mutex> lock(trimMutex_);
    // A set, so an account noted by several uploads between two rounds is trimmed once.
    toTrim_.insert(uid);
}

void GameServer::TrimHistories() {
    constexpr size_t kBatch = 16;  // accounts per write turn
    // Forty noted accounts go in turns of 16, 16 and 8; the fourth pass finds nothing and returns.
    // The trim mutex is released before each transaction, so uploads can go on noting accounts
    // meanwhile.
    while (true) {
        std::vector<long long> batch;
        {
            std::lock_guard<std::mutex> lock(trimMutex_);
            while (!toTrim_.empty() && batch.size() < kBatch) {
                batch.push_back(*toTrim_.begin());
                toTrim_.erase(toTrim_.begin());
            }
        }
        if (batch.empty()) return;
        std::map<int, std::vector<long long>> dropped;
        Transaction tx(db());
        for (long long uid : batch)
            for (const auto& [shard, id] : GrowthLimits::TrimHistory(db(), uid)) dropped[shard].push_back(id);
        tx.Commit();
        // Dropped only after the commit: had the transaction rolled back, its restored rows would
        // still refer to these copies.
        for (const auto& [shard, ids] : dropped) copies_.Drop(shard, ids);
    }
}

std::string GameServer::SaveText(const nlohmann::json& row) {
    // A null copy_id means the text is in the row's own data column.
    if (row.contains("copy_id") && row["copy_id"].is_number())
        return copies_.Text(static_cast<int>(row["copy_shard"].get<long long>()), row["copy_id"].get<long long>());
    return row["data"].is_string() ? row["data"].get<std::string>() : "";
}

bool GameServer::KnownConfigKey(const std::string& key) { return Defaults().count(key) > 0; }

std::string GameServer::Config(const std::string& key) {
    auto row = db().One("SELECT value FROM config WHERE key = ?", {key});
    // A stored value wins even when it is empty; the default serves only a key without a row.
    if (!row.is_null()) return row["value"].get<std::string>();
    auto it = Defaults().find(key);
    return it == Defaults().end() ? "" : it->second;
}

long long GameServer::ConfigInt(const std::string& key) {
    try {
        return std::stoll(Config(key));
    } catch (...) {
        // Reached when the value is no number or is out of range. The key needs a numeric default,
        // or this line throws in turn.
        return std::stoll(Defaults().at(key));
    }
}

Reply GameServer::Handle(const std::string& method, const std::string& path, const Form& form,
                         const RequestSource& source) {
    // Hooks are left out of the in-flight count, the faults and the request log, so a test can
    // drive these without disturbing them.
    const bool hook = path.rfind("__test/", 0) == 0;
    // How many requests (this one included) the server is handling as it arrives.
    const int inFlight = hook ? 0 : ++inFlight_;
    // Counts the request out on every exit, exceptions included; a missed decrement would keep
    // Checkpoint from ever seeing the server idle.
    struct Leave {
        std::atomic<int>* count;
        ~Leave() {
            if (count) --*count;
        }
    } leave{hook ? nullptr : &inFlight_};
    std::optional<Fault> fault = hook ? std::nullopt : faults_.Take(path);
    Reply reply;
    if (fault) {
        // Delays and hangs wait outside any transaction.
        if (fault->kind == "delay") {
            std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
            reply = Dispatch(method, path, form, source.peer);
        } else if (fault->kind == "hang") {
            faults_.Hang();
            reply = Reply{0, ""};  // the connection is dropped
        } else if (fault->kind == "http500") {
            reply = Reply{500, Reply::Dump({{"state", 1}, {"msg", fault->msg}})};
        } else if (fault->kind == "not_json") {
            reply = Reply::Text("<html><body>Bad gateway</body></html>");
        } else if (fault->kind == "array") {
            reply = Reply{200, R"([{"state":1,"msg":""}])"};
        } else if (fault->kind == "state") {
            reply = Reply::Envelope(fault->state, fault->msg);
        } else if (fault->kind == "wrong_payload") {
            reply = Reply::Ok(fault->msg.empty() ? std::string("[1,2,3]") : fault->msg);
        } else if (fault->kind == "huge") {
            reply = Reply{200, R"({"state":1,"msg":")" + std::string(20u * 1024u * 1024u, 'x') + "\"}"};
        } else if (fault->kind == "body") {
            reply = Reply::Text(fault->msg);
        } else if (fault->kind == "raw") {
            reply = Reply{fault->status, fault->msg};
        } else if (fault->kind == "reset") {
            // HttpServer::Write treats any status of zero or below alike: it promises a body of
            // 1024 bytes, sends none and closes.
            reply = Reply{-1, ""};
        }
    } else {
        reply = Dispatch(method, path, form, source.peer);
    }
    // 0: no reply (reset, hang)
    if (!hook) requestLog_.Add(clock_.NowText(), method, path, form, source.raw, std::max(reply.status, 0), inFlight);
    return reply;
}

Reply GameServer::Dispatch(const std::string& method, const std::string& path, const Form& form,
                           const std::string& peer) {
    auto it = routes_.find(path);
    if (it == routes_.end()) return Reply::Text("Not found", 404);
    // Holds references to the caller's method, path and form, so a route must not keep the Call
    // after it returns.
    Call call(*this, method, path, form, peer);
    try {
        const ServerRoutes::Row* row = it->second.row;
        // This lookup is cached in the Call, so the handler's own TokenUid() costs no second
        // query.
        if (row && row->token == ServerRoutes::Token::Required && !call.TokenUid()) return Reply::Refuse(kBadToken);
        return it->second.route(call);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), e.what());
        return Reply{500, Reply::Dump({{"state", 0}, {"msg", "Server error"}})};
    }
}
