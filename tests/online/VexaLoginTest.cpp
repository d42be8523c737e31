/*
 * Follows the login token from the server's reply to the store, through Login, Authenticate and
 * GuardToken. A success stores the new token before the caller's callback runs, while a failure
 * leaves the old one in place. The tests also search the log to see that neither token nor
 * password turns up there. VexaManager is a single shared instance, so what one call stores is
 * what the next one sends.
 */
#include <gtest/gtest.h>

#include "online/VexaManager.h"
#include "online/messages/NetworkMsg_Account.h"
#include "platform/http/Http.h"
#include "platform/store/KeyValueStore.h"
#include "server/LocalServerTest.h"

namespace {

struct LoginReplies {
    int calls = 0;
    bool isSuccess = false;
    std::string error;
    std::string token;
    std::string storedAtCallback;

    OnNetworkMsgCallback Callback() {
        // The callback writes into this object, which must therefore outlive the request; the
        // tests wait for a call before they leave.
        return [this](const NetworkMsg& msg) {
            ++calls;
            isSuccess = msg.isSuccess;
            error = msg.error;
            // As gives null for another message type, so one callback serves both login and
            // authenticate.
            if (auto* login = msg.As<NetworkMsg_Login>()) token = login->token;
            if (auto* auth = msg.As<NetworkMsg_Authenticate>()) token = auth->token;
            // Read inside the callback, this shows whether the token was already stored when the
            // caller was told.
            storedAtCallback = VexaManager::Instance().Token();
        };
    }
};

}  // namespace

using VexaLogin = LocalServerTest;

TEST_F(VexaLogin, SuccessStoresTheTokenAndLogsNoSecret) {
    // Blanks and form characters in the credentials survive the encoding.
    server->SeedAccount("hero one", "p@ss&word");
    LoginReplies replies;
    VexaManager::Instance().Login("hero one", "p@ss&word", replies.Callback());
    ASSERT_TRUE(PumpFramesUntil([&] { return replies.calls > 0; }));
    ASSERT_TRUE(replies.isSuccess) << replies.error;
    EXPECT_EQ(replies.storedAtCallback, replies.token);
    EXPECT_EQ(KeyValueStore::GetString(VexaManager::KEY_TOKEN), replies.token);
    EXPECT_TRUE(Logged(LogLevel::Info, "Login with credentials hero one"));
    EXPECT_FALSE(LoggedAnywhere(replies.token));
    EXPECT_FALSE(LoggedAnywhere("p@ss"));
    // "%40" is the form-encoded "@", so this catches a logged request body that the search for the
    // plain password would miss.
    EXPECT_FALSE(LoggedAnywhere("p%40ss"));
    auto requests = Requests("vexa/login");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["method"], "POST");
    // The server sees the blank again after decoding, so the name was not cut or changed on the
    // way.
    EXPECT_EQ(GameServerProcess::FieldValue(requests[0], "username"), "hero one");

    // Whatever text the server hands out is the token, three letters included.
    Answer("vexa/login", R"({"state":1,"msg":"tkn"})");
    LoginReplies second;
    VexaManager::Instance().Login("hero one", "p@ss&word", second.Callback());
    ASSERT_TRUE(PumpFramesUntil([&] { return second.calls > 0; }));
    EXPECT_TRUE(second.isSuccess);
    EXPECT_EQ(second.token, "tkn");
    EXPECT_EQ(KeyValueStore::GetString(VexaManager::KEY_TOKEN), "tkn");
    EXPECT_FALSE(LoggedAnywhere("tkn"));
}

TEST_F(VexaLogin, RefusedLoginKeepsTheStoredToken) {
    server->SeedAccount("hero", "right-pass");
    VexaManager::Instance().SetToken("old");
    LoginReplies replies;
    VexaManager::Instance().Login("hero", "bad-pass", replies.Callback());
    ASSERT_TRUE(PumpFramesUntil([&] { return replies.calls > 0; }));
    EXPECT_FALSE(replies.isSuccess);
    EXPECT_EQ(replies.error, "Invalid username or password");
    // A wrong password does not log out a player who still holds a token.
    EXPECT_EQ(VexaManager::Instance().Token(), "old");
}

TEST_F(VexaLogin, AuthenticateSendsTheTokenEvenWhenEmptyAndStoresTheNewOne) {
    // A server that hands out a new token on authenticate.
    Answer("vexa/authenticate", R"({"state":1,"msg":"fresh"})", 200, 1);
    LoginReplies first;
    VexaManager::Instance().Authenticate(first.Callback());
    ASSERT_TRUE(PumpFramesUntil([&] { return first.calls > 0; }));
    EXPECT_EQ(VexaManager::Instance().Token(), "fresh");

    // "fresh" is no token the server knows.
    LoginReplies second;
    VexaManager::Instance().Authenticate(second.Callback());
    ASSERT_TRUE(PumpFramesUntil([&] { return second.calls > 0; }));
    EXPECT_FALSE(second.isSuccess);
    EXPECT_EQ(second.error, "Session expired, please login again");
    EXPECT_EQ(VexaManager::Instance().Token(), "fresh") << "a failed authenticate keeps the token";

    auto requests = Requests("vexa/authenticate");
    ASSERT_EQ(requests.size(), 2u);
    // The first request carries the field with an empty value, because no token was stored yet.
    EXPECT_EQ(GameServerProcess::FieldValue(requests[0], "access_token"), "");
    // The server's record hides the value of a token, so this proves only that one was sent.
    EXPECT_EQ(GameServerProcess::FieldValue(requests[1], "access_token"), "<redacted>");
    EXPECT_FALSE(LoggedAnywhere("fresh"));
}

TEST_F(VexaLogin, GuardWithoutTokenCallsBackAtOnceWithTheSharedReply) {
    VexaManager& vexa = VexaManager::Instance();
    std::vector<const NetworkMsg*> seen;
    auto callback = [&](const NetworkMsg& msg) { seen.push_back(&msg); };
    EXPECT_FALSE(vexa.GuardToken(callback));
    EXPECT_FALSE(vexa.GuardToken(callback));
    ASSERT_EQ(seen.size(), 2u);
    // Equal addresses mean both calls got the same prepared reply, which stays valid after the
    // callback returns.
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0]->error, "Error! Please login again!");
    EXPECT_FALSE(seen[0]->isSuccess);
    // The callback ran inside GuardToken and nothing was queued, so a caller that gets false must
    // simply stop.
    EXPECT_EQ(Http::PendingCount(), 0u);

    vexa.SetToken("t");
    EXPECT_TRUE(vexa.GuardToken(callback));
    // With a token the guard returns true without calling back, which leaves the callback to the
    // real request.
    EXPECT_EQ(seen.size(), 2u);
}
