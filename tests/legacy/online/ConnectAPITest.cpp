// The first-generation server client against the local game server: what it sends,
// what each reply does to the account records, and what a broken reply gives.
#include <nlohmann/json.hpp>

#include "legacy/online/LeaderboardCombat.h"
#include "legacy/online/LegacyServerFixture.h"
#include "platform/time/Time.h"

namespace {

// Endpoint shared by the account, ranking, purchase and match calls. Ping and news have their own
// paths, so a fault set here does not touch them.
const std::string kConnection = "kestrivonre/connection.php";

TEST_F(LegacyServerTest, PingIsUpOnlyForTheNumberOne) {
    StartSystem();
    struct Case {
        std::string body;  // "" : the real ping
        bool up;
    };
    // The fault for each case is chosen by index in the loop, so the order here and the ifs below
    // must be kept in step. Surrounding blanks are accepted, while 0 and text count as down.
    const std::vector<Case> cases = {{"", true}, {"0", false}, {"abc", false}, {" 1 ", true}, {"", true}};
    for (size_t i = 0; i < cases.size(); ++i) {
        if (i == 1) server->Fault("kestrivonre/services/api/ping.php", "body", {{"msg", "0"}});
        if (i == 2) server->Fault("kestrivonre/services/api/ping.php", "body", {{"msg", "abc"}});
        if (i == 3) server->Fault("kestrivonre/services/api/ping.php", "body", {{"msg", " 1 "}});
        int calls = 0;
        // Starts as the opposite of the expected value, so a callback that delivers the wrong
        // state cannot pass by accident.
        bool up = !cases[i].up;
        Api().CheckServerAvailability([&](bool v) {
            ++calls;
            up = v;
        });
        // The reply comes in a later frame. Until keeps the game running until the callback has
        // counted itself or the wait gives up.
        ASSERT_TRUE(Until([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(up, cases[i].up) << "case " << i;
    }
    server->Fault("kestrivonre/services/api/ping.php", "http500");
    bool up = true;
    int calls = 0;
    // An HTTP error still reaches the callback, as false, so a caller may wait for an answer in
    // this case too.
    Api().CheckServerAvailability([&](bool v) {
        ++calls;
        up = v;
    });
    ASSERT_TRUE(Until([&] { return calls > 0; }));
    EXPECT_FALSE(up);
}

TEST_F(LegacyServerTest, RegistrationCodesAndTheRecordInMemory) {
    StartSystem();
    // RunInt supplies the callback, waits for it and returns what it received. The lambda only
    // starts the request.
    auto r = RunInt([&](auto cb) { Api().RegisterNewUser("a1b2c", "abcde", cb); });
    EXPECT_EQ(r.code, ConnectCode::REGISTER_SUCCESS);
    EXPECT_EQ(Data().connectData.username, "a1b2c");
    EXPECT_EQ(Data().connectData.password, "abcde");
    // Registering fills in the name and password but does not log in: uid stays 0 and nothing is
    // written to the device.
    EXPECT_EQ(Data().connectData.uid, 0);
    EXPECT_FALSE(KeyValueStore::HasKey(UserNetworkData::KEY));

    // The name alone decides: a different password does not get around the taken username.
    EXPECT_EQ(RunInt([&](auto cb) { Api().RegisterNewUser("a1b2c", "other1", cb); }).code,
              ConnectCode::REGISTER_USER_EXIST);
    EXPECT_EQ(RunInt([&](auto cb) { Api().RegisterNewUser("1abcd", "abcde", cb); }).code, ConnectCode::REGISTER_FAILED);
    // The form as sent; the password never reaches the server's log.
    auto requests = server->Requests(kConnection);
    // Stops the test before requests[0] is read from an empty log.
    ASSERT_FALSE(requests.empty());
    // The comparison covers the order of the form fields as well as their names.
    EXPECT_EQ(GameServerProcess::FieldNames(requests[0]), (std::vector<std::string>{"act", "med", "un", "pw"}));
    EXPECT_EQ(GameServerProcess::FieldValue(requests[0], "pw"), "<redacted>");
}

TEST_F(LegacyServerTest, TheServerHoldsRegistrationsToItsNameAndPasswordRules) {
    StartSystem();
    struct Case {
        const char* username;
        const char* password;
        int code;
    };
    // Names and passwords take 5 to 15 letters or digits, and only the name may not begin with a
    // digit. The two entries ending in a line break are 5 characters long, so the length check
    // passes and the character check must catch them, including a pattern whose end anchor
    // tolerates a final newline. The repeated name qwert appears only in refused rows, so it is
    // never taken.
    const Case cases[] = {
        {"Z9abc", "0a1B2", ConnectCode::REGISTER_SUCCESS},
        {"abcdefghijklmno", "abcdefghijklmno", ConnectCode::REGISTER_SUCCESS},  // 15 each
        {"abcd", "abcde", ConnectCode::REGISTER_FAILED},
        {"abcdefghijklmnop", "abcde", ConnectCode::REGISTER_FAILED},
        {"qwert", "abcd", ConnectCode::REGISTER_FAILED},
        {"qwert", "abcdefghijklmnop", ConnectCode::REGISTER_FAILED},
        {"ab_cd", "abcde", ConnectCode::REGISTER_FAILED},
        {"9abcd", "abcde", ConnectCode::REGISTER_FAILED},
        {"qwert", "abc de", ConnectCode::REGISTER_FAILED},
        {"qwert", "abcd\n", ConnectCode::REGISTER_FAILED},
        {"qwer\n", "abcde", ConnectCode::REGISTER_FAILED},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunInt([&](auto cb) { Api().RegisterNewUser(c.username, c.password, cb); }).code, c.code)
            << c.username << " / " << c.password;
}

TEST_F(LegacyServerTest, LoginSetsTheAccountInMemoryOnly) {
    StartSystem();
    // Creates the account on the server only; the returned uid is what a successful login must
    // bring back.
    const int uid = SeedAccount("hunter7", "secret1");
    auto bad = RunInt([&](auto cb) { Api().LoginServer("hunter7", "wrong11", cb); });
    EXPECT_EQ(bad.code, ConnectCode::LOGIN_FAIL);
    // A refused login leaves the record logged out instead of keeping the name that was tried.
    EXPECT_EQ(Data().connectData.uid, 0);

    auto good = RunInt([&](auto cb) { Api().LoginServer("hunter7", "secret1", cb); });
    EXPECT_EQ(good.code, ConnectCode::LOGIN_SUCCESS);
    EXPECT_EQ(Data().connectData.uid, uid);
    EXPECT_EQ(Data().connectData.username, "hunter7");
    EXPECT_EQ(Data().connectData.password, "secret1");
    // Logging in does not write the record to the device; that happens when the hero hash is
    // updated.
    EXPECT_FALSE(KeyValueStore::HasKey(UserNetworkData::KEY));

    // A login whose id is not a number is a failed transfer, and changes nothing.
    Answer(R"({"rs":1005,"msg":"abc"})");
    EXPECT_EQ(RunInt([&](auto cb) { Api().LoginServer("other11", "secret1", cb); }).code,
              ConnectCode::CONNECTION_ERROR);
    // The message carries the uid, so it has to be read before any field is set. Writing the name
    // first would leave other11 next to the uid of hunter7.
    EXPECT_EQ(Data().connectData.username, "hunter7");
}

TEST_F(LegacyServerTest, TransferErrorsGiveTheFixedResults) {
    StartSystem();
    // The count keeps the fault alive for all five calls below; otherwise the later ones would
    // reach the real server.
    server->Fault(kConnection, "reset", {}, 10);
    EXPECT_EQ(RunInt([&](auto cb) { Api().LoginServer("hunter7", "secret1", cb); }).code,
              ConnectCode::CONNECTION_ERROR);
    EXPECT_EQ(RunInt([&](auto cb) { Api().RegisterNewUser("hunter7", "secret1", cb); }).code,
              ConnectCode::CONNECTION_ERROR);
    // Only login and registration report a connection error. The data calls fold a lost transfer
    // into their ordinary failure code, so a caller cannot tell the two apart from it.
    EXPECT_EQ(RunInt([&](auto cb) { Api().GetTop10MMR(cb); }).code, ConnectCode::EXECUTE_FAIL);
    EXPECT_EQ(RunInt([&](auto cb) { Api().CheckIAP(cb); }).code, ConnectCode::EXECUTE_FAIL);
    EXPECT_EQ(RunInt([&](auto cb) { Api().UploadHeroData(cb); }).code, ConnectCode::EXECUTE_FAIL);
}

TEST_F(LegacyServerTest, BattleDataTopAndOpponents) {
    StartSystem();
    // The extra fields go to the server as text, whatever their type in the account.
    const int me = LoginAs("hunter7", "secret1", {{"name", "Hunter"}, {"mmr", "1100"}, {"win", "2"}, {"total", "3"}});
    SeedAccount("rival01", "secret1", {{"name", "Rival"}, {"mmr", "1200"}, {"lvl", "12"}});
    SeedAccount("rival02", "secret1", {{"name", "Low"}, {"mmr", "900"}});

    EXPECT_EQ(RunInt([&](auto cb) { Api().GetUserBattleData(cb); }).code, ConnectCode::EXECUTE_SUCCESS);
    ASSERT_TRUE(Data().battleData);
    EXPECT_EQ(Data().battleData->name, "Hunter");
    EXPECT_EQ(Data().battleData->total, 3);
    EXPECT_EQ(Data().battleData->win, 2);
    EXPECT_EQ(Data().battleData->mmr, 1100);
    // Rank counts from the top: 1200 stands above this player's 1100, and 900 below.
    EXPECT_EQ(Data().battleData->rank, 2);
    // The log keeps each form field as a name and value pair, so this reads the value of the third
    // field, the uid.
    EXPECT_EQ(server->Requests(kConnection).back()["fields"][2][1], std::to_string(me));

    EXPECT_EQ(RunInt([&](auto cb) { Api().GetTop10MMR(cb); }).code, ConnectCode::EXECUTE_SUCCESS);
    ASSERT_TRUE(Data().rankData);
    ASSERT_EQ(Data().rankData->datas.size(), 3u);
    EXPECT_EQ(Data().rankData->datas[0].name, "Rival");
    // Second in the list, in agreement with rank 2 from the battle data.
    EXPECT_EQ(Data().rankData->datas[1].uid, me);

    EXPECT_EQ(RunInt([&](auto cb) { Api().RequestMMROpponent(cb); }).code, ConnectCode::EXECUTE_SUCCESS);
    ASSERT_TRUE(Data().oppData);
    // Three accounts exist but two come back: the player is left out of his own opponents.
    ASSERT_EQ(Data().oppData->datas.size(), 2u);
    EXPECT_EQ(Data().oppData->datas[0].name, "Rival");  // 100 away, then 200
    EXPECT_EQ(Data().oppData->datas[0].level, 12);

    // Refusals and replies that do not read keep the previous records.
    const MMRRankAPI* before = Data().rankData.get();
    struct Case {
        std::string body;
        int code;
    };
    // A refusal code is passed on as received, as 1008 and 1009 show. A 1007 counts as success
    // only if its message, itself a JSON text inside the JSON, reads as a ranking; otherwise the
    // result becomes 1008, as it does for a body that is no JSON object.
    for (const Case& c : std::vector<Case>{{R"({"rs":1008,"msg":""})", 1008},
                                           {"<html>oops</html>", 1008},
                                           {R"([1,2])", 1008},
                                           {R"({"rs":1007,"msg":"not json"})", 1008},
                                           {R"({"rs":1007,"msg":"{\"datas\":7}"})", 1008},
                                           {R"({"rs":1009,"msg":""})", 1009}}) {
        Answer(c.body);
        EXPECT_EQ(RunInt([&](auto cb) { Api().GetTop10MMR(cb); }).code, c.code) << c.body;
        EXPECT_EQ(Data().rankData.get(), before) << c.body;
        EXPECT_EQ(Data().rankData->datas.size(), 3u);
    }
}

TEST_F(LegacyServerTest, UploadSendsTheLevelAndTheHashStoresTheRecordWithoutPassword) {
    StartSystem();
    LoginAs("hunter7");
    EXPECT_EQ(RunInt([&](auto cb) { Api().UploadHeroData(cb); }).code, ConnectCode::EXECUTE_SUCCESS);
    EXPECT_EQ(GameServerProcess::FieldNames(server->Requests(kConnection).back()),
              (std::vector<std::string>{"act", "type", "uid", "lvl"}));
    EXPECT_TRUE(Logged("Upload hero data"));
    // Uploading alone leaves the device store empty; the caller has to record the hash in a
    // separate step.
    EXPECT_FALSE(KeyValueStore::HasKey(UserNetworkData::KEY));

    // Stores the whole account record, with the password blanked, and remembers the hash that
    // later tells whether the hero has changed since the upload.
    Data().UpdateHashHeroData("1|||");
    auto stored = nlohmann::json::parse(KeyValueStore::GetString(UserNetworkData::KEY));
    EXPECT_EQ(stored["username"], "hunter7");
    EXPECT_EQ(stored["password"], "");
    EXPECT_EQ(stored["updateHash"], "1|||");
    EXPECT_TRUE(Data().connectData.CompareHash("1|||"));
    EXPECT_FALSE(Data().connectData.CompareHash("2|||"));
}

TEST_F(LegacyServerTest, PurchaseCheckAndReclaimOnceAcrossDevices) {
    StartSystem();
    const int uid = LoginAs("hunter7");
    // Having no purchases is reported as a failure, not as success with an empty list.
    EXPECT_EQ(RunInt([&](auto cb) { Api().CheckIAP(cb); }).code, ConnectCode::EXECUTE_FAIL);
    server->Hook("seed_fg_purchase", {{"uid", std::to_string(uid)}, {"package", "gems_100"}});
    server->Hook("seed_fg_purchase", {{"uid", std::to_string(uid)}, {"package", "gems_550"}});
    for (int i = 0; i < 2; ++i)  // two checks in a row: the list is replaced, not grown
        EXPECT_EQ(RunInt([&](auto cb) { Api().CheckIAP(cb); }).code, ConnectCode::EXECUTE_SUCCESS);
    // Two entries after two checks; appending would have made four.
    EXPECT_EQ(Data().connectData.iaps, (std::vector<std::string>{"gems_100", "gems_550"}));

    // One reclaim takes both purchases at once, which is why the next reclaim and the next check
    // find nothing.
    EXPECT_EQ(RunInt([&](auto cb) { Api().ReclaimIAP(cb); }).code, ConnectCode::EXECUTE_SUCCESS);
    // The second device (or a second press): nothing left.
    EXPECT_EQ(RunInt([&](auto cb) { Api().ReclaimIAP(cb); }).code, ConnectCode::EXECUTE_FAIL);
    EXPECT_EQ(RunInt([&](auto cb) { Api().CheckIAP(cb); }).code, ConnectCode::EXECUTE_FAIL);
}

// Collects what a match callback delivers. The count reveals a callback that fires twice, and json
// stays empty unless the match succeeded.
struct MatchResult {
    int calls = 0;
    bool success = false;
    std::optional<LeaderboardCombatJSON> json;
};

TEST_F(LegacyServerTest, MatchIsFoughtByTheServerAndReplaysAsTheRecordSays) {
    StartSystem();
    // The levels 20 and 3 differ so that swapped sides would show up in the replay below.
    LoginAs("hunter7", "secret1", {{"lvl", "20"}});
    const int op = SeedAccount("rival01", "secret1", {{"lvl", "3"}, {"name", "Rival"}});
    MatchResult got;
    Api().RequestMMRMatch(op, [&](bool ok, std::optional<LeaderboardCombatJSON> json) {
        ++got.calls;
        got.success = ok;
        got.json = std::move(json);
    });
    ASSERT_TRUE(Until([&] { return got.calls > 0; }));
    EXPECT_EQ(got.calls, 1);
    // Both are asserted because the record is dereferenced from here on.
    ASSERT_TRUE(got.success);
    ASSERT_TRUE(got.json);
    EXPECT_TRUE(Logged("HID : "));
    EXPECT_EQ(got.json->def.hname, "Rival");
    // The replay is built without moving the record away, since its point changes are still read
    // further down.
    LeaderboardCombat combat(*got.json);
    EXPECT_EQ(combat.attacker.level, 20);
    EXPECT_EQ(combat.defender.level, 3);
    ASSERT_FALSE(combat.combatTurns.empty());

    auto matches = server->Table("fg_matches");
    ASSERT_EQ(matches.size(), 1u);
    // The winner is worked out from the turns on the client, while the table holds the server's
    // own verdict; the two must agree.
    EXPECT_EQ(combat.isWin, matches[0]["result"] == 1);
    EXPECT_EQ(got.json->mymmr, matches[0]["atk_change"].get<int>());
    EXPECT_EQ(got.json->opmmr, matches[0]["def_change"].get<int>());
    // Points only change hands: whatever one side gains the other loses.
    EXPECT_EQ(got.json->mymmr, -got.json->opmmr);

    // Unknown opponent, and the player against himself: refused.
    for (int opid : {op + 1000, 0}) {
        MatchResult refused;
        // A refusal also calls back, with false and no record, so the caller is never left
        // waiting.
        Api().RequestMMRMatch(opid, [&](bool ok, std::optional<LeaderboardCombatJSON> json) {
            ++refused.calls;
            refused.success = ok;
            refused.json = std::move(json);
        });
        ASSERT_TRUE(Until([&] { return refused.calls > 0; }));
        EXPECT_FALSE(refused.success);
        EXPECT_FALSE(refused.json);
    }
}

TEST_F(LegacyServerTest, ShortOrBrokenMatchRecordsAreFailures) {
    StartSystem();
    LoginAs("hunter7");
    // Builds a reply in which only the attacker's stat count and the number of turn integers vary,
    // so each refused record has exactly one thing wrong with it.
    auto record = [](int atkInf, int cbInts) {
        nlohmann::json j;
        j["atk"] = {{"hname", "A"}, {"ilvl", 1}, {"inf", std::vector<int>(atkInf, 5)}};
        j["def"] = {{"hname", "B"}, {"ilvl", 1}, {"inf", std::vector<int>(7, 5)}};
        std::vector<int> cb(cbInts, 0);
        j["cb"] = cb;
        j["mymmr"] = 1;
        j["opmmr"] = -1;
        return nlohmann::json{{"rs", 1007}, {"msg", j.dump()}}.dump();
    };
    struct Case {
        std::string body;
        bool success;
    };
    // Seven stats and 20 integers make two whole turns of ten and pass. Six stats, no turns at
    // all, or nine integers, which is less than one turn, are refused.
    for (const Case& c : std::vector<Case>{{record(7, 20), true},
                                           {record(6, 20), false},
                                           {record(7, 0), false},
                                           {record(7, 9), false},
                                           {R"({"rs":1007,"msg":"[]"})", false},
                                           {"not json", false},
                                           {R"({"rs":1008,"msg":""})", false}}) {
        Answer(c.body);
        MatchResult got;
        // The opponent id does not matter here, because the prepared reply is returned whatever is
        // asked.
        Api().RequestMMRMatch(5, [&](bool ok, std::optional<LeaderboardCombatJSON> json) {
            ++got.calls;
            got.success = ok;
            got.json = std::move(json);
        });
        ASSERT_TRUE(Until([&] { return got.calls > 0; }));
        EXPECT_EQ(got.calls, 1);
        EXPECT_EQ(got.success, c.success) << c.body;
        // The record is present exactly when the match succeeded, so testing either one is enough.
        EXPECT_EQ(got.json.has_value(), c.success) << c.body;
    }
}

TEST_F(LegacyServerTest, NewsIsTheWholeBodyAndSilentOnErrors) {
    StartSystem();
    server->Hook("config", {{"key", "news"}, {"value", "Season 3 starts <b>today</b>\nsecond line"}});
    std::string news;
    int calls = 0;
    Api().GetNews([&](std::string text) {
        ++calls;
        news = text;
    });
    ASSERT_TRUE(Until([&] { return calls > 0; }));
    // The body is passed on unchanged, with its tags and line break, and without any JSON around
    // it.
    EXPECT_EQ(news, "Season 3 starts <b>today</b>\nsecond line");
    EXPECT_TRUE(Logged("Get News"));

    server->Fault("index.php/news", "http500");
    calls = 0;
    Api().GetNews([&](std::string) { ++calls; });
    // The log already holds the first news request, so the second entry marks the faulty one.
    Until(
        [&] { return !server->Requests("index.php/news").empty() && server->Requests("index.php/news").size() >= 2; });
    // Gives the client about one second of game time to handle the failed reply; checking at once
    // would find zero calls in any case.
    for (int i = 0; i < 30; ++i) TestDriver::Frame(1.0f / 32.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(LegacyServerTest, RequestsWaitInUnscaledTime) {
    StartSystem();
    Time::SetTimeScale(0.0f);
    int calls = 0;
    Api().CheckServerAvailability([&](bool) { ++calls; });
    // At scale 0 scaled time stands still, so a wait counted in it would never end. EXPECT instead
    // of ASSERT lets the test go on and restore the global scale even if this fails.
    EXPECT_TRUE(Until([&] { return calls > 0; }, 10.0));
    Time::SetTimeScale(1.0f);
}

// The replay model, read from records as the server writes them.
TEST(LeaderboardCombatTest, TurnsWinnerAndDamage) {
    // Stats are read by position: the fourth is hp and the seventh the critical chance. Turns lie
    // flat in cb, ten integers each, starting with the side that acts.
    LeaderboardCombatJSON j;
    j.atk = {"Me", 12, {1, 2, 3, 4, 5, 6, 7}};
    j.def = {"Op", 9, {7, 6, 5, 4, 3, 2, 1}};
    j.cb = {1, 2, 1, 0, 0, 1, 0, 10, 1, 0,  //
            2, 1, 2, 1, 3, 1, 1, 7,  2, 0,  //
            1, 2, 3, 0, 0, 1, 0, 5,  0, 2};
    LeaderboardCombat c(j);
    EXPECT_EQ(c.attacker.name, "Me");
    EXPECT_EQ(c.attacker.criticalChance, 7);
    EXPECT_EQ(c.defender.hp, 4);
    ASSERT_EQ(c.combatTurns.size(), 3u);
    EXPECT_TRUE(c.combatTurns[1].isTurnDouble);
    EXPECT_TRUE(c.combatTurns[1].isAttackCritical);
    EXPECT_EQ(c.combatTurns[1].regenRate, 3);
    EXPECT_TRUE(c.isWin);
    int mine = -1, theirs = -1;
    // Sums the eighth integer of each turn by acting side: 10 + 5 for side 1 and 7 for side 2.
    c.CalculateDamage(mine, theirs);
    EXPECT_EQ(mine, 15);
    EXPECT_EQ(theirs, 7);

    // 25 integers: two whole turns; the winner comes from the last whole one, not from
    // the 25th integer.
    j.cb.resize(25);
    // The closing integer of the last whole turn decides the winner. It is 0 here while the
    // leftover tail ends in 2, the value that meant a win above, so reading the tail would turn
    // the result around.
    j.cb[19] = 0;
    j.cb[24] = 2;
    LeaderboardCombat cut(j);
    EXPECT_EQ(cut.combatTurns.size(), 2u);
    EXPECT_FALSE(cut.isWin);
}

}  // namespace
