// kestrivon-server: the local game server for tests and for trying the online
// screens by hand. Binds 127.0.0.1 only.
//   --port P         0 (default) lets the system pick; printed as "listening 127.0.0.1:P"
//   --port-file F    also writes the port to F
//   --db FILE        the SQLite database (default: a fresh file in a temporary folder)
//   --test-hooks     enables the __test/ routes and the (in-memory) request log
//   --moderator-secret-file F   the moderator secret: the file's first line (the file
//                    must be readable by its owner only); else the environment's
//                    KESTRIVON_MODERATOR_SECRET. Never a value on the command line.
#include <httplib.h>
#include <malloc.h>
#include <signal.h>
#include <sodium.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Crypto.h"
#include "GameServer.h"
#include "Transport.h"

namespace {

// Enough workers for every keep-alive connection of a busy test run: a connection
// holds its worker while idle.
constexpr size_t kWorkers = 64;

int Usage(const char* why) {
    std::fprintf(stderr,
                 "kestrivon-server: %s\nusage: kestrivon-server [--port P] [--port-file F] [--db FILE] "
                 "[--test-hooks] [--moderator-secret-file F]\n",
                 why);
    return 2;
}

std::string FreshDatabase() {
    std::string dir = (std::filesystem::temp_directory_path() / "kestrivon-server-XXXXXX").string();
    if (!mkdtemp(dir.data())) return "";
    return dir + "/server.db";
}

// The first line of an owner-only file; false with the reason.
bool ReadSecretFile(const std::string& path, std::string& secret, std::string& why) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        why = "cannot read the moderator secret file " + path;
        return false;
    }
    if ((info.st_mode & 077) != 0) {
        why = "the moderator secret file " + path + " must be readable by its owner only (mode 0600)";
        return false;
    }
    std::ifstream in(path);
    std::getline(in, secret);
    if (!secret.empty() && secret.back() == '\r') secret.pop_back();
    if (secret.empty()) {
        why = "the moderator secret file " + path + " is empty";
        return false;
    }
    return true;
}

void Send(Reply reply, httplib::Response& res) {
    if (reply.status == -1 || reply.status == 0) {
        // A reset connection (or the end of a hang): a promised body that never comes.
        res.status = 200;
        res.set_content_provider(1024, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
        if (reply.onWritten) reply.onWritten(false);
        return;
    }
    res.status = reply.status;
    if (!reply.onWritten) {
        res.set_content(std::move(reply.body), reply.contentType);
        return;
    }
    // Written through a provider, whose releaser learns whether the whole body went out.
    auto body = std::make_shared<std::string>(std::move(reply.body));
    const size_t size = body->size();
    res.set_content_provider(
        size, reply.contentType,
        [body](size_t offset, size_t length, httplib::DataSink& sink) {
            return sink.write(body->data() + offset, length);
        },
        [done = std::move(reply.onWritten)](bool written) { done(written); });
}

std::string PathOf(const httplib::Request& req) {
    std::string path = req.path;
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    return path;
}

// A request refused before it reached the routes: it changes nothing. Its line goes to
// the server's log, and the request, redacted like any other, to the request log.
// fields: what it carried (read as a form unless raw shows another shape).
void Refuse(GameServer& game, const httplib::Request& req, const std::string& path, const char* why, int status,
            const Form& fields, std::string_view raw, httplib::Response& res) {
    std::fprintf(stderr, "kestrivon-server: %s %s refused: %s\n", req.method.c_str(), path.c_str(), why);
    Reply reply = Transport::Refusal(path, why, status);
    game.requestLog().Add(game.clock().NowText(), req.method, path, fields, raw, reply.status, 0);
    Send(std::move(reply), res);
}

void AnswerGet(GameServer& game, const httplib::Request& req, httplib::Response& res) {
    const std::string path = PathOf(req);
    std::string query;
    if (auto q = req.target.find('?'); q != std::string::npos) query = req.target.substr(q + 1);
    if (game.HasRoute(path) && !Transport::TakesGet(path))
        return Refuse(game, req, path, Transport::kPostOnly, 405, Form::Parse(query), query, res);
    Send(game.Handle(req.method, path, Form::Parse(query), {query, req.remote_addr}), res);
}

// The body is read whole before anything acts on it: one over the limit, cut short of
// its Content-Length or of a shape the routes do not read is refused and changes
// nothing. Refused bodies are still read to their end, so that the refusal reaches a
// client still sending.
void AnswerPost(GameServer& game, const httplib::Request& req, httplib::Response& res,
                const httplib::ContentReader& reader) {
    const std::string path = PathOf(req);
    const bool form = Transport::IsFormType(req.get_header_value("Content-Type"));
    const bool declaredTooLarge = req.has_header("Content-Length") &&
                                  std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10) >
                                      Transport::kMaxBodyBytes;
    const bool multipart = req.is_multipart_form_data();
    // Another shape is kept too (up to the limit), for the request log of its refusal;
    // a multipart body arrives as its parts, noted by name (files by their size).
    std::string body;
    Form parts;
    std::vector<bool> fileParts;
    size_t received = 0;
    auto receive = [&](const char* data, size_t size) {
        received += size;
        if (received > Transport::kMaxBodyBytes) return false;
        if (!multipart)
            body.append(data, size);
        else if (!parts.fields.empty())
            parts.fields.back().second.append(data, size);
        return true;
    };
    bool whole;
    if (multipart) {
        whole = reader(
            [&](const httplib::MultipartFormData& part) {
                parts.fields.push_back({part.name, ""});
                fileParts.push_back(!part.filename.empty());
                return true;
            },
            receive);
        for (size_t i = 0; i < parts.fields.size(); ++i)
            if (fileParts[i])
                parts.fields[i].second = "<file of " + std::to_string(parts.fields[i].second.size()) + " bytes>";
    } else {
        whole = reader(receive);
    }
    const char* why = nullptr;
    int status = 400;
    if (declaredTooLarge || received > Transport::kMaxBodyBytes) {
        why = Transport::kTooLarge;
        status = 413;
    } else if (!form) {
        why = Transport::kUnreadable;
    } else if (!whole) {
        why = Transport::kIncomplete;
    }
    if (why && game.HasRoute(path))
        return Refuse(game, req, path, why, status, multipart ? parts : Form::Parse(body), body, res);
    // Unknown paths answer 404 whatever came with them (nothing was read into them).
    if (why) return Send(game.Handle(req.method, path, Form{}, {"", req.remote_addr}), res);
    Send(game.Handle(req.method, path, Form::Parse(body), {body, req.remote_addr}), res);
}

}  // namespace

int main(int argc, char** argv) {
    // Bodies and saves of hundreds of kilobytes come from the heap and are reused: by
    // default each was a fresh mapping, paid for in page faults on every request and
    // unmapped (on every core that runs a worker) when freed.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    int port = 0;
    std::string portFile;
    std::string secretFile;
    ServerOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--port") {
            const char* v = value();
            if (!v) return Usage("--port needs a number");
            port = std::atoi(v);
        } else if (arg == "--port-file") {
            const char* v = value();
            if (!v) return Usage("--port-file needs a file");
            portFile = v;
        } else if (arg == "--db") {
            const char* v = value();
            if (!v) return Usage("--db needs a file");
            options.dbPath = v;
        } else if (arg == "--moderator-secret-file") {
            const char* v = value();
            if (!v) return Usage("--moderator-secret-file needs a file");
            secretFile = v;
        } else if (arg == "--test-hooks") {
            options.testHooks = true;
        } else {
            return Usage(("unknown option " + arg).c_str());
        }
    }
    if (!Crypto::Init()) return Usage("libsodium does not start");
    if (!secretFile.empty()) {
        std::string why;
        if (!ReadSecretFile(secretFile, options.moderatorSecret, why)) return Usage(why.c_str());
    } else if (const char* env = std::getenv("KESTRIVON_MODERATOR_SECRET")) {
        options.moderatorSecret = env;
    }
    // Nothing started from here inherits it.
    unsetenv("KESTRIVON_MODERATOR_SECRET");
    if (options.dbPath.empty()) options.dbPath = FreshDatabase();
    if (options.dbPath.empty()) return Usage("cannot make a temporary folder");

    // The database holds password and token hashes: owner only.
    umask(077);
    std::unique_ptr<GameServer> game;
    try {
        game = std::make_unique<GameServer>(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrivon-server: %s\n", e.what());
        return 1;
    }
    chmod(options.dbPath.c_str(), 0600);

    // SIGTERM and SIGINT stop the server cleanly; a thread waits for them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    httplib::Server http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // Replies go out at once, not after the client's delayed acknowledgement of the
    // headers.
    http.set_tcp_nodelay(true);
    // A larger body is read to its end and refused (AnswerPost).
    http.set_payload_max_length(Transport::kMaxBodyBytes);
    http.set_keep_alive_timeout(5);
    http.set_keep_alive_max_count(1000);
    http.Get("/(.*)", [&](const httplib::Request& req, httplib::Response& res) { AnswerGet(*game, req, res); });
    // Posts read their body themselves: cpp-httplib caps url-encoded bodies it parses
    // at 8 KiB, far below a cloud save.
    http.Post("/(.*)", [&](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
        AnswerPost(*game, req, res, reader);
    });

    // The HTTP library listens with a backlog of 5: a burst of new connections (32
    // clients logging in at once) overflowed it, and a client whose connection was never
    // accepted lost its request. Listening again on the bound socket raises the backlog.
    socket_t listening = INVALID_SOCKET;
    http.set_socket_options([&](socket_t sock) {
        httplib::default_socket_options(sock);
        listening = sock;
    });
    int bound = port == 0 ? http.bind_to_any_port("127.0.0.1") : (http.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        std::fprintf(stderr, "kestrivon-server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    if (listening != INVALID_SOCKET && ::listen(listening, 512) != 0)
        std::fprintf(stderr, "kestrivon-server: the listen backlog stays at the library's\n");
    std::printf("listening 127.0.0.1:%d\n", bound);
    std::fflush(stdout);
    if (!portFile.empty()) std::ofstream(portFile) << bound << "\n";
    std::fprintf(stderr, "kestrivon-server: database %s%s%s\n", options.dbPath.c_str(),
                 options.testHooks ? ", test hooks on" : "",
                 options.moderatorSecret.empty() ? ", no moderator secret (the moderator API refuses)" : "");
    // The secret lives on only as its hash inside the server.
    sodium_memzero(options.moderatorSecret.data(), options.moderatorSecret.size());

    std::thread waiter([&] {
        int sig = 0;
        sigwait(&signals, &sig);
        game->faults().Release();
        http.stop();
        // Idle keep-alive connections would hold the worker threads for seconds; once
        // no request is being handled, nothing is left to finish. (A commit is kept
        // whenever the process ends: a request cut off here was never acknowledged.)
        for (int i = 0; i < 200 && game->InFlight() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::fflush(nullptr);
        _exit(0);
    });
    waiter.detach();
    http.listen_after_bind();
    return 0;
}
