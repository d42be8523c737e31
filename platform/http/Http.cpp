/*
 * Runs HTTP requests alongside the frame loop. Start checks the address, fills a Transfer with
 * libcurl options and hands it to the shared multi handle; Pump later drives that handle, turns
 * finished transfers into responses through Finish and runs the callbacks. Requests that cannot
 * start wait in a second list, so their callbacks come from Pump as well. All of this hangs on one
 * state object, made on first use and deleted by the engine reset, while a generation counter
 * outside it tells a running Pump to stop.
 */
#include "platform/http/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <mutex>

#include "platform/EngineHooks.h"

namespace {

// What one request needs until it finishes. libcurl keeps raw pointers to this object, its error
// buffer and its form data, so it lives on the heap and must stay at one address while active.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpCallback callback;
    std::string postData;  // must outlive the transfer
    std::string body;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};

    // The easy handle must already be out of the multi handle here, and it goes before the header
    // list it points to.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

struct Completion {
    HttpCallback callback;
    HttpResponse response;
};

struct HttpState {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> active;  // in start order
    std::vector<Completion> refused;                // delivered on the next pump
    double connectTimeout = Http::kDefaultConnectTimeout;
    double totalTimeout = Http::kDefaultTotalTimeout;
    std::size_t maxBody = Http::kDefaultMaxBodyBytes;
    std::size_t undelivered = 0;  // finished, callback still to run in this pump
};

HttpState* g_state = nullptr;
unsigned g_generation = 0;  // bumped by every cancel, so a pump stops delivering

void ResetState();

HttpState& State() {
    static std::once_flag curlInit;
    // The global setup of libcurl runs once per process, while the state below is made again after
    // a reset, which registers the hook and the frame service anew.
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (!g_state) {
        g_state = new HttpState();
        EngineHooks::AddResetHook(ResetState);
        EngineHooks::AddFrameService("http", [] { Http::Pump(); });
    }
    return *g_state;
}

void DropTransfers(HttpState& s) {
    for (auto& t : s.active) {
        // libcurl wants an easy handle out of the multi handle before it is cleaned up, and
        // clear() below does that cleanup through the destructor.
        if (s.multi) curl_multi_remove_handle(s.multi, t->easy);
    }
    s.active.clear();
    s.refused.clear();
    s.undelivered = 0;
    ++g_generation;
}

void ResetState() {
    if (!g_state) return;
    DropTransfers(*g_state);
    if (g_state->multi) curl_multi_cleanup(g_state->multi);
    delete g_state;
    g_state = nullptr;
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Counts bytes as they arrive, so it also stops a reply that announced no length. With a limit
    // of 10 and 8 bytes held, 2 more fit, but 3 more make 11 and end the transfer.
    if (t->body.size() + n > t->maxBody) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

long ToMillis(double seconds) {
    // Zero, negative values and NaN all become 1 ms, since libcurl reads 0 as its default connect
    // timeout or as no total limit.
    if (!(seconds > 0.0)) return 1;
    // Rounding up keeps tiny values above 0: 0.0004 s is 0.4 ms and becomes 1. The one-day cap
    // keeps the cast within a 32-bit long.
    const double ms = std::ceil(seconds * 1000.0);
    return ms > 86400000.0 ? 86400000L : static_cast<long>(ms);
}

bool ParseDottedQuad(const std::string& host, std::array<int, 4>& out) {
    std::size_t pos = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (pos >= host.size() || host[pos] != '.') return false;
            ++pos;
        }
        std::size_t start = pos;
        int value = 0;
        while (pos < host.size() && std::isdigit(static_cast<unsigned char>(host[pos]))) {
            value = value * 10 + (host[pos] - '0');
            // Checked after each digit, so a long run of digits cannot overflow value.
            if (value > 255) return false;
            ++pos;
        }
        if (pos == start || pos - start > 3) return false;
        out[part] = value;
    }
    return pos == host.size();
}

std::string ToLower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Scheme and host as curl itself reads them, so the check sees the host curl
// connects to.
bool SplitUrl(const std::string& url, std::string& scheme, std::string& host) {
    CURLU* u = curl_url();
    if (!u) return false;
    // With flags of 0 a URL without a scheme is an error; none is guessed.
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* part = nullptr;
    if (ok && curl_url_get(u, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
        scheme = ToLower(part);
        curl_free(part);
    } else {
        ok = false;
    }
    part = nullptr;
    if (ok && curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = part;
        curl_free(part);
    } else {
        ok = false;
    }
    curl_url_cleanup(u);
    return ok;
}

// Queues a failed response for Pump; its status stays 0 because nothing was sent.
void Refuse(HttpState& s, HttpCallback callback, const std::string& reason) {
    HttpResponse r;
    r.error = reason;
    s.refused.push_back({std::move(callback), std::move(r)});
}

void Start(const std::string& url, const HttpFormFields* fields, HttpCallback callback, std::size_t maxBody) {
    HttpState& s = State();
    // An empty std::function would throw when Pump calls it.
    if (!callback) callback = [](const HttpResponse&) {};

    const std::string reason = Http::CheckUrl(url);
    if (!reason.empty()) {
        Refuse(s, std::move(callback), reason);
        return;
    }
    // Made by the first request that passes the check, then shared by later ones until a reset.
    if (!s.multi) s.multi = curl_multi_init();
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    if (!s.multi || !t->easy) {
        Refuse(s, std::move(callback), "HTTP client unavailable");
        return;
    }
    t->callback = std::move(callback);
    t->maxBody = maxBody > 0 ? maxBody : s.maxBody;

    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect target would not have gone through CheckUrl. A 302 therefore ends the transfer,
    // and Finish reports it as HTTP error 302.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ToMillis(s.connectTimeout));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ToMillis(s.totalTimeout));
    // Ends the transfer early when the server announces a larger size; WriteBody covers
    // unannounced sizes.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBody));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer.data());
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Kestrivon");

    std::string scheme, host;
    if (SplitUrl(url, scheme, host) && Http::IsLoopbackHost(host)) {
        // A system proxy must not see loopback traffic.
        curl_easy_setopt(e, CURLOPT_PROXY, "");
    }

    if (fields) {
        t->postData = Http::EncodeForm(*fields);
        t->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postData.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postData.size()));
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }

    // Only handles that were added go into active, so DropTransfers can remove each of them again.
    // On failure the callback is moved out before t is destroyed.
    if (curl_multi_add_handle(s.multi, e) != CURLM_OK) {
        Refuse(s, std::move(t->callback), "HTTP client unavailable");
        return;
    }
    s.active.push_back(std::move(t));
}

HttpResponse Finish(Transfer& t, CURLcode result) {
    HttpResponse r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // Tested before the result code: an abort by WriteBody arrives as a write error, whose text
    // would hide the real cause. The partial body is not passed on.
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        r.error = "response too large";
        return r;
    }
    if (result != CURLE_OK) {
        // The first char is still 0 when libcurl wrote no detailed text; the generic one is used
        // then.
        r.error = t.errorBuffer[0] ? std::string(t.errorBuffer.data()) : curl_easy_strerror(result);
        r.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        r.body = std::move(t.body);
        return r;
    }
    r.body = std::move(t.body);
    if (r.status < 200 || r.status > 299) {
        r.error = "HTTP error " + std::to_string(r.status);
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace

void Http::PostForm(const std::string& url, const HttpFormFields& fields, HttpCallback callback,
                    std::size_t maxBodyBytes) {
    Start(url, &fields, std::move(callback), maxBodyBytes);
}

void Http::Get(const std::string& url, HttpCallback callback, std::size_t maxBodyBytes) {
    Start(url, nullptr, std::move(callback), maxBodyBytes);
}

std::string Http::Excerpt(const std::string& body, std::size_t most) {
    std::size_t cut = body.size();
    if (cut > most) {
        // body[cut] is the first byte left out; while it continues a character, the cut moves
        // back. With most = 4 and the bytes a b c C3 A9, it goes from 4 to 3 and gives "abc...".
        cut = most;
        while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;
    }
    std::string out = body.substr(0, cut);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    if (cut < body.size()) out += "...";
    return out;
}

std::size_t Http::PendingCount() {
    if (!g_state) return 0;
    // Inside a callback its own request no longer counts, because Pump lowers undelivered before
    // the call.
    return g_state->active.size() + g_state->refused.size() + g_state->undelivered;
}

void Http::CancelAll() {
    if (g_state) DropTransfers(*g_state);
}

// Stored as given; ToMillis converts the value when a request starts.
void Http::SetConnectTimeout(double seconds) { State().connectTimeout = seconds; }
void Http::SetTotalTimeout(double seconds) { State().totalTimeout = seconds; }
void Http::SetMaxBodyBytes(std::size_t bytes) { State().maxBody = bytes; }

bool Http::IsLoopbackHost(const std::string& host) {
    const std::string h = ToLower(host);
    // libcurl returns an IPv6 host in brackets, while a direct caller may pass it bare.
    if (h == "localhost" || h == "[::1]" || h == "::1") return true;
    std::array<int, 4> quad{};
    // Goes by spelling, with no name lookup: 127.example.com is not a dotted quad, so it is not
    // loopback.
    return ParseDottedQuad(h, quad) && quad[0] == 127;
}

std::string Http::CheckUrl(const std::string& url) {
    std::string scheme, host;
    if (!SplitUrl(url, scheme, host)) return "invalid URL";
    if (scheme == "https") return {};
    if (scheme == "http") {
        if (IsLoopbackHost(host)) return {};
        return "plain http is refused for a non-loopback host";
    }
    return "unsupported URL scheme";
}

// The pair "a b", "1&2" gives a%20b=1%262: an escaped separator inside a value cannot be taken for
// a real one.
std::string Http::EncodeForm(const HttpFormFields& fields) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    auto encode = [&](const std::string& s) {
        // Unsigned, so that bytes above 127 still give a valid index into hex: 0xC3 becomes %C3.
        for (unsigned char c : s) {
            if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
                out.push_back(static_cast<char>(c));
            } else {
                out.push_back('%');
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 15]);
            }
        }
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out.push_back('&');
        encode(fields[i].first);
        out.push_back('=');
        encode(fields[i].second);
    }
    return out;
}

void Http::Pump() {
    if (!g_state) return;
    HttpState& s = *g_state;
    // Taking the list first leaves it free for requests refused during the callbacks below.
    std::vector<Completion> done = std::move(s.refused);
    s.refused.clear();

    if (s.multi && !s.active.empty()) {
        int running = 0;
        curl_multi_perform(s.multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(s.active.begin(), s.active.end(),
                                   [&](const auto& t) { return t->easy == msg->easy_handle; });
            if (it == s.active.end()) continue;
            // Read now, since msg is no longer valid once its handle is removed.
            const CURLcode result = msg->data.result;
            curl_multi_remove_handle(s.multi, (*it)->easy);
            HttpResponse response = Finish(**it, result);
            done.push_back({std::move((*it)->callback), std::move(response)});
            s.active.erase(it);
        }
    }

    // Callbacks may start new requests (they run on a later pump) or cancel
    // everything (then the rest of this batch is dropped too).
    const unsigned generation = g_generation;
    s.undelivered = done.size();
    for (auto& c : done) {
        // Tested before g_state is used, as a reset in the previous callback leaves it null. The
        // batch is local, so a running callback outlives that reset.
        if (g_generation != generation) return;
        --g_state->undelivered;
        c.callback(c.response);
    }
}
