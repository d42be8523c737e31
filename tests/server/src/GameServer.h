#pragma once
// The local game server: routes by path, the request log, injected faults. Transport
// (cpp-httplib) lives in ServerMain.cpp; Handle() is all a request needs.
//
// Routes register per family (Accounts, Cloud, Arena, Stats, Social, Moderator,
// TestHooks); a later family (first-generation server) adds its own Register*.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Clock.h"
#include "Db.h"
#include "Faults.h"
#include "Form.h"
#include "Reply.h"
#include "RequestLog.h"
#include "SecretGuard.h"

class GameServer;

// Where a request came from and the text its fields were read from (the body of a
// post, the query of a get).
struct RequestSource {
    std::string_view raw;
    std::string peer;  // the client's address
};

// One request as a route sees it. The database lock is held while a route runs.
struct Call {
    GameServer& server;
    const std::string& method;
    const std::string& path;
    const Form& form;
    std::unique_lock<std::mutex>* lock = nullptr;
    std::string peer;

    Db& db() const;
    // Runs slow work that needs no database (password hashing) without the lock.
    template <class F>
    auto Unlocked(F work) {
        lock->unlock();
        struct Relock {
            std::unique_lock<std::mutex>* l;
            ~Relock() { l->lock(); }
        } relock{lock};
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

    Reply Handle(const std::string& method, const std::string& path, const Form& form,
                 const RequestSource& source = {});

    void Add(const std::string& path, Route route) { routes_[path] = std::move(route); }

    Db& db() { return db_; }
    Clock& clock() { return clock_; }
    Faults& faults() { return faults_; }
    bool testHooks() const { return testHooks_; }
    RequestLog& requestLog() { return requestLog_; }

    // Configuration (table config over built-in defaults).
    std::string Config(const std::string& key);
    long long ConfigInt(const std::string& key);
    static bool KnownConfigKey(const std::string& key);

    // Compares a moderator secret in constant time; wrong guesses slow their sender
    // down (SecretGuard). Blocks: call it without the database lock.
    bool ModeratorSecretMatches(const std::string& secret, const std::string& sender) {
        return secretGuard_.Matches(secret, sender);
    }
    void ForgetSecretAttempts() { secretGuard_.Forget(); }

private:
    Reply Dispatch(const std::string& method, const std::string& path, const Form& form, const std::string& peer);

    bool testHooks_;
    std::atomic<int> inFlight_{0};
    Db db_;
    Clock clock_;
    Faults faults_;
    SecretGuard secretGuard_;
    RequestLog requestLog_;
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
