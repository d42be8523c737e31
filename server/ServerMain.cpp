// kestrivon-server: the local game server for tests and for trying the online
// screens by hand. Binds 127.0.0.1 only.
//   --port P         0 (default) lets the system pick; printed as "listening 127.0.0.1:P"
//   --port-file F    also writes the port to F
//   --idle-seconds S, --request-seconds S   how long a connection may stay silent, and
//                    how long a request's headers and its body each may take to arrive
//                    (defaults 5 and 10 / 30; tests shorten them)
//   --db FILE        the SQLite database (default: a fresh file in a temporary folder)
//   --data DIR       the game's data folder (default: the one the game was built with),
//                    for re-fighting arena matches
//   --test-hooks     enables the __test/ routes and the (in-memory) request log
//   --moderator-secret-file F   the moderator secret: the file's first line (the file
//                    must be readable by its owner only); else the environment's
//                    KESTRIVON_MODERATOR_SECRET. Never a value on the command line.
#include <malloc.h>
#include <signal.h>
#include <sodium.h>
#include <sys/resource.h>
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
#include "HttpServer.h"
#include "Transport.h"

namespace {

// Event loops, a thread each: they read and write their connections and run the
// quick routes; a request holds its loop only while it is answered. The slow ones run
// on the workers, the uploads on the bulk pool (HttpServer).
constexpr int kThreads = 16;
constexpr int kWorkers = 32;

int Usage(const char* why) {
    std::fprintf(stderr,
                 "kestrivon-server: %s\nusage: kestrivon-server [--port P] [--port-file F] [--db FILE] "
                 "[--data DIR] [--test-hooks] [--moderator-secret-file F] [--idle-seconds S] [--request-seconds S]\n",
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

std::string PathOf(const std::string& target) {
    std::string path = target.substr(0, target.find('?'));
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    return Transport::DecodePath(path);
}

// A request refused before it reached the routes: it changes nothing. Its line goes to
// the server's log, and the request, redacted like any other, to the request log.
// fields: what it carried (read as a form unless raw shows another shape).
Reply Refuse(GameServer& game, const HttpRequest& req, const std::string& path, const char* why, int status,
             const Form& fields, std::string_view raw) {
    std::fprintf(stderr, "kestrivon-server: %s %s refused: %s\n", req.method.c_str(),
                 RequestLog::RedactTokenShapes(path).c_str(), why);
    Reply reply = Transport::Refusal(game.RowOf(path), why, status);
    game.requestLog().Add(game.clock().NowText(), req.method, path, fields, raw, reply.status, 0);
    return reply;
}

Reply AnswerGet(GameServer& game, const HttpRequest& req, const std::string& path) {
    const auto q = req.target.find('?');
    const std::string query = q == std::string::npos ? "" : req.target.substr(q + 1);
    // GET only for the reads the game sends that way, which carry no credential.
    const ServerRoutes::Row* row = game.RowOf(path);
    if (game.HasRoute(path) && (!row || row->method != ServerRoutes::Method::Get))
        return Refuse(game, req, path, Transport::kPostOnly, 405, Form::Parse(query), query);
    return game.Handle(req.method, path, Form::Parse(query), {query, req.peer});
}

// The body was read whole before anything acts on it: one over the limit, cut short,
// too slow or of a shape the routes do not read is refused and changes nothing.
Reply AnswerPost(GameServer& game, const HttpRequest& req, const std::string& path) {
    const char* why = nullptr;
    int status = 400;
    switch (req.refused) {
        case HttpRequest::Refused::TooLarge:
            why = Transport::kTooLarge;
            status = 413;
            break;
        case HttpRequest::Refused::Incomplete: why = Transport::kIncomplete; break;
        case HttpRequest::Refused::TooSlow:
            why = Transport::kTooSlow;
            status = 408;
            break;
        case HttpRequest::Refused::None:
            if (!Transport::IsFormType(req.contentType)) why = Transport::kUnreadable;
            break;
    }
    // Another shape is logged by its own field names (RequestLog reads the raw body).
    if (why && game.HasRoute(path))
        return Refuse(game, req, path, why, status,
                      Transport::IsFormType(req.contentType) ? Form::Parse(req.body) : Form{}, req.body);
    // Unknown paths answer 404 whatever came with them (nothing was read into them).
    if (why) return game.Handle(req.method, path, Form{}, {"", req.peer});
    return game.Handle(req.method, path, Form::Parse(req.body), {req.body, req.peer});
}

Reply Answer(GameServer& game, const HttpRequest& req) {
    const std::string path = PathOf(req.target);
    if (req.method == "GET" || req.method == "HEAD") return AnswerGet(game, req, path);
    if (req.method == "POST") return AnswerPost(game, req, path);
    if (game.HasRoute(path)) return Refuse(game, req, path, Transport::kPostOnly, 405, Form{}, "");
    return game.Handle(req.method, path, Form{}, {"", req.peer});
}

// What may hold its thread for long, and so runs off its connection's loop: on a
// worker, the routes registered as slow (password hashes), the test hooks and
// injected delays and hangs; on the bulk pool, the routes registered as bulk (large
// saves written).
HttpRunOn Place(GameServer& game, const HttpRequest& req) {
    const std::string path = PathOf(req.target);
    if (game.faults().Has(path)) return HttpRunOn::Workers;
    switch (game.WorkOf(path)) {
        case Work::Slow: return HttpRunOn::Workers;
        case Work::Bulk: return HttpRunOn::Bulk;
        case Work::Quick: break;
    }
    return HttpRunOn::Loop;
}

// Room for many idle connections: the soft limit of open files goes up to the hard one.
void RaiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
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
    HttpServer::Limits limits;
    limits.maxBody = Transport::kMaxBodyBytes;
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
        } else if (arg == "--data") {
            const char* v = value();
            if (!v) return Usage("--data needs a folder");
            options.dataDir = v;
        } else if (arg == "--moderator-secret-file") {
            const char* v = value();
            if (!v) return Usage("--moderator-secret-file needs a file");
            secretFile = v;
        } else if (arg == "--idle-seconds" || arg == "--request-seconds") {
            const char* v = value();
            const double seconds = v ? std::atof(v) : 0.0;
            if (!(seconds > 0.0)) return Usage((arg + " needs a positive number").c_str());
            const auto ms = std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0));
            if (arg == "--idle-seconds")
                limits.idle = ms;
            else
                limits.request = limits.body = ms;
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
    if (options.dataDir.empty()) options.dataDir = GAME_DATA_DIR;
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
    // The game data load beside the first requests; a folder that does not load stops
    // the server with the loader's message.
    std::thread([&game, dataDir = options.dataDir] {
        if (std::string why; !game->referee().Ready(&why)) {
            std::fprintf(stderr, "kestrivon-server: the game data in %s do not load: %s\n", dataDir.c_str(),
                         why.c_str());
            std::fflush(nullptr);
            _exit(1);
        }
    }).detach();

    // SIGTERM and SIGINT stop the server cleanly; a thread waits for them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    RaiseFileLimit();
    HttpServer http([&](const HttpRequest& req) { return Answer(*game, req); },
                    [&](const HttpRequest& req) { return Place(*game, req); }, limits, kThreads, kWorkers);
    const int bound = http.Listen("127.0.0.1", port);
    if (bound <= 0) {
        std::fprintf(stderr, "kestrivon-server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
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
        http.Stop();
        // Once no request is being handled, nothing is left to finish. (A commit is
        // kept whenever the process ends: a request cut off here was never
        // acknowledged.)
        for (int i = 0; i < 200 && game->InFlight() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::fflush(nullptr);
        _exit(0);
    });
    waiter.detach();
    http.Run();
    return 0;
}
