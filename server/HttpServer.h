#pragma once
// The server's HTTP/1.1 transport (Boost.Beast on Asio): event loops, one a thread,
// each read and write their share of the connections and run their routes. A
// connection holds its loop's thread only while one of its requests is being
// answered, so idle keep-alive connections and slow senders hold nobody out:
//   - a connection that sends nothing for kIdle is closed,
//   - a request's headers must arrive within kHeaderTime of its first byte, and its
//     body within kBodyTime of the headers, or the connection is closed (a body too
//     slow is refused first).
// What the transport refuses before any route (a body over the limit, cut short, too
// slow, two Content-Length headers) still reaches the handler as a request with its
// refusal set, so that the refusal takes the shape of the path's family and is logged.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "Reply.h"

struct HttpRequest {
    std::string method;
    std::string target;  // as sent: path and query
    std::string contentType;
    std::string body;  // the whole body (empty when refused before it was read)
    std::string peer;  // the client's address
    // Set when the transport refused the request before its body was whole.
    enum class Refused { None, TooLarge, Incomplete, TooSlow };
    Refused refused = Refused::None;
};

// Runs on the connection's loop, blocking it (and its other connections) while it runs:
// quick routes only. A request the server marks as slow runs on a pool instead, and
// the loop goes on.
using HttpHandler = std::function<Reply(const HttpRequest&)>;

// Where a request is answered.
//   Loop     its connection's loop (quick routes)
//   Workers  the worker pool, many threads: work that waits or seldom comes
//            (password hashes, injected delays and hangs)
//   Bulk     a pool of one thread for each processor the server may run on: large
//            writes, each keeping a processor busy for a millisecond or more. At most
//            that many run at once and the rest wait their turn in order: thirty-two
//            uploads at once on as many threads shared the processors, each finished
//            late, and the writer committing them was the one most often put aside.
enum class HttpRunOn { Loop, Workers, Bulk };
using HttpPlacer = std::function<HttpRunOn(const HttpRequest&)>;

class HttpServer {
public:
    static constexpr std::chrono::milliseconds kIdle{5000};
    static constexpr std::chrono::milliseconds kHeaderTime{10000};
    static constexpr std::chrono::milliseconds kBodyTime{30000};
    static constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
    static constexpr int kMaxRequestsPerConnection = 1000;

    // Header faults are answered here, with status 400 (or 431) and the connection closed.
    static constexpr const char* kTwoLengths = "Bad request: more than one Content-Length";
    static constexpr const char* kBadLength = "Bad request: its Content-Length does not read";

    struct Limits {
        std::size_t maxBody = 0;
        std::chrono::milliseconds idle = kIdle;
        std::chrono::milliseconds request = kHeaderTime;  // headers
        std::chrono::milliseconds body = kBodyTime;
    };
    // threads: event loops, one a thread; workers: the worker pool's threads.
    HttpServer(HttpHandler handler, HttpPlacer place, Limits limits, int threads, int workers);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on host:port (0: the system picks); the port, or -1.
    int Listen(const std::string& host, int port);
    // Serves until Stop (this thread runs the first loop).
    void Run();
    // Safe from any thread: stops accepting and ends the event loop.
    void Stop();

    // What the connections share (defined with them).
    struct State;

private:
    std::unique_ptr<State> state_;
};
