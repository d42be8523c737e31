/*
 * Accepts loopback connections on one thread and hands each to a worker thread that reads a
 * request, records it and plays back the route scripted for its path. The test thread sets routes
 * and reads the recorded requests while the workers run, so the routes, the request list, the
 * worker list and the stop flag are shared under one mutex. Blocking waits on incoming data are
 * cut into 20 ms polls, and scripted waits sleep on a condition variable, so that both notice the
 * stop flag. Destruction raises that flag, then joins the accept thread before the workers.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: ephemeral port, background
// threads, scriptable routes (status, body, extra headers, delay, big body, hang).
// Each connection answers one request and closes. Requests are recorded in arrival
// order so tests can check what the client sent. Unknown paths answer 404.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The scripted answer for one path, a plain value. The builders are const and change a copy, so
// they chain and a shared base route stays as it was: Reply(200, "ok").Delay(0.5).Header("A", "b")
// keeps the body and adds both settings.
struct LoopbackRoute {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    double delaySeconds = 0.0;  // wait before answering
    bool hang = false;          // never answer (until the server stops)
    std::size_t bodyBytes = 0;  // when > 0: a body of this many 'x' instead of `body`
    bool omitLength = false;    // no Content-Length: the body ends when the connection closes

    // Builders: LoopbackRoute::Reply(500, "oops"), LoopbackRoute::Reply().Hang(), ...
    static LoopbackRoute Reply(int status = 200, std::string body = "") {
        LoopbackRoute r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }
    LoopbackRoute Header(std::string name, std::string value) const {
        LoopbackRoute r = *this;
        r.headers.emplace_back(std::move(name), std::move(value));
        return r;
    }
    LoopbackRoute Delay(double seconds) const {
        LoopbackRoute r = *this;
        r.delaySeconds = seconds;
        return r;
    }
    LoopbackRoute Hang() const {
        LoopbackRoute r = *this;
        r.hang = true;
        return r;
    }
    // With bytes at 0 the route falls back to its text body. Passing withLength as false leaves
    // the client to find the end of the body by the connection closing.
    LoopbackRoute Big(std::size_t bytes, bool withLength = true) const {
        LoopbackRoute r = *this;
        r.bodyBytes = bytes;
        r.omitLength = !withLength;
        return r;
    }
};

// One request as parsed from the wire. A header sent twice keeps its last value, since the map is
// assigned by name.
struct LoopbackRequest {
    std::string method;
    std::string path;   // without the query
    std::string query;  // after '?', may be empty
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
};

class LoopbackServer {
public:
    LoopbackServer() {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, so servers in parallel tests don't collide; the
        // number is known only after bind, which is why getsockname reads it back.
        addr.sin_port = 0;
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listenFd_, 64);
        socklen_t len = sizeof addr;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket listens and every member is constructed, because the loop
        // uses the mutex and the stop flag at once.
        acceptThread_ = std::thread([this] { AcceptLoop(); });
    }

    ~LoopbackServer() {
        {
            // The flag changes under the mutex that the waiting workers check it with, so none can
            // miss the wake-up between its check and its sleep.
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        // The accept thread goes first: once it has ended, nobody adds workers and the list taken
        // below is complete.
        acceptThread_.join();
        std::vector<std::thread> workers;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The threads are moved out so that the joins run without the mutex. A worker needs it
            // to see the stop flag or to record its request, and joining while holding it would
            // deadlock.
            workers.swap(workers_);
        }
        for (auto& w : workers) w.join();
        ::close(listenFd_);
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Replaces an earlier route of the same path. The key is the request's path with its leading
    // slash and without the query, such as "/a" for "/a?x=1". A request already being answered
    // keeps the route it copied.
    void Route(const std::string& path, LoopbackRoute route) {
        std::lock_guard<std::mutex> lock(mutex_);
        routes_[path] = std::move(route);
    }

    // Answers a copy, so the caller can walk it while workers go on recording.
    std::vector<LoopbackRequest> Requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

    std::size_t RequestCount(const std::string& path) const {
        std::lock_guard<std::mutex> lock(mutex_);
        std::size_t n = 0;
        for (const auto& r : requests_) n += r.path == path ? 1 : 0;
        return n;
    }

    // A loopback port with nothing listening (bound, then released).
    static int ClosedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

private:
    bool Stopping() {
        std::lock_guard<std::mutex> lock(mutex_);
        return stop_;
    }

    void AcceptLoop() {
        while (!Stopping()) {
            // The 20 ms timeout bounds how long the loop sits here before it looks at the stop
            // flag again; a blocking accept would hold up the destructor.
            pollfd p{listenFd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listenFd_, nullptr, nullptr);
            if (fd < 0) continue;
            // The new worker may start before this lock is released; it then just waits for its
            // own turn at the mutex.
            std::lock_guard<std::mutex> lock(mutex_);
            workers_.emplace_back([this, fd] { Serve(fd); });
        }
    }

    // Reads until the request is complete; false when the peer left or we stop.
    bool ReadRequest(int fd, LoopbackRequest& req) {
        std::string data;
        // Stays npos until the blank line has arrived, so the head is parsed only once, however
        // many pieces the request comes in.
        std::size_t headerEnd = std::string::npos;
        std::size_t contentLength = 0;
        char buf[8192];
        while (true) {
            if (headerEnd == std::string::npos) {
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd != std::string::npos) {
                    ParseHead(data.substr(0, headerEnd), req);
                    auto it = req.headers.find("content-length");
                    if (it != req.headers.end()) contentLength = std::strtoul(it->second.c_str(), nullptr, 10);
                }
            }
            // The 4 is the blank line's "\r\n\r\n". With the head ending at byte 50 and a
            // Content-Length of 5, the request is complete at 59 bytes. Without that header the
            // length stays 0 and the body is empty.
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) {
                req.body = data.substr(headerEnd + 4, contentLength);
                return true;
            }
            if (Stopping()) return false;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return false;
            data.append(buf, static_cast<std::size_t>(n));
        }
    }

    // Expects the head without its closing blank line. For "GET /a?x=1 HTTP/1.1" the spaces are at
    // 3 and 10, so the target is the 6 characters "/a?x=1", split at the '?' into path "/a" and
    // query "x=1".
    static void ParseHead(const std::string& head, LoopbackRequest& req) {
        std::size_t lineEnd = head.find("\r\n");
        std::string line = head.substr(0, lineEnd);
        std::size_t sp1 = line.find(' ');
        std::size_t sp2 = line.find(' ', sp1 + 1);
        req.method = line.substr(0, sp1);
        std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
        std::size_t q = target.find('?');
        req.path = target.substr(0, q);
        if (q != std::string::npos) req.query = target.substr(q + 1);
        std::size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            std::size_t end = head.find("\r\n", pos);
            // The last header has no line break after it, so it runs to the end of the head; the
            // step of 2 below then passes the end and stops the loop.
            if (end == std::string::npos) end = head.size();
            std::string h = head.substr(pos, end - pos);
            std::size_t colon = h.find(':');
            if (colon != std::string::npos) {
                std::string name = h.substr(0, colon);
                for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                std::size_t v = colon + 1;
                while (v < h.size() && h[v] == ' ') ++v;
                req.headers[name] = h.substr(v);
            }
            pos = end + 2;
        }
    }

    static void SendAll(int fd, const std::string& data) {
        std::size_t sent = 0;
        // A send may take only part of the data, so the loop goes on from what was accepted.
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would
        // kill the test process.
        while (sent < data.size()) {
            ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client gave up (timeout, body cap)
            sent += static_cast<std::size_t>(n);
        }
    }

    void Serve(int fd) {
        LoopbackRequest req;
        if (!ReadRequest(fd, req)) {
            ::close(fd);
            return;
        }
        LoopbackRoute route;
        bool found = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Recorded before any delay or hang, so a test can count a request that has not been
            // answered yet, or never will be.
            requests_.push_back(req);
            auto it = routes_.find(req.path);
            if (it != routes_.end()) {
                // Copied under the lock, because the test may replace the route while this worker
                // waits or sends.
                route = it->second;
                found = true;
            }
        }
        if (!found) {
            route.status = 404;
            route.body = "not found";
        }
        if (route.hang || route.delaySeconds > 0.0) {
            // Waiting releases the mutex, so a hanging route doesn't block other connections. The
            // predicate also covers a stop raised before the wait began.
            std::unique_lock<std::mutex> lock(mutex_);
            if (route.hang) {
                wake_.wait(lock, [this] { return stop_; });
            } else {
                wake_.wait_for(lock, std::chrono::duration<double>(route.delaySeconds), [this] { return stop_; });
            }
            // Stopping cuts a delay short: the connection closes without a reply.
            if (stop_) {
                lock.unlock();
                ::close(fd);
                return;
            }
        }
        // A size above 0 wins over the text, and Content-Length below is taken from whichever body
        // was chosen.
        std::string body = route.bodyBytes > 0 ? std::string(route.bodyBytes, 'x') : route.body;
        std::string out = "HTTP/1.1 " + std::to_string(route.status) + " Scripted\r\n";
        if (!route.omitLength) out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        out += "Connection: close\r\n";
        for (const auto& [name, value] : route.headers) out += name + ": " + value + "\r\n";
        out += "\r\n";
        out += body;
        SendAll(fd, out);
        ::shutdown(fd, SHUT_WR);
        ::close(fd);
    }

    int listenFd_ = -1;
    int port_ = 0;
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::map<std::string, LoopbackRoute> routes_;
    std::vector<LoopbackRequest> requests_;
    std::vector<std::thread> workers_;
};
