#include <gtest/gtest.h>

#include "VexaTestFixture.h"
#include "online/VexaGameConfiguration.h"
#include "online/VexaManager.h"
#include "online/messages/NetworkMsg_Login.h"
#include "platform/http/Http.h"
#include "platform/store/KeyValueStore.h"

namespace {

struct LoginReplies {
    int calls = 0;
    bool isSuccess = false;
    std::string error;
    std::string token;
    std::string storedAtCallback;

    OnNetworkMsgCallback Callback() {
        return [this](const NetworkMsg& msg) {
            ++calls;
            isSuccess = msg.isSuccess;
            error = msg.error;
            if (auto* login = msg.As<NetworkMsg_Login>()) token = login->token;
            if (auto* auth = msg.As<NetworkMsg_Authenticate>()) token = auth->token;
            storedAtCallback = VexaManager::Instance().Token();
        };
    }
};

}  // namespace

using VexaLogin = VexaTest;

TEST_F(VexaLogin, SuccessStoresTheTokenAndLogsNoSecret) {
    Answer("vexa/login", R"({"state":1,"msg":"tkn"})");
    LoginReplies replies;
    VexaManager::Instance().Login("hero one", "p@ss&word", replies.Callback());
    ASSERT_TRUE(PumpFramesUntil([&] { return replies.calls > 0; }));

    EXPECT_TRUE(replies.isSuccess);
    EXPECT_EQ(replies.token, "tkn");
    EXPECT_EQ(replies.storedAtCallback, "tkn");
    EXPECT_EQ(KeyValueStore::GetString(VexaManager::KEY_TOKEN), "tkn");
    EXPECT_TRUE(VexaManager::Instance().IsTokenLoaded());

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].query, "");
    EXPECT_EQ(requests[0].body, "username=hero%20one&password=p%40ss%26word&code=" +
                                    Http::EncodeForm({{"", VexaGameConfiguration::GetInstance().gameCode}}).substr(1));
    EXPECT_TRUE(Logged(LogLevel::Info, "Login with credentials hero one"));
    EXPECT_FALSE(LoggedAnywhere("tkn"));
    EXPECT_FALSE(LoggedAnywhere("p@ss"));
    EXPECT_FALSE(LoggedAnywhere("p%40ss"));
}

TEST_F(VexaLogin, RefusedLoginKeepsTheStoredToken) {
    VexaManager::Instance().SetToken("old");
    Answer("vexa/login", R"({"state":0,"msg":"Wrong user name or password"})");
    LoginReplies replies;
    VexaManager::Instance().Login("hero", "bad", replies.Callback());
    ASSERT_TRUE(PumpFramesUntil([&] { return replies.calls > 0; }));
    EXPECT_FALSE(replies.isSuccess);
    EXPECT_EQ(replies.error, "Wrong user name or password");
    EXPECT_EQ(VexaManager::Instance().Token(), "old");
}

TEST_F(VexaLogin, AuthenticateSendsTheTokenEvenWhenEmptyAndStoresTheNewOne) {
    Answer("vexa/authenticate", R"({"state":1,"msg":"fresh"})");
    LoginReplies first;
    VexaManager::Instance().Authenticate(first.Callback());
    ASSERT_TRUE(PumpFramesUntil([&] { return first.calls > 0; }));
    EXPECT_EQ(VexaManager::Instance().Token(), "fresh");

    Answer("vexa/authenticate", R"({"state":0,"msg":"Token expired"})");
    LoginReplies second;
    VexaManager::Instance().Authenticate(second.Callback());
    ASSERT_TRUE(PumpFramesUntil([&] { return second.calls > 0; }));
    EXPECT_FALSE(second.isSuccess);
    EXPECT_EQ(second.error, "Token expired");
    EXPECT_EQ(VexaManager::Instance().Token(), "fresh") << "a failed authenticate keeps the token";

    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, "access_token=");
    EXPECT_EQ(requests[1].body, "access_token=fresh");
    EXPECT_FALSE(LoggedAnywhere("fresh"));
}

TEST_F(VexaLogin, GuardWithoutTokenCallsBackAtOnceWithTheSharedReply) {
    VexaManager& vexa = VexaManager::Instance();
    std::vector<const NetworkMsg*> seen;
    auto callback = [&](const NetworkMsg& msg) { seen.push_back(&msg); };
    EXPECT_FALSE(vexa.GuardToken(callback));
    EXPECT_FALSE(vexa.GuardToken(callback));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0]->error, "Error! Please login again!");
    EXPECT_FALSE(seen[0]->isSuccess);
    EXPECT_EQ(Http::PendingCount(), 0u);

    vexa.SetToken("t");
    EXPECT_TRUE(vexa.GuardToken(callback));
    EXPECT_EQ(seen.size(), 2u);
}
