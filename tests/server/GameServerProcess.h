#pragma once
// Starts kestrivon-server as a child process on a free loopback port with a fresh
// database and its test hooks on, and stops it (by pid) when destroyed. The hook
// calls are synchronous, for test set-up and for reading what the server stored
// and received (its request log). Each run gets a random moderator secret in an
// owner-only file (ModeratorSecret()). The server's own log (its stderr) goes to a
// file that ServerLog() reads; it is copied to the test's stderr when the server stops.
#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#ifndef KESTRIVON_SERVER_EXE
#error "KESTRIVON_SERVER_EXE must name the server executable"
#endif

using HookFields = std::vector<std::pair<std::string, std::string>>;

class GameServerProcess {
public:
    // testHooks false: the server as a person starts it, without the __test/ routes
    // (the helper's hook calls then fail). dbPath: a database to keep using (one an
    // earlier server left), else a fresh one. extraArgs: more options for the server
    // ("--idle-seconds", "1").
    explicit GameServerProcess(bool testHooks = true, const std::string& dbPath = "",
                               const std::vector<std::string>& extraArgs = {}) {
        char dir[] = "/tmp/kestrivon-test-server-XXXXXX";
        if (!mkdtemp(dir)) throw std::runtime_error("mkdtemp failed");
        dir_ = dir;
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        const std::string db = dbPath.empty() ? dir_ + "/server.db" : dbPath;
        db_ = db;
        log_ = dir_ + "/server.log";
        const std::string secretFile = dir_ + "/moderator.secret";
        secret_ = RandomSecret();
        {
            int fd = open(secretFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0) throw std::runtime_error("cannot write the moderator secret file");
            const std::string line = secret_ + "\n";
            const bool written = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
            close(fd);
            if (!written) throw std::runtime_error("cannot write the moderator secret file");
        }
        const int err = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (err < 0) throw std::runtime_error("cannot write the server log");
        std::vector<std::string> args = {"kestrivon-server", "--port", "0", "--db", db, "--moderator-secret-file",
                                          secretFile};
        if (testHooks) args.push_back("--test-hooks");
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives a crashed test
            dup2(out[1], STDOUT_FILENO);
            dup2(err, STDERR_FILENO);
            close(out[0]);
            close(out[1]);
            execv(KESTRIVON_SERVER_EXE, argv.data());
            _exit(127);
        }
        close(out[1]);
        close(err);
        port_ = ReadPort(out[0]);
        close(out[0]);
        if (port_ <= 0) {
            Stop();
            throw std::runtime_error("kestrivon-server did not start");
        }
        client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
        client_->set_read_timeout(30, 0);
    }

    ~GameServerProcess() {
        Stop();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    GameServerProcess(const GameServerProcess&) = delete;
    GameServerProcess& operator=(const GameServerProcess&) = delete;

    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    pid_t Pid() const { return pid_; }
    const std::string& ModeratorSecret() const { return secret_; }
    const std::string& DatabasePath() const { return db_; }
    // What the server wrote to its log so far.
    std::string ServerLog() const {
        std::ifstream in(log_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // POSTs a form to a path and answers the envelope (or {status, body} when the
    // reply is not JSON; throws when none came).
    nlohmann::json Post(const std::string& path, const HookFields& fields = {}) {
        return PostRaw(path, Encode(fields));
    }
    // An url-encoded form body.
    static std::string Encode(const HookFields& fields) {
        std::string body;
        for (const auto& [k, v] : fields) {
            if (!body.empty()) body += '&';
            body += httplib::detail::encode_query_param(k) + "=" + httplib::detail::encode_query_param(v);
        }
        return body;
    }
    nlohmann::json PostRaw(const std::string& path, const std::string& body) {
        auto res = client_->Post(("/" + path).c_str(), body, "application/x-www-form-urlencoded");
        if (!res) throw std::runtime_error("no reply from " + path);
        auto json = nlohmann::json::parse(res->body, nullptr, false);
        if (json.is_discarded()) return nlohmann::json{{"status", res->status}, {"body", res->body}};
        return json;
    }

    // A test hook; throws when it is refused. Answers the hook's msg.
    std::string Hook(const std::string& name, const HookFields& fields = {}) {
        auto reply = Post("__test/" + name, fields);
        if (!reply.is_object() || reply.value("state", 0) != 1)
            throw std::runtime_error("hook " + name + " refused: " + reply.dump());
        return reply.value("msg", "");
    }

    void Reset() { Hook("reset"); }
    long long SeedAccount(const std::string& username, const std::string& password, bool banned = false) {
        return std::stoll(Hook("seed_account", {{"username", username},
                                                {"password", password},
                                                {"email", username + "@example.com"},
                                                {"banned", banned ? "1" : "0"}}));
    }
    // Injects a fault into the next `count` calls of a path ("ksv/get_top_10").
    void Fault(const std::string& path, const std::string& kind, HookFields extra = {}, int count = 1) {
        HookFields fields = {{"path", path}, {"kind", kind}, {"count", std::to_string(count)}};
        fields.insert(fields.end(), extra.begin(), extra.end());
        Hook("fault", fields);
    }
    nlohmann::json Table(const std::string& name) { return nlohmann::json::parse(Hook("table", {{"name", name}})); }

    // The request log entries of one path, oldest first.
    nlohmann::json Requests(const std::string& path) {
        nlohmann::json out = nlohmann::json::array();
        for (auto& row : Table("request_log")) {
            if (row["path"] != path) continue;
            row["fields"] = nlohmann::json::parse(row["fields"].get<std::string>());
            out.push_back(row);
        }
        return out;
    }
    // The field names of one logged request, in order.
    static std::vector<std::string> FieldNames(const nlohmann::json& request) {
        std::vector<std::string> names;
        for (const auto& f : request["fields"]) names.push_back(f[0].get<std::string>());
        return names;
    }
    static std::string FieldValue(const nlohmann::json& request, const std::string& name) {
        for (const auto& f : request["fields"])
            if (f[0] == name) return f[1].get<std::string>();
        return "<absent>";
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        bool ended = false;
        for (int i = 0; i < 500 && !ended; ++i) {
            ended = waitpid(pid_, nullptr, WNOHANG) == pid_;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ended) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
        std::cerr << ServerLog();
    }

private:
    static std::string RandomSecret() {
        std::random_device random;
        const char* digits = "0123456789abcdef";
        std::string out;
        for (int i = 0; i < 32; ++i) out += digits[random() % 16];
        return out;
    }

    // The first stdout line is "listening 127.0.0.1:PORT".
    static int ReadPort(int fd) {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (line.find('\n') == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char buf[256];
            ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0) return -1;
            line.append(buf, static_cast<size_t>(n));
        }
        auto colon = line.rfind(':', line.find('\n'));
        if (line.rfind("listening 127.0.0.1:", 0) != 0 || colon == std::string::npos) return -1;
        return std::atoi(line.c_str() + colon + 1);
    }

    std::string dir_;
    std::string db_;
    std::string log_;
    std::string secret_;
    pid_t pid_ = -1;
    int port_ = 0;
    std::unique_ptr<httplib::Client> client_;
};
