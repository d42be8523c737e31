#pragma once
// The local game server: routes by path, the request log, injected faults. Transport
// (HttpServer) is wired in ServerMain.cpp; Handle() is all a request needs.
//
// Routes register per family (Accounts, Cloud, Arena, Stats, Social, Legacy,
// Moderator), each handler against its row of the route table (online/ServerRoutes.h);
// the server does not start with a row left without a handler. The test hooks register
// by path.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "ArenaReferee.h"
#include "Clock.h"
#include "Db.h"
#include "Faults.h"
#include "Form.h"
#include "LoginCache.h"
#include "Reply.h"
#include "RequestLog.h"
#include "SaveCopies.h"
#include "SecretGuard.h"
#include "online/ServerRoutes.h"

class GameServer;

// Where a request came from and the text its fields were read from (the body of a
// post, the query of a get).
struct RequestSource {
    std::string_view raw;
    std::string peer;  // the client's address
};

// One request as a route sees it. No lock is held while a route runs: its thread has
// a database connection of its own, and what must be atomic runs in a Transaction.
struct Call {
    Call(GameServer& server, const std::string& method, const std::string& path, const Form& form, std::string peer)
        : server(server), method(method), path(path), form(form), peer(std::move(peer)) {}

    GameServer& server;
    const std::string& method;
    const std::string& path;
    const Form& form;
    std::string peer;  // the client's address

    Db& db() const;
    // Slow or blocking work that needs no database (password hashing, a re-fought
    // arena match): it must run outside any transaction, or it would hold the
    // database's write lock for every other request meanwhile.
    template <class F>
    auto Unlocked(F work) {
        if (db().InTransaction()) throw std::logic_error("slow work inside a transaction");
        return work();
    }
    // The account of the "access_token" field: valid, not revoked, not expired, not
    // banned. None otherwise. Read once a request; for a route that requires the token
    // it is always set, as the request was let in by it.
    std::optional<long long> TokenUid() const;

private:
    mutable std::optional<std::optional<long long>> tokenUid_;
};

using Route = std::function<Reply(Call&)>;

// Where a route runs. Slow: it may hold its thread for long (a password hash, a large
// save written), so it runs on a worker rather than on its connection's event loop.
enum class Work { Quick, Slow };

struct ServerOptions {
    std::string dbPath;
    bool testHooks = false;
    // The moderator secret as read at start; empty: the moderator API refuses every
    // secret. Only its hash is kept.
    std::string moderatorSecret;
    // The game's data folder, for the arena's re-fought matches.
    std::string dataDir;
};

class GameServer {
public:
    static constexpr const char* kBadToken = "Error! Please login again!";
    static constexpr long long kTokenLifetime = 30LL * 24 * 3600;
    // The most the write-ahead log may hold before writers wait for it to start again.
    static constexpr long long kLogRestartBytes = 4LL << 30;

    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    Reply Handle(const std::string& method, const std::string& path, const Form& form,
                 const RequestSource& source = {});

    // A handler for a row of the route table; a row has one handler.
    void Add(const ServerRoutes::Row& row, Route route, Work work = Work::Quick);
    // A test hook ("__test/..."), only with test hooks on; hooks run on the workers.
    void AddTestHook(const std::string& path, Route route);
    bool HasRoute(const std::string& path) const { return routes_.count(path) > 0; }
    // The row a path was registered for; none for unknown paths and test hooks.
    const ServerRoutes::Row* RowOf(const std::string& path) const;
    bool RunsSlow(const std::string& path) const;

    // The calling thread's connection, opened at its first use.
    Db& db();
    // Requests being handled (test hooks aside).
    int InFlight() const { return inFlight_; }
    Clock& clock() { return clock_; }
    Faults& faults() { return faults_; }
    bool testHooks() const { return testHooks_; }
    RequestLog& requestLog() { return requestLog_; }
    LoginCache& loginCache() { return loginCache_; }
    ArenaReferee& referee() { return referee_; }
    SaveCopies& copies() { return copies_; }
    // The text of a cloud save from a row holding data and kSaveCopy (Schema).
    std::string SaveText(const nlohmann::json& row);

    // Configuration (table config over built-in defaults).
    std::string Config(const std::string& key);
    long long ConfigInt(const std::string& key);
    static bool KnownConfigKey(const std::string& key);

    // Compares a moderator secret in constant time; wrong guesses slow their sender
    // down (SecretGuard): a slowed attempt is not compared. Never blocks.
    SecretGuard::Verdict ModeratorSecret(const std::string& secret, const std::string& sender) {
        return secretGuard_.Check(secret, sender);
    }
    void ForgetSecretAttempts() { secretGuard_.Forget(); }
    // Cloud history beyond its bound: the accounts are noted by their uploads and
    // trimmed in batches by the background thread (and before a test reads a table).
    void TrimLater(long long uid);
    void TrimHistories();
    void SetLogRestartBytes(long long bytes) { logRestartBytes_ = bytes; }

private:
    Reply Dispatch(const std::string& method, const std::string& path, const Form& form, const std::string& peer);

    bool testHooks_;
    std::atomic<int> inFlight_{0};
    std::string dbPath_;
    // Copies the write-ahead log into the database now and then, so that no request
    // waits for it. Under steady writes the log never empties of itself (a reader
    // always holds an older snapshot): it grew by gigabytes. Past the limit the
    // writers wait their turn while the rest is copied and the log starts again.
    void Checkpoint();
    std::atomic<long long> logRestartBytes_{kLogRestartBytes};
    std::mutex trimMutex_;
    std::set<long long> toTrim_;
    std::thread checkpointer_;
    std::mutex stopMutex_;
    std::condition_variable stopWake_;
    bool stopping_ = false;
    Clock clock_;
    Faults faults_;
    SecretGuard secretGuard_;
    RequestLog requestLog_;
    LoginCache loginCache_;
    ArenaReferee referee_;
    SaveCopies copies_;
    struct Entry {
        const ServerRoutes::Row* row;  // none for a test hook
        Route route;
        Work work;
    };
    std::map<std::string, Entry> routes_;
};

// Route families.
void RegisterAccountRoutes(GameServer& server);
void RegisterCloudRoutes(GameServer& server);
void RegisterArenaRoutes(GameServer& server);
void RegisterStatsRoutes(GameServer& server);
void RegisterSocialRoutes(GameServer& server);
void RegisterModeratorRoutes(GameServer& server);
void RegisterLegacyRoutes(GameServer& server);
void RegisterTestHooks(GameServer& server);
