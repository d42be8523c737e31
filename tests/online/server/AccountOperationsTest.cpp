// Accounts, the server clock and the version number against the local server.
#include "online/messages/NetworkMsg_Account.h"
#include "platform/store/KeyValueStore.h"
#include "server/LocalServerTest.h"

using AccountOperations = LocalServerTest;
using Fields = std::vector<std::string>;

// Follows one account from registration to login, checking at each step what was sent, what the
// client stored, what reached the log and what the server's tables hold.
TEST_F(AccountOperations, RegisterThenLoginStoresAFreshTokenAndLogsNoSecret) {
    auto reg = Run<NetworkMsg_Register>([](OnNetworkMsgCallback cb) {
        VexaManager::Instance().Register("hero_one", "pass-word1", "hero@example.com", std::move(cb));
    });
    ASSERT_TRUE(reg.isSuccess) << reg.error;
    EXPECT_TRUE(reg.typed);
    // Fields is a vector, so this comparison also fixes the order of the field names and fails on
    // an extra one.
    EXPECT_EQ(LastFields("vexa/register"), (Fields{"username", "password", "email"}));
    EXPECT_EQ(LastValue("vexa/register", "password"), "<redacted>");

    // Registered as hero_one and logged in as HERO_ONE: the server must match names without regard
    // to case.
    auto login = Run<NetworkMsg_Login>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().Login("HERO_ONE", "pass-word1", std::move(cb)); });
    ASSERT_TRUE(login.isSuccess) << login.error;
    EXPECT_EQ(login.reply.token.size(), 64u);
    EXPECT_EQ(VexaManager::Instance().Token(), login.reply.token);
    // The token has to be both in memory and in the key-value store, as the stored copy is what
    // can outlive the running game.
    EXPECT_EQ(KeyValueStore::GetString(VexaManager::KEY_TOKEN), login.reply.token);
    EXPECT_EQ(LastFields("vexa/login"), (Fields{"username", "password", "code"}));
    EXPECT_EQ(LastValue("vexa/login", "code"), "kestrivon");
    // The name is logged just as it was typed, while the token and the password must not turn up
    // at any log level.
    EXPECT_TRUE(Logged(LogLevel::Info, "Login with credentials HERO_ONE"));
    EXPECT_FALSE(LoggedAnywhere(login.reply.token));
    EXPECT_FALSE(LoggedAnywhere("pass-word1"));

    // The server keeps only hashes.
    auto accounts = server->Table("accounts");
    ASSERT_EQ(accounts.size(), 1u);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
    // text starts with this prefix. A hash of another kind would give npos.
    EXPECT_EQ(accounts[0]["password_hash"].get<std::string>().rfind("$argon2id$", 0), 0u);
    auto tokens = server->Table("tokens");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_NE(tokens[0]["hash"], login.reply.token);
}

TEST_F(AccountOperations, RegistrationRefusalsCarryTheServerText) {
    server->SeedAccount("taken", "secret-pass");
    struct Case {
        const char* username;
        const char* password;
        const char* email;
        const char* error;
    };
    // A row breaks one rule and keeps its other values valid, so the error text shows which check
    // refused it. TAKEN differs from the seeded name only in case, abc has 3 characters and
    // seventeen-chars-x has 17, one outside the 4-16 range at either end. The space and the dot
    // are refused with the length message too.
    const Case cases[] = {
        {"TAKEN", "secret-pass", "a@example.com", "Username already exists"},
        {"abc", "secret-pass", "a@example.com", "Username and password are limited to 4-16 characters"},
        {"hero", "seventeen-chars-x", "a@example.com", "Username and password are limited to 4-16 characters"},
        {"he ro", "secret-pass", "a@example.com", "Username and password are limited to 4-16 characters"},
        {"hero", "pass.word", "a@example.com", "Username and password are limited to 4-16 characters"},
        {"hero", "secret-pass", "not-an-email", "Please enter a valid email"},
        {"hero", "secret-pass", "@example.com", "Please enter a valid email"},
        {"hero", "secret-pass", "a b@example.com", "Please enter a valid email"},
        {"hero", "secret-pass", "a@b@example.com", "Please enter a valid email"},
        {"hero", "secret-pass", "a@localhost", "Please enter a valid email"},
        {"hero", "secret-pass", "a@.example.com", "Please enter a valid email"},
        {"hero", "secret-pass", "a@example..com", "Please enter a valid email"},
        {"hero", "secret-pass", "a@exa_mple.com", "Please enter a valid email"},
        {"hero", "secret-pass", "a@example.c", "Please enter a valid email"},
        {"hero", "secret-pass", "a@example.c0m", "Please enter a valid email"},
        {"hero", "secret-pass", "a@example.com.", "Please enter a valid email"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.username);
        auto got = Run<NetworkMsg_Register>([&](OnNetworkMsgCallback cb) {
            VexaManager::Instance().Register(c.username, c.password, c.email, std::move(cb));
        });
        EXPECT_FALSE(got.isSuccess);
        EXPECT_EQ(got.error, c.error);
    }
    // The one account is the seeded one: no refused registration may leave a row behind.
    EXPECT_EQ(server->Table("accounts").size(), 1u);
}

TEST_F(AccountOperations, RegistrationTakesEveryAllowedCharacterAndAddressShape) {
    struct Case {
        std::string username;
        std::string password;
        std::string email;
        bool registered;
    };
    // The longest accepted address has 254 characters: 249 here plus the 5 of @b.co. The last row
    // puts one more letter before the @ and reaches 255, which is refused.
    const std::string local249(249, 'a');
    // The passing rows also touch both ends of the 4-16 range: abcd has 4 characters and
    // sixteen-chars-pw has 16. The first row mixes upper and lower case, digits, underscore and
    // hyphen in the name and the password.
    const Case cases[] = {
        {"Ab_9-", "x-Y_z09", "first.last+tag%x@mail-1.example.org", true},
        {"abcd", "sixteen-chars-pw", "a@b.co", true},
        {"long-mail", "secret-pass", local249 + "@b.co", true},      // 254 characters
        {"longer-mail", "secret-pass", local249 + "a@b.co", false},  // 255
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.username);
        auto got = Run<NetworkMsg_Register>([&](OnNetworkMsgCallback cb) {
            VexaManager::Instance().Register(c.username, c.password, c.email, std::move(cb));
        });
        EXPECT_EQ(got.isSuccess, c.registered) << got.error;
    }
    // Three of the four rows register, so the address that is too long must not have created an
    // account.
    EXPECT_EQ(server->Table("accounts").size(), 3u);
}

TEST_F(AccountOperations, RefusedLoginsKeepTheStoredToken) {
    server->SeedAccount("alice", "secret-pass");
    // The third argument seeds the account as banned.
    server->SeedAccount("banned", "secret-pass", true);
    // A marker no server would issue. A refused login that cleared or replaced the stored token
    // would show at once in the loop below.
    VexaManager::Instance().SetToken("previous");
    struct Case {
        const char* username;
        const char* password;
        const char* error;
    };
    // A wrong password and an unknown name get the same text, so the reply does not tell which
    // names exist. The banned row uses the right password and so gets past that check to the ban.
    const Case cases[] = {
        {"alice", "wrong-pass", "Invalid username or password"},
        {"nobody", "secret-pass", "Invalid username or password"},
        {"banned", "secret-pass", "Your account has been banned"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.username);
        auto got = Run<NetworkMsg_Login>(
            [&](OnNetworkMsgCallback cb) { VexaManager::Instance().Login(c.username, c.password, std::move(cb)); });
        EXPECT_FALSE(got.isSuccess);
        EXPECT_EQ(got.error, c.error);
        EXPECT_EQ(VexaManager::Instance().Token(), "previous");
    }
    // The marker was set on the client alone, so an empty table means that none of the refused
    // logins was given a token.
    EXPECT_TRUE(server->Table("tokens").empty());
}

// A password verified lately is not hashed again on the next login: that login must
// still refuse what the first would have.
TEST_F(AccountOperations, ALoginAgainChecksWhatTheFirstChecked) {
    const long long uid = server->SeedAccount("alice", "secret-pass");
    server->SeedAccount("bob", "bobs-pass");
    // Posts straight to the server, past VexaManager, so the client's token plays no part. A state
    // of 1 gives "ok" and anything else the server's text, with "?" standing in when the reply has
    // no msg.
    auto login = [&](const std::string& name, const std::string& password) {
        auto reply = server->Post("vexa/login", {{"username", name}, {"password", password}, {"code", "kestrivon"}});
        return reply.value("state", 0) == 1 ? std::string("ok") : reply.value("msg", std::string("?"));
    };
    // In round 0 the first login verifies alice's password in full. By round 1 both accounts have
    // been verified, so the same checks run again with those results remembered. The wrong
    // passwords are near misses: one character short, one character long, and the valid password
    // of the other account.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(login("alice", "secret-pass"), "ok");
        EXPECT_EQ(login("alice", "secret-pas"), "Invalid username or password");
        EXPECT_EQ(login("alice", "secret-pass2"), "Invalid username or password");
        EXPECT_EQ(login("alice", "bobs-pass"), "Invalid username or password");
        EXPECT_EQ(login("bob", "secret-pass"), "Invalid username or password");
        EXPECT_EQ(login("bob", "bobs-pass"), "ok");
    }
    // Long after the verification, and after a ban.
    server->Hook("clock", {{"offset", std::to_string(3600)}});
    EXPECT_EQ(login("alice", "secret-pass"), "ok");
    EXPECT_EQ(login("alice", "wrong-pass"), "Invalid username or password");
    server->Hook("ban", {{"uid", std::to_string(uid)}});
    // The password is still right, so only a ban check made on this very login can refuse it. A
    // remembered verification must not skip that check.
    EXPECT_EQ(login("alice", "secret-pass"), "Your account has been banned");
    // The same name and number with another password: nothing of the old one counts.
    server->Hook("reset");
    // The reset must hand out the same uid again, or the test would prove nothing: a verification
    // remembered under the old name and uid could then never be mistaken for the new account's.
    ASSERT_EQ(server->SeedAccount("alice", "newer-pass"), uid);
    EXPECT_EQ(login("alice", "secret-pass"), "Invalid username or password");
    EXPECT_EQ(login("alice", "newer-pass"), "ok");
}

TEST_F(AccountOperations, AuthenticateAnswersTheSameTokenUntilItIsRevoked) {
    const long long uid = LoginAs("alice");
    const std::string token = VexaManager::Instance().Token();
    auto ok = Run<NetworkMsg_Authenticate>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().Authenticate(std::move(cb)); });
    ASSERT_TRUE(ok.isSuccess) << ok.error;
    // Authenticating confirms the token and does not swap it for a new one, so the client's stored
    // copy stays good.
    EXPECT_EQ(ok.reply.token, token);
    EXPECT_EQ(LastFields("vexa/authenticate"), (Fields{"access_token"}));
    EXPECT_EQ(LastValue("vexa/authenticate", "access_token"), "<redacted>");

    server->Hook("revoke_tokens", {{"uid", std::to_string(uid)}});
    auto refused = Run<NetworkMsg_Authenticate>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().Authenticate(std::move(cb)); });
    EXPECT_FALSE(refused.isSuccess);
    EXPECT_EQ(refused.error, "Session expired, please login again");
    EXPECT_EQ(VexaManager::Instance().Token(), token) << "the client never drops a token by itself";
}

TEST_F(AccountOperations, AnExpiredTokenIsRefusedAndUseRenewsIt) {
    LoginAs("alice");
    // Offsets count from the real time and do not add up, so the three checks fall on days 29, 58
    // and 89 after the login.
    server->Hook("clock", {{"offset", std::to_string(29 * 24 * 3600)}});
    auto renewed = Run<NetworkMsg_Authenticate>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().Authenticate(std::move(cb)); });
    EXPECT_TRUE(renewed.isSuccess) << "still inside its 30 days, and the use renews them";
    // Day 58 is past the 30 days of the login itself and passes only because the use on day 29
    // moved the end to day 59.
    server->Hook("clock", {{"offset", std::to_string(58 * 24 * 3600)}});
    EXPECT_TRUE(Run<NetworkMsg_Authenticate>([](OnNetworkMsgCallback cb) {
                    VexaManager::Instance().Authenticate(std::move(cb));
                }).isSuccess);
    // The use on day 58 moved the end to day 88, so day 89 is one day too late.
    server->Hook("clock", {{"offset", std::to_string(89 * 24 * 3600)}});
    auto expired = Run<NetworkMsg_Authenticate>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().Authenticate(std::move(cb)); });
    EXPECT_FALSE(expired.isSuccess);
    EXPECT_EQ(expired.error, "Session expired, please login again");
}

TEST_F(AccountOperations, ServerTimeAndVersionNumber) {
    // A frozen clock lets the reply be compared as exact text. One second before midnight, a shift
    // of even a second or a time zone would change the date as well.
    server->Hook("clock", {{"fixed", "2017-06-28 23:59:59"}});
    // The hook takes the value as text, while the reply must carry it as the number 42.
    server->Hook("config", {{"key", "version_numb"}, {"value", "42"}});
    auto time = Run<NetworkMsg_GetServerTime>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().GetServerTime(std::move(cb)); });
    ASSERT_TRUE(time.isSuccess);
    EXPECT_EQ(time.reply.time, "2017-06-28 23:59:59");
    auto version = Run<NetworkMsg_GetGameVersionNumb>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().GetGameVersionNumb(std::move(cb)); });
    ASSERT_TRUE(version.isSuccess);
    EXPECT_EQ(version.reply.version_numb, 42);
    EXPECT_EQ(Requests("vexa/get_server_time")[0]["method"], "GET");
    // No login comes before these two requests, and the version request sends no fields at all, so
    // it must work without a token.
    EXPECT_EQ(LastFields("ksv/get_game_version_numb"), Fields{});
}
