/*
 * Runs the real server executable as a child process in a temporary directory and lets tests talk
 * to it over HTTP. The constructor prepares the secret file and the log, forks, and learns the
 * port from the child's first output line before it creates the client. Table, SeedAccount and
 * Fault go through Hook, which posts to the server's test paths, and Requests filters the logged
 * requests that Table returns. Stop must come before the directory is removed, because it prints
 * the log kept there.
 */
#include "server/GameServerProcess.h"

#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#ifndef KESTRIVON_SERVER_EXE
#error "KESTRIVON_SERVER_EXE must name the server executable"
#endif

namespace {

// Sixteen digits divide the generator's range evenly, so each carries 4 random bits, 128 in all.
std::string RandomSecret() {
    std::random_device random;
    const char* digits = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) out += digits[random() % 16];
    return out;
}

// The first stdout line is "listening 127.0.0.1:PORT".
int ReadPort(int fd) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return -1;
        pollfd p{fd, POLLIN, 0};
        // The wait is cut into 100 ms slices so that the deadline is still checked while the
        // server is silent.
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[256];
        ssize_t n = read(fd, buf, sizeof buf);
        // Zero means the write end is closed: the child ended before it finished the line.
        if (n <= 0) return -1;
        line.append(buf, static_cast<size_t>(n));
    }
    auto colon = line.rfind(':', line.find('\n'));
    if (line.rfind("listening 127.0.0.1:", 0) != 0 || colon == std::string::npos) return -1;
    return std::atoi(line.c_str() + colon + 1);
}

}  // namespace

GameServerProcess::GameServerProcess(bool testHooks, const std::string& dbPath,
                                     const std::vector<std::string>& extraArgs) {
    // mkdtemp overwrites the X characters in place, so this must be a writable array.
    char dir[] = "/tmp/kestrivon-test-server-XXXXXX";
    if (!mkdtemp(dir)) throw std::runtime_error("mkdtemp failed");
    dir_ = dir;
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    // The default database goes away with the temporary directory; a path given from outside that
    // directory outlives this object.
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
    // The close-on-exec flag is not copied by dup2, so the server keeps the log as its stderr
    // while this descriptor closes at exec.
    const int err = open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (err < 0) throw std::runtime_error("cannot write the server log");
    std::vector<std::string> args = {"kestrivon-server",        "--port",  "0", "--db", db,
                                     "--moderator-secret-file", secretFile};
    if (testHooks) args.push_back("--test-hooks");
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must be complete by now and stay
    // unchanged until execv.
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
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers
        // inherited from the test process.
        _exit(127);
    }
    // While the parent holds this write end, ReadPort can never see end of file, and a server that
    // died early would cost the full 20 seconds.
    close(out[1]);
    close(err);
    port_ = ReadPort(out[0]);
    close(out[0]);
    if (port_ <= 0) {
        // The destructor does not run when a constructor throws, so the child is ended and reaped
        // here.
        Stop();
        throw std::runtime_error("kestrivon-server did not start");
    }
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    client_->set_read_timeout(30, 0);
}

GameServerProcess::~GameServerProcess() {
    Stop();
    // The error_code overload reports a failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::string GameServerProcess::ServerLog() const {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string GameServerProcess::Encode(const HookFields& fields) {
    std::string body;
    for (const auto& [k, v] : fields) {
        if (!body.empty()) body += '&';
        body += httplib::detail::encode_query_param(k) + "=" + httplib::detail::encode_query_param(v);
    }
    return body;
}

nlohmann::json GameServerProcess::PostRaw(const std::string& path, const std::string& body) {
    auto res = client_->Post(("/" + path).c_str(), body, "application/x-www-form-urlencoded");
    if (!res) throw std::runtime_error("no reply from " + path);
    // Parsing without exceptions marks bad text as discarded; such a reply is returned as its
    // status and body, so tests can examine it. Only a missing reply throws.
    auto json = nlohmann::json::parse(res->body, nullptr, false);
    if (json.is_discarded()) return nlohmann::json{{"status", res->status}, {"body", res->body}};
    return json;
}

std::string GameServerProcess::Hook(const std::string& name, const HookFields& fields) {
    auto reply = Post("__test/" + name, fields);
    if (!reply.is_object() || reply.value("state", 0) != 1)
        throw std::runtime_error("hook " + name + " refused: " + reply.dump());
    return reply.value("msg", "");
}

long long GameServerProcess::SeedAccount(const std::string& username, const std::string& password, bool banned) {
    return std::stoll(Hook("seed_account", {{"username", username},
                                            {"password", password},
                                            {"email", username + "@example.com"},
                                            {"banned", banned ? "1" : "0"}}));
}

void GameServerProcess::Fault(const std::string& path, const std::string& kind, HookFields extra, int count) {
    HookFields fields = {{"path", path}, {"kind", kind}, {"count", std::to_string(count)}};
    fields.insert(fields.end(), extra.begin(), extra.end());
    Hook("fault", fields);
}

nlohmann::json GameServerProcess::Table(const std::string& name) {
    return nlohmann::json::parse(Hook("table", {{"name", name}}));
}

nlohmann::json GameServerProcess::Requests(const std::string& path) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& row : Table("request_log")) {
        if (row["path"] != path) continue;
        // The fields column holds JSON text inside the JSON table, so it needs a second parse. It
        // becomes a list of name and value pairs, which FieldNames and FieldValue index as 0 and
        // 1.
        row["fields"] = nlohmann::json::parse(row["fields"].get<std::string>());
        out.push_back(row);
    }
    return out;
}

std::vector<std::string> GameServerProcess::FieldNames(const nlohmann::json& request) {
    std::vector<std::string> names;
    for (const auto& f : request["fields"]) names.push_back(f[0].get<std::string>());
    return names;
}

std::string GameServerProcess::FieldValue(const nlohmann::json& request, const std::string& name) {
    for (const auto& f : request["fields"])
        if (f[0] == name) return f[1].get<std::string>();
    // The marker keeps a field that was not sent apart from one sent empty. With a repeated name,
    // the first value wins.
    return "<absent>";
}

// Resetting pid_ at the end makes a second call harmless, as when a test stops the server before
// the destructor does. SIGTERM gets about 5 seconds, 500 waits of 10 ms, before SIGKILL.
void GameServerProcess::Stop() {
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
