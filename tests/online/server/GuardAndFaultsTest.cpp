// The token guard, server-side token refusals, injected faults and the ping,
// against the local server.
#include <chrono>
#include <set>

#include "online/messages/NetworkMsg_Account.h"
#include "online/messages/NetworkMsg_Arena.h"
#include "online/messages/NetworkMsg_Cloud.h"
#include "online/messages/NetworkMsg_Social.h"
#include "online/messages/NetworkMsg_Stats.h"
#include "platform/Engine.h"
#include "platform/http/Http.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/Time.h"
#include "server/LocalServerTest.h"

namespace {

using Fields = std::vector<std::string>;
using Start = std::function<void(OnNetworkMsgCallback)>;

// Ties an operation's route to a closure that starts it. The path is also the key for the route
// table, the injected faults and the request log, so it has to match the route's spelling exactly.
struct Guarded {
    const char* path;
    // Has to pass the callback on to the operation, since Run takes its result from that callback.
    Start start;
};

// Every token-guarded operation.
std::vector<Guarded> GuardedOperations() {
    // v refers to the manager itself, not to a local copy, so the closures capturing it still
    // reach that object after this function returns. A local value captured the same way would be
    // gone by then.
    auto& v = VexaManager::Instance();
    // The arguments are arbitrary, because the tests using this list expect a refusal over the
    // token whatever else is sent. A new route that requires a token needs an entry here, or the
    // comparison with the route table fails.
    return {
        {"ksv/create_id", [&](OnNetworkMsgCallback cb) { v.CreateID(std::move(cb)); }},
        {"ksv/get_mmr_info", [&](OnNetworkMsgCallback cb) { v.GetMMRInfo(std::move(cb)); }},
        {"ksv/get_top_10", [&](OnNetworkMsgCallback cb) { v.GetTop10(std::move(cb)); }},
        {"ksv/get_mmr_opponents", [&](OnNetworkMsgCallback cb) { v.GetMMROpponents(std::move(cb)); }},
        {"ksv/upload_data", [&](OnNetworkMsgCallback cb) { v.UploadData("save", std::move(cb)); }},
        {"ksv/download_data", [&](OnNetworkMsgCallback cb) { v.DownloadData(std::move(cb)); }},
        {"ksv/get_latest_upload_info", [&](OnNetworkMsgCallback cb) { v.GetLatestUploadInfo(std::move(cb)); }},
        {"ksv/combat", [&](OnNetworkMsgCallback cb) { v.Combat("2", std::move(cb)); }},
        {"ksv/update_mmr_info", [&](OnNetworkMsgCallback cb) { v.UpdateMMRInfo(3, "x", "", 1, std::move(cb)); }},
        {"ksv/update_match_info", [&](OnNetworkMsgCallback cb) { v.UpdateMatchInfo("2", 5, 1, std::move(cb)); }},
        {"ksv/get_hero_info", [&](OnNetworkMsgCallback cb) { v.GetHeroInfo("2", std::move(cb)); }},
        {"ksv/submit_stats_rank",
         [&](OnNetworkMsgCallback cb) { v.SubmitStatsRank(1, 2, 3, 4, 5, 6, 7, true, std::move(cb)); }},
        {"ksv/get_stats_rank", [&](OnNetworkMsgCallback cb) { v.GetStatsRank(std::move(cb)); }},
        {"ksv/get_rewards", [&](OnNetworkMsgCallback cb) { v.GetRewards(std::move(cb)); }},
    };
}

}  // namespace

using TokenGuard = LocalServerTest;
using InjectedFaults = LocalServerTest;
using Ping = LocalServerTest;

// Covers the client's own guard: with no token loaded, a call is answered locally and never
// becomes a request.
TEST_F(TokenGuard, WithoutATokenGuardedCallsAnswerAtOnceWithTheSharedReplyAndSendNothing) {
    // The list above is every route of the table that requires the token.
    std::set<std::string> required, listed;
    // Collecting both sides into sets leaves order out of the comparison. A route missing from the
    // list and a listed route that doesn't require a token both make it fail.
    for (const ServerRoutes::Row* row : ServerRoutes::kAll)
        if (row->token == ServerRoutes::Token::Required) required.insert(row->path);
    for (const auto& op : GuardedOperations()) listed.insert(op.path);
    EXPECT_EQ(listed, required);

    // Kept as an address so that the loop can prove each callback receives this very object, not
    // an equal copy.
    const NetworkMsg* shared = &VexaManager::Instance().TokenNotLoaded();
    for (const auto& op : GuardedOperations()) {
        SCOPED_TRACE(op.path);
        // The second round shows that handing out the shared reply once leaves it fit to be handed
        // out again.
        for (int twice = 0; twice < 2; ++twice) {
            auto got = Run<NetworkMsg>(op.start);
            // beforeReturn means the callback ran inside the call itself. Code that starts a
            // guarded operation must be ready for its callback before the call returns.
            EXPECT_TRUE(got.beforeReturn);
            EXPECT_FALSE(got.isSuccess);
            EXPECT_EQ(got.error, "Error! Please login again!");
            EXPECT_EQ(got.address, shared);
        }
    }
    // Checked on both sides: no transfer is waiting in the client, and the server has logged no
    // request.
    EXPECT_EQ(Http::PendingCount(), 0u);
    EXPECT_TRUE(server->Table("request_log").empty()) << "nothing reached the server";
}

// These two operations are outside the client's guard. They reach the server with access_token
// present but empty, and the refusal comes from there, with a different text for each.
TEST_F(TokenGuard, AuthenticateAndSendChatGoOutWithAnEmptyToken) {
    auto auth = Run<NetworkMsg_Authenticate>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().Authenticate(std::move(cb)); });
    // False here tells the server's answer from a local one, which would have arrived before the
    // call returned.
    EXPECT_FALSE(auth.beforeReturn);
    EXPECT_EQ(auth.error, "Session expired, please login again");
    EXPECT_EQ(LastValue("vexa/authenticate", "access_token"), "");

    auto chat = Run<NetworkMsg_SendChat>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().SendChat("hi", std::move(cb)); });
    EXPECT_FALSE(chat.isSuccess);
    EXPECT_EQ(chat.error, "Error! Please login again!");
    EXPECT_EQ(LastFields("ksv/send_chat"), (Fields{"chat", "game_version", "access_token"}));
    EXPECT_EQ(LastValue("ksv/send_chat", "access_token"), "");
    EXPECT_FALSE(KeyValueStore::HasKey(VexaManager::KEY_TOKEN)) << "a failed authenticate stores nothing";
}

// The opposite of the test without a token: the client holds one and lets the calls through, and
// the server turns each of them down.
TEST_F(TokenGuard, TheServerRefusesAStaleTokenOnEveryGuardedCall) {
    const long long uid = LoginAs("alice");
    // Has to come after the login, so that the client still holds a token the server no longer
    // accepts.
    server->Hook("revoke_tokens", {{"uid", std::to_string(uid)}});
    for (const auto& op : GuardedOperations()) {
        SCOPED_TRACE(op.path);
        auto got = Run<NetworkMsg>(op.start);
        EXPECT_FALSE(got.beforeReturn);
        EXPECT_FALSE(got.isSuccess);
        // The same text as the client's own guard gives, so a caller can treat both refusals
        // alike. Only the timing differs.
        EXPECT_EQ(got.error, "Error! Please login again!");
        // Exactly one request for each route: a refused call isn't repeated.
        EXPECT_EQ(Requests(op.path).size(), 1u);
    }
    EXPECT_TRUE(VexaManager::Instance().IsTokenLoaded()) << "the client keeps the token";
}

// Plants a foreign value in the store and uses it as a marker: if it survives a call, that call
// didn't write the key.
TEST_F(TokenGuard, LoginWritesTheTokenKeyOnlyWhenItChanges) {
    LoginAs("alice");
    const std::string token = VexaManager::Instance().Token();
    // Behind the cache's back: an authenticate answering the same token writes nothing.
    KeyValueStore::SetString(VexaManager::KEY_TOKEN, "behind");
    ASSERT_TRUE(Run<NetworkMsg_Authenticate>([](OnNetworkMsgCallback cb) {
                    VexaManager::Instance().Authenticate(std::move(cb));
                }).isSuccess);
    // The manager compares a new token with the one it holds in memory, not with the store. A
    // comparison with the store would have found "behind" different and overwritten it.
    EXPECT_EQ(KeyValueStore::GetString(VexaManager::KEY_TOKEN), "behind");
    // A new login hands out a new token, which is written.
    ASSERT_TRUE(Run<NetworkMsg_Login>([](OnNetworkMsgCallback cb) {
                    VexaManager::Instance().Login("alice", "secret-pass", std::move(cb));
                }).isSuccess);
    // This has to hold for the next check to mean anything, since the same token again would not
    // have been written.
    EXPECT_NE(VexaManager::Instance().Token(), token);
    EXPECT_EQ(KeyValueStore::GetString(VexaManager::KEY_TOKEN), VexaManager::Instance().Token());
}

// Runs ten faults against three operations, thirty failures in all. Transfer errors and replies
// that are no envelope share one text, a state other than 1 passes on the server's own message,
// and a payload that doesn't fit its record gives the unreadable-payload text.
TEST_F(InjectedFaults, UnreadableRepliesFailOnceWithTheirText) {
    LoginAs("alice");
    struct Case {
        const char* kind;
        // Extra fields for the fault. The value of the last one also labels the case in a failure
        // report, so cases of the same kind can be told apart.
        HookFields extra;
        const char* error;
    };
    // Payloads of the wrong shape name the members of all three records.
    const std::vector<Case> cases = {
        {"http500", {{"msg", "{}"}}, "Failed to contact with server"},
        {"not_json", {}, "Failed to contact with server"},
        {"array", {}, "Failed to contact with server"},
        {"reset", {}, "Failed to contact with server"},
        {"huge", {}, "Failed to contact with server"},
        {"state", {{"state", "0"}, {"msg", "Server is busy"}}, "Server is busy"},
        {"state", {{"state", "2"}, {"msg", "Maintenance"}}, "Maintenance"},
        {"wrong_payload", {}, VexaManager::UNREADABLE_PAYLOAD},
        {"wrong_payload",
         {{"msg", R"({"list":[{"uid":"1","mmr":"high"}],"rewards":[{"title":1}]})"}},
         VexaManager::UNREADABLE_PAYLOAD},
        {"wrong_payload",
         {{"msg", R"({"list":[{"uid":"1","mmr":99999999999}],"rewards":7})"}},
         VexaManager::UNREADABLE_PAYLOAD},
    };
    // Two operations read "list" and one reads "rewards", so one payload text can break all three.
    // In "list", mmr is once a text and once 99999999999, a number beyond the 2147483647 of a
    // 32-bit int; both have to fail instead of being cut to fit.
    const std::vector<Guarded> ops = {
        {"ksv/get_top_10", [](OnNetworkMsgCallback cb) { VexaManager::Instance().GetTop10(std::move(cb)); }},
        {"ksv/get_mmr_opponents",
         [](OnNetworkMsgCallback cb) { VexaManager::Instance().GetMMROpponents(std::move(cb)); }},
        {"ksv/get_rewards", [](OnNetworkMsgCallback cb) { VexaManager::Instance().GetRewards(std::move(cb)); }},
    };
    for (const auto& op : ops) {
        for (const auto& c : cases) {
            // Reads for example "ksv/get_top_10 state Maintenance". The check for an empty list is
            // needed because back() must not be called on one.
            SCOPED_TRACE(std::string(op.path) + " " + c.kind + (c.extra.empty() ? "" : " " + c.extra.back().second));
            // Set anew for each case, because a fault serves a single request.
            server->Fault(op.path, c.kind, c.extra);
            // The base type is enough, as only isSuccess and error are read, and it lets one loop
            // serve three kinds of reply.
            auto got = Run<NetworkMsg>(op.start);
            EXPECT_FALSE(got.isSuccess);
            EXPECT_EQ(got.error, c.error);
        }
        // The fault was used up: the next call reads.
        EXPECT_TRUE(Run<NetworkMsg>(op.start).isSuccess);
    }
    EXPECT_TRUE(Logged(LogLevel::Warning, "not a JSON envelope"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "unreadable payload"));
    // The log names the exact member that didn't read, which the caller's general error text
    // leaves out.
    EXPECT_TRUE(Logged(LogLevel::Warning, "Server payload does not read: list[0].mmr"));
    EXPECT_TRUE(Logged(LogLevel::Error, "ksv/get_top_10"));
}

TEST_F(InjectedFaults, AnIntegerPayloadThatIsNotANumberFails) {
    // This payload is a bare number in text form, not a JSON record, so it takes another path than
    // the payloads above and needs its own check.
    server->Fault("ksv/get_game_version_numb", "wrong_payload", {{"msg", "forty-two"}});
    auto got = Run<NetworkMsg_GetGameVersionNumb>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().GetGameVersionNumb(std::move(cb)); });
    EXPECT_FALSE(got.isSuccess);
    EXPECT_EQ(got.error, VexaManager::UNREADABLE_PAYLOAD);
}

// State 1 normally means success, but an empty token is of no use, so the client has to report a
// failure and keep what it had.
TEST_F(InjectedFaults, AnEmptyLoginTokenIsAFailureAndNothingIsStored) {
    server->SeedAccount("alice", "secret-pass");
    // A known token beforehand makes a wrong overwrite visible; starting from an empty one, the
    // check would pass either way.
    VexaManager::Instance().SetToken("previous");
    server->Fault("vexa/login", "state", {{"state", "1"}, {"msg", ""}});
    auto got = Run<NetworkMsg_Login>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().Login("alice", "secret-pass", std::move(cb)); });
    EXPECT_FALSE(got.isSuccess);
    EXPECT_EQ(VexaManager::Instance().Token(), "previous");

    // Authenticate stores the token it receives too, so it has to hold to the same rule as login.
    server->Fault("vexa/authenticate", "state", {{"state", "1"}, {"msg", ""}});
    auto auth = Run<NetworkMsg_Authenticate>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().Authenticate(std::move(cb)); });
    EXPECT_FALSE(auth.isSuccess);
    EXPECT_EQ(VexaManager::Instance().Token(), "previous");
}

TEST_F(InjectedFaults, DelaysAndHangsEndInTheTimeoutWhileFramesGoOn) {
    LoginAs("alice");
    // One second for the whole transfer, well below the 3000 ms of the fault, so it is the timeout
    // that ends the call and not a late answer.
    Http::SetTotalTimeout(1.0);
    for (const char* kind : {"delay", "hang"}) {
        SCOPED_TRACE(kind);
        server->Fault("ksv/get_mmr_info", kind, {{"ms", "3000"}});
        const int frameBefore = Time::frameCount();
        int calls = 0;
        std::string error;
        // Counting the calls, not just noting one, is what lets the test see a callback that fires
        // twice.
        VexaManager::Instance().GetMMRInfo([&](const NetworkMsg& msg) {
            ++calls;
            error = msg.error;
        });
        // The engine's own frames pump the client: they keep advancing during the wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (calls == 0 && std::chrono::steady_clock::now() < deadline) Engine::Step(1.0f / 30.0f);
        // A few frames more, so that a second callback after the timeout would still be counted.
        for (int i = 0; i < 5; ++i) Engine::Step(1.0f / 30.0f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(error, "Failed to contact with server");
        // The five steps after the callback count as well. A client that blocked inside one step
        // would reach about six and fail here.
        EXPECT_GT(Time::frameCount() - frameBefore, 10);
    }
}

// The callback gets a plain bool, so a wrong number, text that is no number, an empty body and a
// broken transfer all arrive as false.
TEST_F(Ping, OnlyTheNumberOneIsUp) {
    struct Case {
        const char* body;
        bool up;
    };
    // Spaces around the 1 are accepted. The 2 shows that up means exactly one, not any number
    // other than zero.
    const Case cases[] = {{"1", true}, {" 1 ", true}, {"0", false}, {"2", false}, {"abc", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.body + "'");
        server->Fault("vexa/ping", "body", {{"msg", c.body}});
        int calls = 0;
        // Starts as the opposite of the expected result, so the check can't pass on the initial
        // value.
        bool up = !c.up;
        VexaManager::Instance().SendPing([&](bool result) {
            ++calls;
            up = result;
        });
        ASSERT_TRUE(PumpFramesUntil([&] { return calls > 0; }));
        // Three more frames give a repeated callback the chance to show in the count.
        PumpFrames(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(up, c.up);
    }
    // The real answer, then a transfer error.
    bool up = false;
    int calls = 0;
    VexaManager::Instance().SendPing([&](bool result) { up = result, ++calls; });
    ASSERT_TRUE(PumpFramesUntil([&] { return calls > 0; }));
    EXPECT_TRUE(up);
    server->Fault("vexa/ping", "reset");
    // Without this reset the wait below would end at once on the count of the previous ping.
    calls = 0;
    VexaManager::Instance().SendPing([&](bool result) { up = result, ++calls; });
    ASSERT_TRUE(PumpFramesUntil([&] { return calls > 0; }));
    // up was true from the real answer, so false here has to come from the failed transfer.
    EXPECT_FALSE(up);
}

// The name is cached on its first read, so the store is filled before UserName() is called. No
// server takes part.
TEST(VexaUserName, ReadFromTheStoreOnceAndWrittenOnlyWhenChanged) {
    KeyValueStore::SetString(VexaManager::KEY_USERNAME, "stored");
    VexaManager& vexa = VexaManager::Instance();
    EXPECT_EQ(vexa.UserName(), "stored");
    KeyValueStore::SetString(VexaManager::KEY_USERNAME, "changed behind");
    // Equal to the cached name, so nothing is written and the value planted in the store stays.
    // The comparison is with the cache, as it is for the token.
    vexa.SetUserName("stored");
    EXPECT_EQ(KeyValueStore::GetString(VexaManager::KEY_USERNAME), "changed behind");
    // A name that differs from the cached one updates both the cache and the store.
    vexa.SetUserName("hero");
    EXPECT_EQ(vexa.UserName(), "hero");
    EXPECT_EQ(KeyValueStore::GetString(VexaManager::KEY_USERNAME), "hero");
}
