// The local server's own transport rules, which the client relies on.
#include <gtest/gtest.h>

#include "server/GameServerProcess.h"

// Sends hand-written form bodies to a fresh server and checks the replies, the request log and the
// stored tables. Raw bodies are used so that the escapes, repeated fields and sizes reach the
// server exactly as written.
TEST(LocalServerTransport, FormsDecodeBothBlanksAndTheFirstOfARepeatedFieldCounts) {
    GameServerProcess server;
    server.SeedAccount("hero one", "secret-pass");  // seeded directly: names of any shape
    auto reply = server.PostRaw("vexa/login", "username=hero+one&password=secret%2Dpass&code=kestrivon&code=other&x=1");
    EXPECT_EQ(reply["state"], 1) << reply.dump();
    reply = server.PostRaw("vexa/login", "username=hero%20one&password=secret-pass&code=kestrivon");
    EXPECT_EQ(reply["state"], 1) << reply.dump();
    // The right code comes second here and the login still fails, so a later value does not
    // override the first.
    reply = server.PostRaw("vexa/login", "username=hero%20one&password=secret-pass&code=other&code=kestrivon");
    EXPECT_EQ(reply["msg"], "Invalid game code");

    auto logged = server.Requests("vexa/login");
    ASSERT_EQ(logged.size(), 3u);
    // The log keeps the repeated field and the unknown one, in the order sent.
    EXPECT_EQ(GameServerProcess::FieldNames(logged[0]),
              (std::vector<std::string>{"username", "password", "code", "code", "x"}));
    EXPECT_EQ(GameServerProcess::FieldValue(logged[0], "username"), "hero one");
    EXPECT_EQ(GameServerProcess::FieldValue(logged[0], "password"), "<redacted>");
    // Searches for "secret" because it begins both spellings sent, "secret%2Dpass" and
    // "secret-pass".
    for (const auto& row : server.Table("request_log"))
        EXPECT_EQ(row["fields"].get<std::string>().find("secret"), std::string::npos);
}

TEST(LocalServerTransport, UnknownPathsAndOversizedBodiesAreRefused) {
    GameServerProcess server;
    auto unknown = server.PostRaw("ksv/no_such_call", "");
    EXPECT_EQ(unknown["status"], 404);
    auto big = server.PostRaw("ksv/upload_data", "data=" + std::string(17u * 1024u * 1024u, 'x'));
    EXPECT_FALSE(big.is_object() && big.value("state", 0) == 1);
    EXPECT_TRUE(server.Table("cloud_saves").empty());
}

TEST(LocalServerTransport, WithoutTestHooksTheirRoutesAreUnknown) {
    GameServerProcess server(false);
    EXPECT_EQ(server.PostRaw("__test/reset", "")["status"], 404);
    EXPECT_EQ(server.PostRaw("__test/table", "name=accounts")["status"], 404);
    // An ordinary route still answers, so the 404s above come from the hooks being off and not
    // from a server that is down.
    EXPECT_EQ(server.PostRaw("vexa/register", "username=alice&password=secret1&email=a%40b.co")["state"], 1);
}
