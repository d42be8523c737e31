#pragma once
// The local game server: routes by path, the request log, injected faults. Transport
// (cpp-httplib) lives in ServerMain.cpp; Handle() is all a request needs.
//
// Routes register per family (Accounts, Cloud, Arena, Stats, Social, Moderator,
// TestHooks); a later family (first-generation server) adds its own Register*.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Clock.h"
#include "Db.h"
#include "Faults.h"
#include "Form.h"
#include "Reply.h"

class GameServer;

// One request as a route sees it. No lock is held while a route runs: its thread has
// a database connection of its own, and what must be atomic runs in a Transaction.
struct Call {
    GameServer& server;
    const std::string& method;
    const std::string& path;
    const Form& form;

    Db& db() const;
    // Slow work that needs no database (password hashing): run it outside any
    // transaction.
    template <class F>
    auto Unlocked(F work) {
        return work();
    }
    // The account of the "access_token" field: valid, not revoked, not expired, not
    // banned. None otherwise.
    std::optional<long long> TokenUid() const;
};

using Route = std::function<Reply(Call&)>;

struct ServerOptions {
    std::string dbPath;
    bool testHooks = false;
    // The moderator secret as read at start; empty: the moderator API refuses every
    // secret. Only its hash is kept.
    std::string moderatorSecret;
};

class GameServer {
public:
    static constexpr const char* kBadToken = "Error! Please login again!";
    static constexpr long long kTokenLifetime = 30LL * 24 * 3600;

    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    Reply Handle(const std::string& method, const std::string& path, const Form& form);

    void Add(const std::string& path, Route route) { routes_[path] = std::move(route); }
    bool HasRoute(const std::string& path) const { return routes_.count(path) > 0; }

    // The calling thread's connection, opened at its first use.
    Db& db();
    // Requests being handled (test hooks aside).
    int InFlight() const { return inFlight_; }
    Clock& clock() { return clock_; }
    Faults& faults() { return faults_; }
    bool testHooks() const { return testHooks_; }

    // Configuration (table config over built-in defaults).
    std::string Config(const std::string& key);
    long long ConfigInt(const std::string& key);
    static bool KnownConfigKey(const std::string& key);

    // Fields whose values never reach the log.
    static bool IsSecretField(const std::string& name);

    // Compares a moderator secret in constant time. Wrong attempts are rate limited:
    // after kSecretAttempts wrong ones within kSecretWindow seconds every attempt is
    // refused until the oldest leaves the window.
    static constexpr int kSecretAttempts = 10;
    static constexpr long long kSecretWindow = 60;
    bool ModeratorSecretMatches(const std::string& secret);
    void ForgetSecretAttempts();

private:
    Reply Dispatch(const std::string& method, const std::string& path, const Form& form);
    void LogRequest(const std::string& method, const std::string& path, const Form& form, int status, int inFlight);

    bool testHooks_;
    std::string moderatorSecretHash_;
    std::mutex secretMutex_;
    std::deque<long long> wrongSecrets_;  // server-clock times of recent wrong attempts
    std::atomic<int> inFlight_{0};
    std::string dbPath_;
    // Copies the write-ahead log into the database now and then, so that no request
    // waits for it.
    std::thread checkpointer_;
    std::mutex stopMutex_;
    std::condition_variable stopWake_;
    bool stopping_ = false;
    Clock clock_;
    Faults faults_;
    std::map<std::string, Route> routes_;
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
