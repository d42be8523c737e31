#pragma once
// Starts kestrivon-server as a child process on a free loopback port with a fresh
// database and its test hooks on, and stops it (by pid) when destroyed. The hook
// calls are synchronous, for test set-up and for reading what the server stored
// and received (its request log). Each run gets a random moderator secret in an
// owner-only file (ModeratorSecret()). The server's own log (its stderr) goes to a
// file that ServerLog() reads; it is copied to the test's stderr when the server stops.
// Compiled once (GameServerProcess.cpp), so that the tests using it do not each parse
// the HTTP client library.
#include <sys/types.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace httplib {
class Client;
}

using HookFields = std::vector<std::pair<std::string, std::string>>;

class GameServerProcess {
public:
    // testHooks false: the server as a person starts it, without the __test/ routes
    // (the helper's hook calls then fail). dbPath: a database to keep using (one an
    // earlier server left), else a fresh one. extraArgs: more options for the server
    // ("--idle-seconds", "1").
    explicit GameServerProcess(bool testHooks = true, const std::string& dbPath = "",
                               const std::vector<std::string>& extraArgs = {});
    ~GameServerProcess();

    GameServerProcess(const GameServerProcess&) = delete;
    GameServerProcess& operator=(const GameServerProcess&) = delete;

    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    pid_t Pid() const { return pid_; }
    const std::string& ModeratorSecret() const { return secret_; }
    const std::string& DatabasePath() const { return db_; }
    // What the server wrote to its log so far.
    std::string ServerLog() const;

    // POSTs a form to a path and answers the envelope (or {status, body} when the
    // reply is not JSON; throws when none came).
    nlohmann::json Post(const std::string& path, const HookFields& fields = {}) {
        return PostRaw(path, Encode(fields));
    }
    // An url-encoded form body.
    static std::string Encode(const HookFields& fields);
    nlohmann::json PostRaw(const std::string& path, const std::string& body);

    // A test hook; throws when it is refused. Answers the hook's msg.
    std::string Hook(const std::string& name, const HookFields& fields = {});

    void Reset() { Hook("reset"); }
    long long SeedAccount(const std::string& username, const std::string& password, bool banned = false);
    // Injects a fault into the next `count` calls of a path ("ksv/get_top_10").
    void Fault(const std::string& path, const std::string& kind, HookFields extra = {}, int count = 1);
    nlohmann::json Table(const std::string& name);

    // The request log entries of one path, oldest first.
    nlohmann::json Requests(const std::string& path);
    // The field names of one logged request, in order.
    static std::vector<std::string> FieldNames(const nlohmann::json& request);
    static std::string FieldValue(const nlohmann::json& request, const std::string& name);

    void Stop();

private:
    std::string dir_;
    std::string db_;
    std::string log_;
    std::string secret_;
    pid_t pid_ = -1;
    int port_ = 0;
    std::unique_ptr<httplib::Client> client_;
};
