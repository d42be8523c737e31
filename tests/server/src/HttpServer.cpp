/*
 * Serves HTTP over asynchronous sockets: Accept turns each new connection into a Session, which
 * runs a chain of callbacks from header to body to reply and then starts over or closes. Socket
 * work runs on the threads inside Run, while the handler runs on a separate pool, so a slow route
 * does not hold up other connections. The reply returns to the connection's strand before anything
 * is written. Listen has to succeed before Run, and Run blocks until Stop.
 */
#include "HttpServer.h"

#include <sys/socket.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// The acceptor and the timer are built from io, so io must stay declared before them; destruction
// then runs the other way round.
struct HttpServer::State {
    HttpHandler handler;
    Limits limits;
    asio::io_context io;
    asio::thread_pool workers;
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptPause{io};

    State(HttpHandler h, Limits l, int threads)
        : handler(std::move(h)), limits(l), workers(static_cast<std::size_t>(threads)) {}
};

namespace {

using Parser = http::request_parser<http::string_body>;

constexpr std::size_t kReadChunk = 64 * 1024;

// At most one operation is pending per session, and each callback holds a shared pointer to it.
// The session therefore lives as long as something is under way and is freed when the last
// callback ends without starting another.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(HttpServer::State& state, tcp::socket socket) : s_(state), stream_(std::move(socket)) {}

    void Start() {
        beast::error_code ec;
        const auto remote = stream_.socket().remote_endpoint(ec);
        // The lookup fails when the client is already gone; the address is then empty and the
        // first read ends the session.
        peer_ = ec ? std::string() : remote.address().to_string();
        stream_.socket().set_option(tcp::no_delay(true), ec);
        WaitForRequest();
    }

private:
    // Between requests: the first byte must come within the idle time.
    void WaitForRequest() {
        // A parser handles a single message, so each request gets a fresh one. buffer_ is kept,
        // since it may already hold the start of the next request.
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(HttpServer::kMaxHeaderBytes));
        // The declared length is judged once the headers are in (OnHeader).
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        request_ = HttpRequest{};
        request_.peer = peer_;
        if (buffer_.size() > 0) return ReadHeader();  // pipelined
        stream_.expires_after(s_.limits.idle);
        stream_.async_read_some(buffer_.prepare(kReadChunk),
                                [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                    if (ec) return self->Close();
                                    // The bytes become readable only with commit; the header read
                                    // then starts from them instead of waiting for more.
                                    self->buffer_.commit(n);
                                    self->ReadHeader();
                                });
    }

    void ReadHeader() {
        // One deadline for the whole header: it is not renewed per read, so a client sending a
        // byte at a time gains no time.
        stream_.expires_after(s_.limits.request);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnHeader(ec); });
    }

    // The order matters: errors with their own answer come first, then those that close silently,
    // and whatever is left gets a general 400.
    void OnHeader(beast::error_code ec) {
        if (ec == http::error::header_limit) return Answer(431, "Request headers too large");
        if (ec == http::error::bad_content_length) return Answer(400, HttpServer::kBadLength);
        // Too slow, gone, or not HTTP: nothing to answer to.
        if (ec == beast::error::timeout || ec == http::error::end_of_stream || ec == asio::error::eof ||
            ec == asio::error::connection_reset || ec == asio::error::operation_aborted)
            return Close();
        if (ec) return Answer(400, "Bad request: " + ec.message());
        const auto& header = parser_->get();
        int lengths = 0;
        for (const auto& field : header)
            if (field.name() == http::field::content_length) ++lengths;
        // Counted over the fields themselves, so two lengths are refused even when they agree.
        if (lengths > 1) return Answer(400, HttpServer::kTwoLengths);
        request_.method = std::string(header.method_string());
        request_.target = std::string(header.target());
        request_.contentType = std::string(header[http::field::content_type]);
        // With a limit of 3, requests 1 and 2 leave the connection open and the third reply closes
        // it. A request that asks to close is not counted.
        keepAlive_ = header.keep_alive() && ++served_ < HttpServer::kMaxRequestsPerConnection;
        version_ = header.version();  // an HTTP/1.0 client is answered in its version
        // A chunked body declares no length and passes here; the parser's limit stops it while it
        // is read.
        if (const auto declared = parser_->content_length(); declared && *declared > s_.limits.maxBody) {
            // Read to its end and refused, so that the refusal reaches a client still
            // sending; it goes without waiting for a 100 Continue.
            request_.refused = HttpRequest::Refused::TooLarge;
            keepAlive_ = false;
            if (ExpectsContinue()) return Dispatch();
            discard_ = *declared;
            stream_.expires_after(s_.limits.body);
            return Discard();
        }
        parser_->body_limit(s_.limits.maxBody);  // a chunked body
        // A request without a body, such as a plain GET, is complete after its headers and never
        // passes through OnBody.
        if (parser_->is_done()) return Dispatch();
        if (ExpectsContinue()) {
            // Static because the write goes on after this method returns, and the buffer only
            // points at the text.
            static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
            stream_.expires_after(s_.limits.body);
            return asio::async_write(stream_, asio::buffer(kContinue),
                                     [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                         if (ec) return self->Close();
                                         self->ReadBody();
                                     });
        }
        ReadBody();
    }

    bool ExpectsContinue() const {
        // A missing header reads as empty text, which does not match.
        return beast::iequals(parser_->get()[http::field::expect], "100-continue");
    }

    void ReadBody() {
        stream_.expires_after(s_.limits.body);
        // Goes on with the parser that read the headers. Bytes beyond this message stay in buffer_
        // for the next request.
        http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            self->OnBody(ec);
        });
    }

    void OnBody(beast::error_code ec) {
        if (!ec) {
            request_.body = std::move(parser_->get().body());
            return Dispatch();
        }
        // After a failed read nobody knows where the next request would begin, so the connection
        // cannot be reused. The handler still gets the request, with refused set and the body
        // empty.
        keepAlive_ = false;
        if (ec == http::error::body_limit)
            request_.refused = HttpRequest::Refused::TooLarge;
        else if (ec == beast::error::timeout)
            request_.refused = HttpRequest::Refused::TooSlow;  // the stream is closed: logged only
        else
            request_.refused = HttpRequest::Refused::Incomplete;
        Dispatch();
    }

    // Reads and drops the rest of a body that is refused for its size.
    void Discard() {
        // The first part of the body may have arrived with the headers: of 100 bytes declared with
        // 30 held, 70 remain to be read. The deadline set in OnHeader covers all rounds, as it is
        // not renewed here.
        const std::size_t held = std::min<std::size_t>(buffer_.size(), discard_);
        buffer_.consume(held);
        discard_ -= held;
        if (discard_ == 0) return Dispatch();
        stream_.async_read_some(buffer_.prepare(kReadChunk), [self = shared_from_this()](beast::error_code ec,
                                                                                       std::size_t n) {
            if (ec) {
                self->request_.refused =
                    ec == beast::error::timeout ? HttpRequest::Refused::TooSlow : HttpRequest::Refused::Incomplete;
                return self->Dispatch();
            }
            self->buffer_.commit(n);
            self->Discard();
        });
    }

    // The route runs on a worker; the reply is written back on this connection's strand.
    void Dispatch() {
        // No read is pending while the handler runs, so nothing else touches request_ meanwhile.
        asio::post(s_.workers, [self = shared_from_this()] {
            Reply reply;
            // An exception leaving a pool thread would end the process; here it costs only this
            // request a 500.
            try {
                reply = self->s_.handler(self->request_);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "kestrivon-server: %s %s: %s\n", self->request_.method.c_str(),
                             self->request_.target.c_str(), e.what());
                reply = Reply::Text("Server error", 500);
            }
            asio::post(self->stream_.get_executor(),
                       [self, reply = std::move(reply)]() mutable { self->Write(std::move(reply)); });
        });
    }

    // True when the client has hung up (nothing more to read, ever).
    bool PeerClosed() {
        char byte;
        // Peeking leaves the byte in place for the next request, and an empty queue gives -1 at
        // once instead of blocking. Only 0 means the end of the stream.
        const ssize_t n = ::recv(stream_.socket().native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return n == 0;
    }

    // Each branch has one call of onWritten, if set: false when the real reply is not sent,
    // otherwise the outcome of the write.
    void Write(Reply reply) {
        if (!stream_.socket().is_open() || PeerClosed()) {
            if (reply.onWritten) reply.onWritten(false);
            return Close();
        }
        if (reply.status <= 0) {
            // A reset connection (or the end of a hang): a promised body that never comes.
            static const std::string kPromise =
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1024\r\n\r\n";
            if (reply.onWritten) reply.onWritten(false);
            stream_.expires_after(s_.limits.body);
            return asio::async_write(stream_, asio::buffer(kPromise),
                                     [self = shared_from_this()](beast::error_code, std::size_t) { self->Close(); });
        }
        // Shared because the write refers to the message until it completes; the callback's copy
        // keeps it alive.
        auto res =
            std::make_shared<http::response<http::string_body>>(static_cast<http::status>(reply.status), version_);
        res->set(http::field::content_type, reply.contentType);
        // A header set here replaces one of the same name, including the content type above.
        for (const auto& [name, value] : reply.headers) res->set(name, value);
        res->keep_alive(keepAlive_);
        const std::size_t size = reply.body.size();
        if (request_.method == "HEAD") {
            // HEAD announces the length but sends no body: a 500-byte reply gives Content-Length
            // 500 and nothing after the headers.
            res->content_length(size);
        } else {
            res->body() = std::move(reply.body);
            // Takes the length from the body, so the body must be in place first.
            res->prepare_payload();
        }
        stream_.expires_after(s_.limits.body);
        http::async_write(stream_, *res,
                          [self = shared_from_this(), res, done = std::move(reply.onWritten)](beast::error_code ec,
                                                                                             std::size_t) {
                              // Runs on an event thread, not a worker, so a slow callback delays
                              // other connections.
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
        stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
        if (ec) return Close();
        // Two seconds for the whole drain; Drain does not renew it and ends through the timeout or
        // the client's close.
        stream_.expires_after(std::chrono::seconds(2));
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
        beast::error_code ec;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
        stream_.close();
    }

    // The state must outlive its sessions.
    HttpServer::State& s_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    HttpRequest request_;
    std::string peer_;
    // Decided in OnHeader for each request and cleared by refusals; read once the reply is out.
    bool keepAlive_ = true;
    unsigned version_ = 11;
    int served_ = 0;
    std::size_t discard_ = 0;
};

void Accept(HttpServer::State& s) {
    // Each socket gets its own strand, so callbacks of one session never overlap although several
    // threads may run io.
    s.acceptor.async_accept(asio::make_strand(s.io), [&s](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !s.acceptor.is_open()) return;
        if (ec) {
            // Out of descriptors or the like: accept again a little later.
            std::fprintf(stderr, "kestrivon-server: accept: %s\n", ec.message().c_str());
            s.acceptPause.expires_after(std::chrono::milliseconds(50));
            s.acceptPause.async_wait([&s](beast::error_code) { Accept(s); });
            return;
        }
        // Start calls shared_from_this, which needs a shared owner to exist already.
        std::make_shared<Session>(s, std::move(socket))->Start();
        Accept(s);
    });
}

}  // namespace

HttpServer::HttpServer(HttpHandler handler, Limits limits, int workers)
    : state_(std::make_unique<State>(std::move(handler), limits, workers)) {}

HttpServer::~HttpServer() {
    Stop();
    // Running handlers use the state, so it must not go before they finish.
    state_->workers.join();
}

// Returns the bound port, or -1 on failure; port 0 lets the system choose, and the chosen one is
// returned. The host must be a numeric address, as names are not resolved.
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

void HttpServer::Run(int eventThreads) {
    // Comes before any io.run(), which would return at once without pending work.
    Accept(*state_);
    std::vector<std::thread> threads;
    // The calling thread counts as one: with 4 event threads, 3 are started here.
    for (int i = 1; i < eventThreads; ++i) threads.emplace_back([this] { state_->io.run(); });
    state_->io.run();
    for (auto& t : threads) t.join();
}

// Returns without waiting; the closing happens on a thread inside Run. Replies not yet written are
// dropped.
void HttpServer::Stop() {
    asio::post(state_->io, [s = state_.get()] {
        beast::error_code ec;
        s->acceptor.close(ec);
        s->io.stop();
    });
}
