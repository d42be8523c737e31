/*
 * Drives the HTTP client against a loopback server and checks what reaches the callback, how often
 * and when. A request is started with Get or PostForm, its result waits until frame services are
 * pumped, and Record copies it into an Outcome for the test to inspect. After the first call
 * several tests pump a few more frames, so that a second delivery would show up in the count.
 * Timeout, body cap and pending requests are static client state, and the tests count on defaults
 * and an empty queue when they begin.
 */
#include "platform/http/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/EngineHooks.h"
#include "server/FramePump.h"
#include "server/LoopbackServer.h"

namespace {

// Records every call of one request's callback and where it ran.
struct Outcome {
    // A count and not a flag, so that a callback delivered twice is caught.
    int calls = 0;
    HttpResponse response;
    bool ranInsidePump = false;
    std::thread::id thread;
};

// Set by MarkedPump alone. PumpUntilCalled leaves it false, so ranInsidePump says something only
// in tests that pump through MarkedPump.
bool g_insidePump = false;

// The callback keeps a reference to the Outcome, which therefore has to outlive the request or its
// cancellation.
HttpCallback Record(Outcome& out) {
    return [&out](const HttpResponse& r) {
        ++out.calls;
        out.response = r;
        out.ranInsidePump = g_insidePump;
        out.thread = std::this_thread::get_id();
    };
}

// Pumps like a frame loop, marking when a pump is running.
bool PumpUntilCalled(const Outcome& out, double limit = 10.0) {
    return PumpFramesUntil([&] { return out.calls > 0; }, limit);
}

void MarkedPump(int frames) {
    for (int i = 0; i < frames; ++i) {
        g_insidePump = true;
        EngineHooks::RunFrameServices();
        g_insidePump = false;
        // Gives a transfer time to move on between frames, which a tight loop would not.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace

TEST(Http, PostFormSendsFieldsInOrderUrlEncoded) {
    LoopbackServer server;
    server.Route("/form", LoopbackRoute::Reply(200, "thanks"));
    Outcome out;
    // The values hold characters that would break a form body if sent raw. In "x&y=z" the
    // separators must be escaped or the server would see an extra field; a space becomes %20 and a
    // real plus %2B, and the two bytes of "é" are escaped one by one. Putting "b" before "a" shows
    // that the fields are not sorted.
    Http::PostForm(server.Url("/form"), {{"b", "2 3"}, {"a", "x&y=z"}, {"token", "\xC3\xA9+/"}}, Record(out));
    ASSERT_TRUE(PumpUntilCalled(out));

    EXPECT_TRUE(out.response.ok);
    EXPECT_EQ(out.response.status, 200);
    EXPECT_EQ(out.response.body, "thanks");
    EXPECT_EQ(out.response.error, "");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].body, "b=2%203&a=x%26y%3Dz&token=%C3%A9%2B%2F");
}

TEST(Http, GetReturnsBody) {
    LoopbackServer server;
    server.Route("/time", LoopbackRoute::Reply(200, "{\"state\":1}"));
    Outcome out;
    Http::Get(server.Url("/time"), Record(out));
    ASSERT_TRUE(PumpUntilCalled(out));
    EXPECT_TRUE(out.response.ok);
    EXPECT_EQ(out.response.body, "{\"state\":1}");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].body, "");
}

TEST(Http, CallbackRunsOnceOnMainThreadOnlyInsideAPump) {
    LoopbackServer server;
    server.Route("/x", LoopbackRoute::Reply(200, "1"));
    Outcome out;
    Http::Get(server.Url("/x"), Record(out));
    // The request counts as pending as soon as Get returns.
    EXPECT_EQ(Http::PendingCount(), 1u);

    // The transfer may well be over on the wire, but nothing is delivered without a pump.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(out.calls, 0);

    // Pumps one frame at a time, up to 2000, and stops at the first call; the 20 frames after it
    // would reveal a repeat.
    for (int i = 0; i < 2000 && out.calls == 0; ++i) MarkedPump(1);
    MarkedPump(20);
    EXPECT_EQ(out.calls, 1);
    EXPECT_TRUE(out.ranInsidePump);
    EXPECT_EQ(out.thread, std::this_thread::get_id());
    EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST(Http, FailuresKeepStatusAndBody) {
    LoopbackServer server;
    server.Route("/boom", LoopbackRoute::Reply(500, "{\"state\":1,\"msg\":\"x\"}"));
    server.Route("/missing", LoopbackRoute::Reply(404, "gone"));
    // A client that followed this would report 200 and "followed" in place of 302 and an empty
    // body.
    server.Route("/moved", LoopbackRoute::Reply(302).Header("Location", "/target"));
    server.Route("/target", LoopbackRoute::Reply(200, "followed"));

    struct Case {
        const char* path;
        long status;
        const char* body;
    };
    // Any of these replies counts as failed, yet the caller still gets the status and the body,
    // since a server may explain the failure there.
    const Case cases[] = {
        {"/boom", 500, "{\"state\":1,\"msg\":\"x\"}"},
        {"/missing", 404, "gone"},
        {"/moved", 302, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Outcome out;
        Http::Get(server.Url(c.path), Record(out));
        ASSERT_TRUE(PumpUntilCalled(out));
        EXPECT_FALSE(out.response.ok);
        EXPECT_EQ(out.response.status, c.status);
        EXPECT_EQ(out.response.body, c.body);
        EXPECT_FALSE(out.response.error.empty());
    }
    EXPECT_EQ(server.RequestCount("/target"), 0u) << "redirects must not be followed";
}

TEST(Http, UnreachablePortFails) {
    Outcome out;
    Http::PostForm("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x", {{"a", "1"}},
                   Record(out));
    ASSERT_TRUE(PumpUntilCalled(out));
    PumpFrames(5);
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.response.ok);
    // Status 0 means that no HTTP reply arrived, unlike a 404 or 500 that the server really sent.
    EXPECT_EQ(out.response.status, 0);
    EXPECT_FALSE(out.response.error.empty());
}

TEST(Http, HangingServerTimesOutOnce) {
    LoopbackServer server;
    server.Route("/hang", LoopbackRoute::Reply().Hang());
    Http::SetTotalTimeout(0.3);
    Outcome out;
    const auto start = std::chrono::steady_clock::now();
    Http::Get(server.Url("/hang"), Record(out));
    // The limit here is far above the 0.3 timeout, so the client's own timeout has to end the
    // request, not this wait.
    ASSERT_TRUE(PumpUntilCalled(out, 10.0));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PumpFrames(5);
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.response.ok);
    EXPECT_EQ(out.response.status, 0);
    EXPECT_FALSE(out.response.error.empty());
    // Loose on purpose, so a slow machine passes while a client that ignores the timeout does not.
    EXPECT_LT(took, 5.0);
    EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST(Http, BodyCapFailsWithResponseTooLarge) {
    LoopbackServer server;
    server.Route("/at-cap", LoopbackRoute::Reply().Big(1000));
    server.Route("/over-cap", LoopbackRoute::Reply().Big(1001));
    server.Route("/at-cap-streamed", LoopbackRoute::Reply().Big(1000, false));
    server.Route("/over-cap-streamed", LoopbackRoute::Reply().Big(1001, false));
    // The cap is inclusive: 1000 bytes pass and 1001 fail, in both forms of reply.
    Http::SetMaxBodyBytes(1000);

    struct Case {
        const char* path;
        bool ok;
    };
    const Case cases[] = {
        {"/at-cap", true}, {"/over-cap", false}, {"/at-cap-streamed", true}, {"/over-cap-streamed", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Outcome out;
        Http::Get(server.Url(c.path), Record(out));
        ASSERT_TRUE(PumpUntilCalled(out));
        EXPECT_EQ(out.response.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(out.response.body.size(), 1000u);
        } else {
            EXPECT_EQ(out.response.error, "response too large");
            // An oversized reply hands over no partial body that could be mistaken for a whole
            // one.
            EXPECT_EQ(out.response.body, "");
        }
    }
}

TEST(Http, DefaultBodyCapIsFourMebibytes) {
    LoopbackServer server;
    // One byte above the default, with no call to SetMaxBodyBytes in this test.
    server.Route("/big", LoopbackRoute::Reply().Big(Http::kDefaultMaxBodyBytes + 1, false));
    Outcome out;
    Http::Get(server.Url("/big"), Record(out));
    ASSERT_TRUE(PumpUntilCalled(out));
    EXPECT_FALSE(out.response.ok);
    EXPECT_EQ(out.response.error, "response too large");
}

TEST(Http, RefusedAddressesFailInTheNextPumpWithoutTraffic) {
    const char* refused[] = {
        "http://example.com/x",
        "http://127.0.0.1.evil.example/",
        "http://localhost.evil.example/",
        "http://127.0.0.1@evil.example/",
        "http://10.0.0.1/",
        "ftp://127.0.0.1/",
        "file:///etc/passwd",
        "not a url",
        "",
    };
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        Outcome out;
        Http::PostForm(url, {{"password", "secret"}}, Record(out));
        EXPECT_EQ(out.calls, 0) << "never called from inside PostForm";
        // A refusal waits in the same queue as a real transfer, so callers see one behaviour: the
        // callback comes later, from a pump.
        EXPECT_EQ(Http::PendingCount(), 1u);
        MarkedPump(3);
        EXPECT_EQ(out.calls, 1);
        EXPECT_TRUE(out.ranInsidePump);
        EXPECT_FALSE(out.response.ok);
        EXPECT_EQ(out.response.status, 0);
        EXPECT_FALSE(out.response.error.empty());
        // CheckUrl returns the reason for refusing, and an empty string when the address is
        // allowed.
        EXPECT_FALSE(Http::CheckUrl(url).empty());
    }
}

TEST(Http, AllowedAddresses) {
    // With https the host does not matter. Plain http passes for the whole 127.x.x.x block, for
    // localhost in either letter case and for the IPv6 loopback, with or without a port.
    const char* allowed[] = {
        "https://example.com/vexa/login",
        "https://10.0.0.1/",
        "http://127.0.0.1:8080/x",
        "http://127.5.6.7/",
        "http://localhost:1/",
        "http://LOCALHOST/",
        "http://[::1]:80/",
    };
    for (const char* url : allowed) EXPECT_EQ(Http::CheckUrl(url), "") << url;
}

TEST(Http, ResetCancelsWithoutCallbacksAndTheClientWorksAfterwards) {
    LoopbackServer server;
    server.Route("/hang", LoopbackRoute::Reply().Hang());
    server.Route("/ok", LoopbackRoute::Reply(200, "fine"));
    Outcome hung, refused;
    Http::Get(server.Url("/hang"), Record(hung));
    // Waits until the server has seen the request, so the reset hits a transfer that is really
    // under way.
    PumpFramesUntil([&] { return server.RequestCount("/hang") == 1; });
    // Refused at once but not yet delivered, which gives the reset a second kind of pending
    // request to drop.
    Http::Get("http://example.com/", Record(refused));
    EXPECT_EQ(Http::PendingCount(), 2u);

    EngineHooks::ResetAll();
    EXPECT_EQ(Http::PendingCount(), 0u);
    PumpFrames(10);
    EXPECT_EQ(hung.calls, 0);
    EXPECT_EQ(refused.calls, 0);

    Outcome after;
    Http::Get(server.Url("/ok"), Record(after));
    ASSERT_TRUE(PumpUntilCalled(after));
    EXPECT_TRUE(after.response.ok);
    EXPECT_EQ(after.response.body, "fine");
}

TEST(Http, RequestsCompleteIndependentlyAndMayChain) {
    LoopbackServer server;
    server.Route("/slow", LoopbackRoute::Reply(200, "slow").Delay(0.3));
    server.Route("/fast", LoopbackRoute::Reply(200, "fast"));
    server.Route("/next", LoopbackRoute::Reply(200, "next"));
    std::vector<std::string> order;
    Outcome chained;
    // Started first but delayed by the server, so finding "fast" ahead of it shows that requests
    // do not queue behind each other.
    Http::Get(server.Url("/slow"), [&](const HttpResponse& r) { order.push_back(r.body); });
    Http::Get(server.Url("/fast"), [&](const HttpResponse& r) {
        order.push_back(r.body);
        // Starts a request while another's callback is running, so the client must cope with its
        // pending requests changing during delivery.
        Http::Get(server.Url("/next"), Record(chained));
    });
    ASSERT_TRUE(PumpFramesUntil([&] { return order.size() == 2 && chained.calls == 1; }));
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
    EXPECT_EQ(chained.response.body, "next");
    PumpFrames(5);
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(chained.calls, 1);
}

TEST(HttpExcerpt, KeepsShortBodiesAndCutsLongOnesOnACharacterBoundary) {
    EXPECT_EQ(Http::Excerpt("{\"state\":1}"), "{\"state\":1}");
    EXPECT_EQ(Http::Excerpt("a\nb\tc"), "a b c");
    const std::string long3mb(3 * 1024 * 1024, 'x');
    // 300 bytes is the default limit, and the dots come on top of it.
    EXPECT_EQ(Http::Excerpt(long3mb), std::string(300, 'x') + "...");
    // "é" is two bytes; a cut never splits it.
    std::string accents;
    for (int i = 0; i < 200; ++i) accents += "\xC3\xA9";
    // Seven bytes would end in the middle of the fourth "é", so the cut moves back to six bytes,
    // three whole characters.
    const std::string cut = Http::Excerpt(accents, 7);
    EXPECT_EQ(cut, "\xC3\xA9\xC3\xA9\xC3\xA9...");
}
