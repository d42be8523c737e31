/*
 * Tests the client calls that need no login, server time and ping, and the way VexaManager keeps
 * its token. A request returns at once and its callback runs later, from pumped frames, so each
 * test sends, waits for the call and then checks what was recorded. Most server-time failures are
 * reduced to one fixed text; only a readable refusal passes on the server's own words. The token
 * tests use no server and compare the manager's cached value with the key-value store.
 */
#include "online/VexaManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "VexaTestFixture.h"
#include "online/messages/NetworkMsg_Account.h"
#include "platform/Engine.h"
#include "platform/http/Http.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Every call of one callback, with a copy of what it received.
struct TimeReplies {
    int calls = 0;
    bool isSuccess = false;
    std::string error;
    bool typed = false;  // the record was a NetworkMsg_GetServerTime
    std::string time;

    OnNetworkMsgCallback Callback() {
        // Writes into this object, so it has to live until the reply has come in.
        return [this](const NetworkMsg& msg) {
            ++calls;
            isSuccess = msg.isSuccess;
            error = msg.error;
            auto* reply = msg.As<NetworkMsg_GetServerTime>();
            typed = reply != nullptr;
            if (reply) time = reply->time;
        };
    }
};

void AwaitOnce(TimeReplies& replies) {
    // A failed ASSERT ends only this helper; the calling test goes on with its own checks.
    ASSERT_TRUE(PumpFramesUntil([&] { return replies.calls > 0; }));
    // A few more frames give a wrongly repeated callback the chance to show up in the count.
    PumpFrames(5);
    EXPECT_EQ(replies.calls, 1);
}

}  // namespace

using VexaServerTime = VexaTest;

TEST_F(VexaServerTime, SuccessGivesTheServerClockText) {
    Answer("vexa/get_server_time", R"({"state":1,"msg":"2017-06-28 23:59:59"})");
    // A token is set on purpose: its absence from the request below then proves that this call
    // does not send it.
    VexaManager::Instance().SetToken("secret-token");
    TimeReplies replies;
    VexaManager::Instance().GetServerTime(replies.Callback());
    // The callback must not run inside the call itself, so a caller can finish its own setup
    // first.
    EXPECT_EQ(replies.calls, 0);
    AwaitOnce(replies);

    EXPECT_TRUE(replies.isSuccess);
    EXPECT_TRUE(replies.typed);
    EXPECT_EQ(replies.time, "2017-06-28 23:59:59");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/vexa/get_server_time");
    EXPECT_EQ(requests[0].query, "");
    EXPECT_EQ(requests[0].body, "") << "sent without form and without token";
    EXPECT_FALSE(LoggedAnywhere("2017-06-28")) << "get replies are not logged";
}

TEST_F(VexaServerTime, FailuresCallBackOnceWithTheirText) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        const char* error;
    };
    // A readable envelope with a state other than 1 fails with its own msg, which is "" when
    // missing. An unreadable envelope gives the fixed contact text, and so does a 500 reply, even
    // though its body would count as a success with status 200.
    const Case cases[] = {
        {"server refuses", 200, R"({"state":0,"msg":"Server is busy"})", "Server is busy"},
        {"unknown state", 200, R"({"state":2,"msg":"Maintenance"})", "Maintenance"},
        {"failure without msg", 200, R"({"state":0})", ""},
        {"not json", 200, "<html>oops</html>", "Failed to contact with server"},
        {"empty body", 200, "", "Failed to contact with server"},
        {"no state", 200, R"({"msg":"2017-06-28 23:59:59"})", "Failed to contact with server"},
        {"state as text", 200, R"({"state":"1","msg":"x"})", "Failed to contact with server"},
        {"msg as number", 200, R"({"state":1,"msg":5})", "Failed to contact with server"},
        {"array", 200, "[1,2]", "Failed to contact with server"},
        {"http error with envelope", 500, R"({"state":1,"msg":"2017-06-28 23:59:59"})",
         "Failed to contact with server"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer("vexa/get_server_time", c.body, c.status);
        TimeReplies replies;
        VexaManager::Instance().GetServerTime(replies.Callback());
        AwaitOnce(replies);
        EXPECT_FALSE(replies.isSuccess);
        EXPECT_EQ(replies.error, c.error);
    }
    EXPECT_TRUE(Logged(LogLevel::Warning, "not a JSON envelope"));
    EXPECT_TRUE(Logged(LogLevel::Error, "vexa/get_server_time"));
}

TEST_F(VexaServerTime, TimeoutAndUnreachableServerFailOnce) {
    server.Route("/vexa/get_server_time", LoopbackRoute::Reply().Hang());
    // Shortens the wait for the route that never answers, so the test ends after 0.3 seconds and
    // not after the normal limit.
    Http::SetTotalTimeout(0.3);
    TimeReplies hung;
    VexaManager::Instance().GetServerTime(hung.Callback());
    AwaitOnce(hung);
    EXPECT_FALSE(hung.isSuccess);
    EXPECT_EQ(hung.error, "Failed to contact with server");

    EngineHooks::ResetAll();  // the client reads the address again
    // Data folder and echo are set again after the reset, before the next request needs the
    // configuration.
    Resources::SetRoot(GAME_DATA_DIR);
    Log::SetEcho(false);
    // Nothing listens on this port, so the connection fails at once, a different path from the
    // timeout above.
    setenv("KESTRIVON_SERVER_URL", ("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort())).c_str(), 1);
    TimeReplies closed;
    VexaManager::Instance().GetServerTime(closed.Callback());
    AwaitOnce(closed);
    EXPECT_FALSE(closed.isSuccess);
    EXPECT_EQ(closed.error, "Failed to contact with server");
}

TEST_F(VexaServerTime, PlainHttpToARemoteHostIsRefused) {
    // Set before the test's first request, because the address is read then and kept.
    setenv("KESTRIVON_SERVER_URL", "http://example.com", 1);
    TimeReplies replies;
    VexaManager::Instance().GetServerTime(replies.Callback());
    AwaitOnce(replies);
    EXPECT_FALSE(replies.isSuccess);
    EXPECT_EQ(replies.error, "Failed to contact with server");
    // The player-facing text stays general; the refused address is named only in the log.
    EXPECT_TRUE(Logged(LogLevel::Error, "http://example.com"));
}

TEST_F(VexaServerTime, ConcurrentCallsAnswerIndependently) {
    server.Route("/vexa/get_server_time",
                 LoopbackRoute::Reply(200, R"({"state":1,"msg":"2020-01-01 00:00:00"})").Delay(0.2));
    TimeReplies first, second;
    VexaManager::Instance().GetServerTime(first.Callback());
    VexaManager::Instance().GetServerTime(second.Callback());
    ASSERT_TRUE(PumpFramesUntil([&] { return first.calls > 0 && second.calls > 0; }));
    PumpFrames(5);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(first.time, "2020-01-01 00:00:00");
    EXPECT_EQ(second.time, "2020-01-01 00:00:00");
}

using VexaPing = VexaTest;

TEST_F(VexaPing, OnlyTheNumberOneIsUp) {
    struct Case {
        int status;
        const char* body;
        bool up;
    };
    // The ping reply is a bare number and no envelope, so the JSON body in the last case counts as
    // down although its msg is "1". Blanks around the 1 do no harm, but a status of 500 does.
    const Case cases[] = {
        {200, "1", true},    {200, " 1\n", true}, {200, "0", false}, {200, "2", false},
        {200, "yes", false}, {200, "", false},    {500, "1", false}, {200, R"({"state":1,"msg":"1"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        server.Route("/vexa/ping", LoopbackRoute::Reply(c.status, c.body));
        int calls = 0;
        // Starts as the opposite of the expected result, so the check passes only if the callback
        // really set it.
        bool up = !c.up;
        VexaManager::Instance().SendPing([&](bool result) {
            ++calls;
            up = result;
        });
        // The callback holds references to locals of this round, so the round must not end before
        // it has run.
        ASSERT_TRUE(PumpFramesUntil([&] { return calls > 0; }));
        EXPECT_EQ(up, c.up);
    }
}

TEST_F(VexaPing, NoConnectionIsDown) {
    setenv("KESTRIVON_SERVER_URL", ("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort())).c_str(), 1);
    int calls = 0;
    // Starts true, so false can only come from the callback.
    bool up = true;
    VexaManager::Instance().SendPing([&](bool result) {
        ++calls;
        up = result;
    });
    ASSERT_TRUE(PumpFramesUntil([&] { return calls > 0; }));
    EXPECT_FALSE(up);
}

TEST(VexaToken, ReadFromTheStoreOnceAndWrittenOnlyWhenChanged) {
    // Written before Token is first called: the store is read once and the cached value is used
    // from then on.
    KeyValueStore::SetString(VexaManager::KEY_TOKEN, "stored");
    VexaManager& vexa = VexaManager::Instance();
    EXPECT_EQ(vexa.Token(), "stored");
    EXPECT_TRUE(vexa.IsTokenLoaded());

    // Behind the cache's back: a set to the current value must not write.
    KeyValueStore::SetString(VexaManager::KEY_TOKEN, "changed behind");
    // Equal to the cached "stored", so nothing is written and the text put into the store directly
    // stays there.
    vexa.SetToken("stored");
    EXPECT_EQ(KeyValueStore::GetString(VexaManager::KEY_TOKEN), "changed behind");

    vexa.SetToken("abc");
    EXPECT_EQ(vexa.Token(), "abc");
    EXPECT_EQ(KeyValueStore::GetString(VexaManager::KEY_TOKEN), "abc");
}

TEST(VexaToken, ClearAllLogsOut) {
    VexaManager& vexa = VexaManager::Instance();
    vexa.SetToken("abc");
    vexa.SetUserName("hero");
    vexa.ClearAll();
    EXPECT_FALSE(vexa.IsTokenLoaded());
    EXPECT_EQ(vexa.UserName(), "");
    // The keys are removed, not set to an empty text, and the cached token is gone as well.
    EXPECT_FALSE(KeyValueStore::HasKey(VexaManager::KEY_TOKEN));
    EXPECT_FALSE(KeyValueStore::HasKey(VexaManager::KEY_USERNAME));
}

TEST(VexaToken, NotLoggedInReplyIsPreparedOnce) {
    const NetworkMsg& refused = VexaManager::Instance().TokenNotLoaded();
    EXPECT_FALSE(refused.isSuccess);
    EXPECT_EQ(refused.error, "Error! Please login again!");
    // The same object comes back each time, so a caller may compare or keep its address.
    EXPECT_EQ(&refused, &VexaManager::Instance().TokenNotLoaded());
}

namespace {

// A screen part that asks for the server time and shows it, if it still exists.
class TimeLabel : public Component {
public:
    std::string shown;
};

}  // namespace

TEST_F(VexaServerTime, ReplyForADestroyedScreenIsDeliveredOnceAndIgnored) {
    server.Route("/vexa/get_server_time",
                 LoopbackRoute::Reply(200, R"({"state":1,"msg":"2020-01-01 00:00:00"})").Delay(0.1));
    GameObject* screen = GameObject::Create("Screen");
    // A Ref turns false once its component is destroyed; a plain pointer in the callback would
    // then point to freed memory.
    Ref<TimeLabel> label = screen->AddComponent<TimeLabel>();
    int calls = 0;
    VexaManager::Instance().GetServerTime([label, &calls](const NetworkMsg& msg) {
        ++calls;
        if (!label) return;  // the screen went away with a restart
        label->shown = msg.As<NetworkMsg_GetServerTime>()->time;
    });
    Destroy(screen);
    // The destruction has taken effect once this frame is over, as the check below shows.
    Engine::Step(0.25f);
    EXPECT_FALSE(label);

    // Frames of the engine pump the client.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The limit is real time, since the reply comes over a real socket. The short sleep gives it
    // time to arrive instead of spending thousands of frames on nothing.
    while (calls == 0 && std::chrono::steady_clock::now() < deadline) {
        Engine::Step(0.25f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The reply must not be delivered a second time by later frames.
    for (int i = 0; i < 5; ++i) Engine::Step(0.25f);
    EXPECT_EQ(calls, 1);
}

// Replies of megabytes: a hostile nesting is a failed reply at once, and nothing of
// either reaches the log beyond a short line.
TEST_F(VexaServerTime, HugeRepliesAreReadOrRefusedWithoutHugeLogLines) {
    // Two million arrays inside one another, four million characters in all: a parser that calls
    // itself for each level without a limit would run out of stack.
    const std::string nested = std::string(2000000, '[') + std::string(2000000, ']');
    // The second body is a valid envelope with a msg of 3 * 1024 * 1024 = 3145728 characters and
    // must succeed, so size alone is no ground for refusal. The third begins like a refusal by the
    // server but is never closed.
    const std::string bodies[] = {nested, "{\"state\":1,\"msg\":\"" + std::string(3 * 1024 * 1024, 'x') + "\"}",
                                  "{\"state\":0,\"msg\":" + std::string(1000000, '[')};
    const bool succeeds[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Only lines logged during this round are measured below.
        lines.clear();
        Answer("vexa/get_server_time", bodies[i]);
        TimeReplies replies;
        VexaManager::Instance().GetServerTime(replies.Callback());
        AwaitOnce(replies);
        EXPECT_EQ(replies.isSuccess, succeeds[i]);
        if (!succeeds[i]) {
            // The third body does start with state 0, but as a whole it cannot be read, so the
            // contact text is reported and no server message.
            EXPECT_EQ(replies.error, VexaManager::FAILED_TO_CONTACT);
        }
        // The failure output is cut to 200 characters too, so a broken limit does not flood the
        // test report.
        for (const auto& line : lines) EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 200);
    }
}
