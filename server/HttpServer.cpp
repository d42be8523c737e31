#include "HttpServer.h"

#include <sched.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdio>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {
class Session;
}

struct HttpServer::State {
    HttpHandler handler;
    HttpPlacer place;
    Limits limits;
    asio::thread_pool workers;
    asio::thread_pool bulk;
    // One event loop a thread, each with its share of the connections: a connection's
    // reads, its route and its reply run on its loop's thread, with no hand-over
    // between threads on the way.
    std::vector<std::unique_ptr<asio::io_context>> loops;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
    std::size_t nextLoop = 0;
    asio::io_context& io;  // the first loop: accepts and sweeps
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptPause{io};
    // Every connection's deadline is checked here a few times a second: one timer for
    // all of them, rather than one armed and cancelled with every read and write.
    asio::steady_timer sweep{io};
    std::mutex sessionsMutex;
    std::vector<std::weak_ptr<Session>> sessions;

    // The processors this process may run on (fewer than the machine's when it is
    // pinned to some).
    static std::size_t Processors() {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) != 0) return 4;
        return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
    }
    static std::vector<std::unique_ptr<asio::io_context>> Loops(int n) {
        std::vector<std::unique_ptr<asio::io_context>> loops;
        for (int i = 0; i < std::max(1, n); ++i) loops.push_back(std::make_unique<asio::io_context>(1));
        return loops;
    }
    State(HttpHandler h, HttpPlacer p, Limits l, int threads, int workerCount)
        : handler(std::move(h)),
          place(std::move(p)),
          limits(l),
          workers(static_cast<std::size_t>(std::max(1, workerCount))),
          bulk(Processors()),
          loops(Loops(threads)),
          io(*loops.front()) {
        for (auto& loop : loops) keepRunning.push_back(asio::make_work_guard(*loop));
    }
};

namespace {

using Steady = std::chrono::steady_clock;
constexpr auto kSweepEvery = std::chrono::milliseconds(100);

using Parser = http::request_parser<http::string_body>;

constexpr std::size_t kReadChunk = 64 * 1024;
// The most of a declared body one read takes.
constexpr std::size_t kBodyChunk = 256 * 1024;

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(HttpServer::State& state, tcp::socket socket) : s_(state), stream_(std::move(socket)) {}

    void Start() {
        beast::error_code ec;
        const auto remote = stream_.remote_endpoint(ec);
        peer_ = ec ? std::string() : remote.address().to_string();
        stream_.set_option(tcp::no_delay(true), ec);
        WaitForRequest();
    }

    // From the sweep: past its deadline, the connection's pending read or write is
    // cancelled (on its own strand), and the handler that ends learns why.
    void CheckDeadline(Steady::time_point now) {
        const auto due = deadline_.load(std::memory_order_relaxed);
        if (due == Steady::time_point::max().time_since_epoch().count() || now.time_since_epoch().count() < due) return;
        deadline_.store(Steady::time_point::max().time_since_epoch().count(), std::memory_order_relaxed);
        const unsigned armed = armed_.load(std::memory_order_relaxed);
        asio::post(stream_.get_executor(), [self = shared_from_this(), armed] {
            if (self->armed_.load(std::memory_order_relaxed) != armed) return;  // a later wait, not the one due
            self->timedOut_ = true;
            beast::error_code ec;
            self->stream_.cancel(ec);
        });
    }

private:
    void ExpiresAfter(std::chrono::milliseconds wait) {
        timedOut_ = false;
        armed_.fetch_add(1, std::memory_order_relaxed);
        deadline_.store((Steady::now() + wait).time_since_epoch().count(), std::memory_order_relaxed);
    }
    void NoDeadline() {
        deadline_.store(Steady::time_point::max().time_since_epoch().count(), std::memory_order_relaxed);
    }

    // Between requests: the first byte must come within the idle time.
    void WaitForRequest() {
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(HttpServer::kMaxHeaderBytes));
        // The declared length is judged once the headers are in (OnHeader).
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        request_ = HttpRequest{};
        request_.peer = peer_;
        if (buffer_.size() > 0) return ReadHeader();  // pipelined
        ExpiresAfter(s_.limits.idle);
        stream_.async_read_some(buffer_.prepare(kReadChunk),
                                [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                    if (ec) return self->Close();
                                    self->buffer_.commit(n);
                                    // The request's time starts with its first byte.
                                    self->ReadHeader();
                                });
    }

    void ReadHeader() {
        ExpiresAfter(s_.limits.request);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnHeader(ec); });
    }

    void OnHeader(beast::error_code ec) {
        NoDeadline();
        if (ec && timedOut_) return Close();  // silent, or headers too slow
        if (ec == http::error::header_limit) return Answer(431, "Request headers too large");
        if (ec == http::error::bad_content_length) return Answer(400, HttpServer::kBadLength);
        // Too slow, gone, or not HTTP: nothing to answer to.
        if (ec == http::error::end_of_stream || ec == asio::error::eof || ec == asio::error::connection_reset ||
            ec == asio::error::operation_aborted)
            return Close();
        if (ec) return Answer(400, "Bad request: " + ec.message());
        const auto& header = parser_->get();
        int lengths = 0;
        for (const auto& field : header)
            if (field.name() == http::field::content_length) ++lengths;
        if (lengths > 1) return Answer(400, HttpServer::kTwoLengths);
        request_.method = std::string(header.method_string());
        request_.target = std::string(header.target());
        request_.contentType = std::string(header[http::field::content_type]);
        keepAlive_ = header.keep_alive() && ++served_ < HttpServer::kMaxRequestsPerConnection;
        version_ = header.version();  // an HTTP/1.0 client is answered in its version
        if (const auto declared = parser_->content_length(); declared && *declared > s_.limits.maxBody) {
            // Read to its end and refused, so that the refusal reaches a client still
            // sending; it goes without waiting for a 100 Continue.
            request_.refused = HttpRequest::Refused::TooLarge;
            keepAlive_ = false;
            if (ExpectsContinue()) return Dispatch();
            discard_ = *declared;
            ExpiresAfter(s_.limits.body);
            return Discard();
        }
        parser_->body_limit(s_.limits.maxBody);  // a chunked body
        if (parser_->is_done()) return Dispatch();
        if (ExpectsContinue()) {
            static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
            ExpiresAfter(s_.limits.body);
            return asio::async_write(stream_, asio::buffer(kContinue),
                                     [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                         if (ec) return self->Close();
                                         self->ReadBody();  // its own deadline
                                     });
        }
        ReadBody();
    }

    bool ExpectsContinue() const { return beast::iequals(parser_->get()[http::field::expect], "100-continue"); }

    void ReadBody() {
        ExpiresAfter(s_.limits.body);
        if (const auto declared = parser_->content_length()) return ReadDeclared(static_cast<std::size_t>(*declared));
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnBody(ec); });
    }

    // A body of a declared length (within the limit) is read straight into the
    // request: what came with the headers, then the socket's bytes, with no pass
    // through the parser and its buffer (an upload is hundreds of kilobytes). Bytes
    // past its end stay unread, for the next request. Its room is reserved at once
    // but filled only as the bytes come, as a slow sender's would not.
    void ReadDeclared(std::size_t length) {
        declared_ = length;
        request_.body.reserve(length);
        const std::size_t held = std::min(buffer_.size(), length);
        request_.body.resize(held);
        asio::buffer_copy(asio::buffer(request_.body.data(), held), buffer_.data());
        buffer_.consume(held);
        ReadRest();
    }
    void ReadRest() {
        const std::size_t got = request_.body.size();
        if (got == declared_) {
            NoDeadline();
            return Dispatch();
        }
        request_.body.resize(std::min(declared_, got + kBodyChunk));
        stream_.async_read_some(asio::buffer(request_.body.data() + got, request_.body.size() - got),
                                [self = shared_from_this(), got](beast::error_code ec, std::size_t n) {
                                    if (!ec) {
                                        self->request_.body.resize(got + n);
                                        return self->ReadRest();
                                    }
                                    // As a body the parser found cut short: nothing of it reaches the routes.
                                    self->NoDeadline();
                                    self->keepAlive_ = false;
                                    self->request_.body.clear();
                                    self->request_.refused = self->timedOut_ ? HttpRequest::Refused::TooSlow
                                                                             : HttpRequest::Refused::Incomplete;
                                    self->Dispatch();
                                });
    }

    void OnBody(beast::error_code ec) {
        NoDeadline();
        if (!ec) {
            request_.body = std::move(parser_->get().body());
            return Dispatch();
        }
        keepAlive_ = false;
        if (ec == http::error::body_limit)
            request_.refused = HttpRequest::Refused::TooLarge;
        else if (timedOut_)
            request_.refused = HttpRequest::Refused::TooSlow;
        else
            request_.refused = HttpRequest::Refused::Incomplete;
        Dispatch();
    }

    // Reads and drops the rest of a body that is refused for its size.
    void Discard() {
        const std::size_t held = std::min<std::size_t>(buffer_.size(), discard_);
        buffer_.consume(held);
        discard_ -= held;
        if (discard_ == 0) {
            NoDeadline();
            return Dispatch();
        }
        stream_.async_read_some(
            buffer_.prepare(kReadChunk), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                if (ec) {
                    self->NoDeadline();
                    self->request_.refused =
                        self->timedOut_ ? HttpRequest::Refused::TooSlow : HttpRequest::Refused::Incomplete;
                    return self->Dispatch();
                }
                self->buffer_.commit(n);
                self->Discard();
            });
    }

    // A quick route runs here, on the connection's loop; a slow one on a worker, which
    // starts its reply's write too.
    void Dispatch() {
        const HttpRunOn where = s_.place ? s_.place(request_) : HttpRunOn::Loop;
        if (where == HttpRunOn::Loop) return Write(Answered());
        asio::post(where == HttpRunOn::Bulk ? s_.bulk : s_.workers, [self = shared_from_this()] {
            Reply reply = self->Answered();
            // Written from here: while a request is answered its connection has no
            // read, write or deadline pending, so nothing else touches the socket, and
            // the reply goes out without waiting for the loop's thread to wake (on a
            // busy machine, often the longest part of a call). What follows the write
            // runs on the loop again.
            self->Write(std::move(reply));
        });
    }

    Reply Answered() {
        try {
            return s_.handler(request_);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "kestrivon-server: %s %s: %s\n", request_.method.c_str(), request_.target.c_str(),
                         e.what());
            return Reply::Text("Server error", 500);
        }
    }

    // True when the client has hung up (nothing more to read, ever).
    bool PeerClosed() {
        char byte;
        const ssize_t n = ::recv(stream_.native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return n == 0;
    }

    void Write(Reply reply) {
        if (!stream_.is_open() || PeerClosed()) {
            if (reply.onWritten) reply.onWritten(false);
            return Close();
        }
        if (reply.status <= 0) {
            // A reset connection (or the end of a hang): a promised body that never comes.
            static const std::string kPromise =
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1024\r\n\r\n";
            if (reply.onWritten) reply.onWritten(false);
            ExpiresAfter(s_.limits.body);
            return asio::async_write(stream_, asio::buffer(kPromise),
                                     [self = shared_from_this()](beast::error_code, std::size_t) {
                                         self->NoDeadline();
                                         self->Close();
                                     });
        }
        auto res =
            std::make_shared<http::response<http::string_body>>(static_cast<http::status>(reply.status), version_);
        res->set(http::field::content_type, reply.contentType);
        for (const auto& [name, value] : reply.headers) res->set(name, value);
        res->keep_alive(keepAlive_);
        const std::size_t size = reply.body.size();
        if (request_.method == "HEAD") {
            res->content_length(size);
        } else {
            res->body() = std::move(reply.body);
            res->prepare_payload();
        }
        ExpiresAfter(s_.limits.body);
        http::async_write(
            stream_, *res,
            [self = shared_from_this(), res, done = std::move(reply.onWritten)](beast::error_code ec, std::size_t) {
                self->NoDeadline();
                if (done) done(!ec);
                if (ec) return self->Close();
                if (!self->keepAlive_) return self->Linger();
                self->WaitForRequest();
            });
    }

    // A refusal written by the transport itself; the connection closes after it.
    void Answer(int status, const std::string& text) {
        keepAlive_ = false;
        Reply reply = Reply::Text(text, status);
        Write(std::move(reply));
    }

    // The last reply is out: stop sending and read what the client still sends, so
    // that closing with unread bytes does not reset the connection under its reply.
    void Linger() {
        beast::error_code ec;
        stream_.shutdown(tcp::socket::shutdown_send, ec);
        if (ec) return Close();
        ExpiresAfter(std::chrono::milliseconds(2000));
        Drain();
    }
    void Drain() {
        buffer_.clear();
        stream_.async_read_some(buffer_.prepare(kReadChunk),
                                [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                    if (ec) return self->Close();
                                    self->Drain();
                                });
    }

    void Close() {
        NoDeadline();
        beast::error_code ec;
        stream_.shutdown(tcp::socket::shutdown_both, ec);
        stream_.close(ec);
    }

    HttpServer::State& s_;
    tcp::socket stream_;  // on the connection's strand
    std::atomic<Steady::rep> deadline_{Steady::time_point::max().time_since_epoch().count()};
    std::atomic<unsigned> armed_{0};  // counts the deadlines set
    bool timedOut_ = false;
    beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    HttpRequest request_;
    std::string peer_;
    bool keepAlive_ = true;
    unsigned version_ = 11;
    int served_ = 0;
    std::size_t discard_ = 0;
    std::size_t declared_ = 0;  // the body's length, when read straight into the request
};

void Accept(HttpServer::State& s) {
    asio::io_context& loop = *s.loops[s.nextLoop++ % s.loops.size()];
    s.acceptor.async_accept(loop, [&s](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !s.acceptor.is_open()) return;
        if (ec) {
            // Out of descriptors or the like: accept again a little later.
            std::fprintf(stderr, "kestrivon-server: accept: %s\n", ec.message().c_str());
            s.acceptPause.expires_after(std::chrono::milliseconds(50));
            s.acceptPause.async_wait([&s](beast::error_code) { Accept(s); });
            return;
        }
        auto session = std::make_shared<Session>(s, std::move(socket));
        {
            std::lock_guard<std::mutex> lock(s.sessionsMutex);
            s.sessions.push_back(session);
        }
        session->Start();
        Accept(s);
    });
}

void Sweep(HttpServer::State& s) {
    s.sweep.expires_after(kSweepEvery);
    s.sweep.async_wait([&s](beast::error_code ec) {
        if (ec) return;
        const auto now = Steady::now();
        std::vector<std::shared_ptr<Session>> live;
        {
            std::lock_guard<std::mutex> lock(s.sessionsMutex);
            auto& all = s.sessions;
            all.erase(
                std::remove_if(all.begin(), all.end(), [](const std::weak_ptr<Session>& w) { return w.expired(); }),
                all.end());
            for (auto& w : all)
                if (auto session = w.lock()) live.push_back(std::move(session));
        }
        for (auto& session : live) session->CheckDeadline(now);
        Sweep(s);
    });
}

}  // namespace

HttpServer::HttpServer(HttpHandler handler, HttpPlacer place, Limits limits, int threads, int workers)
    : state_(std::make_unique<State>(std::move(handler), std::move(place), limits, threads, workers)) {}

HttpServer::~HttpServer() {
    Stop();
    state_->workers.join();
    state_->bulk.join();
}

int HttpServer::Listen(const std::string& host, int port) {
    beast::error_code ec;
    const tcp::endpoint at(asio::ip::make_address(host, ec), static_cast<unsigned short>(port));
    if (ec) return -1;
    auto& a = state_->acceptor;
    a.open(at.protocol(), ec);
    if (!ec) a.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) a.bind(at, ec);
    // A burst of new connections (32 clients logging in at once) must not overflow it.
    if (!ec) a.listen(512, ec);
    if (ec) return -1;
    return a.local_endpoint().port();
}

void HttpServer::Run() {
    Accept(*state_);
    Sweep(*state_);
    std::vector<std::thread> others;
    for (std::size_t i = 1; i < state_->loops.size(); ++i)
        others.emplace_back([loop = state_->loops[i].get()] { loop->run(); });
    state_->io.run();
    for (auto& t : others) t.join();
}

void HttpServer::Stop() {
    asio::post(state_->io, [s = state_.get()] {
        beast::error_code ec;
        s->acceptor.close(ec);
        s->sweep.cancel();
        for (auto& loop : s->loops) loop->stop();
    });
}
