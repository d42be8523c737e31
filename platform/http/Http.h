#pragma once
// Asynchronous HTTP client of the engine.
//
// Requests run on libcurl's multi interface, which is pumped once a frame by the
// "http" frame service. Every request calls its callback exactly once, on the main
// thread, from inside a frame pump (never from inside PostForm/Get, even when the
// request is refused at once). Redirects are not followed, https is verified, and
// plain http is refused unless the host is loopback. Form fields are never logged:
// they carry tokens and passwords.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct HttpResponse {
    bool ok = false;        // transport success and a 2xx status
    long status = 0;        // HTTP status, 0 when no response arrived
    std::string body;       // also kept for non-2xx replies
    std::string error;      // empty when ok
    bool timedOut = false;  // no whole reply within the time limits
};

using HttpCallback = std::function<void(const HttpResponse&)>;
using HttpFormFields = std::vector<std::pair<std::string, std::string>>;

class Http {
public:
    static constexpr double kDefaultConnectTimeout = 10.0;
    static constexpr double kDefaultTotalTimeout = 30.0;
    static constexpr std::size_t kDefaultMaxBodyBytes = 4u * 1024u * 1024u;

    // POST of fields in order as application/x-www-form-urlencoded. maxBodyBytes:
    // the largest reply body of this request, 0 for the limit set below.
    static void PostForm(const std::string& url, const HttpFormFields& fields, HttpCallback callback,
                         std::size_t maxBodyBytes = 0);
    static void Get(const std::string& url, HttpCallback callback, std::size_t maxBodyBytes = 0);

    // Requests started and not yet called back.
    static std::size_t PendingCount();

    // Drops every request in flight without calling its callback (also done by the
    // engine reset).
    static void CancelAll();

    // Limits for requests started from now on (seconds, bytes). Reset to the defaults
    // by the engine reset.
    static void SetConnectTimeout(double seconds);
    static void SetTotalTimeout(double seconds);
    static void SetMaxBodyBytes(std::size_t bytes);

    // The address rule: https, or http to a loopback host (127.0.0.0/8, ::1,
    // localhost). Empty when allowed, else the reason.
    static std::string CheckUrl(const std::string& url);
    static bool IsLoopbackHost(const std::string& host);

    // The form body as sent: key=value pairs, percent-encoded, joined by '&'.
    static std::string EncodeForm(const HttpFormFields& fields);

    // At most `most` bytes of a body for a log line (whole UTF-8 characters, control
    // characters as spaces, "..." when cut): a reply can be megabytes long.
    static std::string Excerpt(const std::string& body, std::size_t most = 300);

    // Runs one pump step: the frame service calls it; tests may call it directly.
    static void Pump();
};
