// The arena record, rankings, opponents, matches and hero inspection against the
// local server.
#include "online/messages/NetworkMsg_Arena.h"
#include "server/ArenaHeroes.h"
#include "server/LocalServerTest.h"

namespace {

using Fields = std::vector<std::string>;
// Well formed enough for the server to accept it as hero data, which is all these tests need.
// Fights that must end a certain way use ArenaHeroes instead.
const char* kSnapshot = "||||||||#1,2;1;0;0;0#3,0,1,0,0";

// Adds two helpers to the local server fixture: one puts other players straight into the arena,
// the other reads a player's record back from the server's table, so a test can compare the reply
// with what was really saved.
class ArenaOperations : public LocalServerTest {
protected:
    // Another player with a published hero.
    long long Rival(const std::string& name, int mmr, int lvl = 10, int hclass = 2,
                    const std::string& data = kSnapshot) {
        // Account and record are written through the server's test calls, so the player logged in
        // on the client stays the same. It is also how a rival gets a chosen rating, which
        // UpdateMMRInfo has no argument for.
        const long long uid = server->SeedAccount(name, "secret-pass");
        server->Hook("seed_arena", {{"uid", std::to_string(uid)},
                                    {"name", name},
                                    {"lvl", std::to_string(lvl)},
                                    {"mmr", std::to_string(mmr)},
                                    {"hclass", std::to_string(hclass)},
                                    {"data", data}});
        return uid;
    }
    // Fetches the table anew and returns a copy of the row, so a row read before a request does
    // not change with it and must be read again. A player without a record gives a JSON null,
    // which callers can test with is_null.
    nlohmann::json ArenaRow(long long uid) {
        for (auto& row : server->Table("arena"))
            if (row["uid"] == uid) return row;
        return nullptr;
    }
};

}  // namespace

TEST_F(ArenaOperations, UpdateMMRInfoSendsOnlyTheFieldsThatAreSet) {
    const long long uid = LoginAs("alice");
    // Zero and the empty string mean "not set" here, so the access token is the only field sent.
    // Even this bare request creates the record, with a rating of 1000 and level 0.
    auto bare = Run<NetworkMsg_UpdateMMRInfo>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().UpdateMMRInfo(0, "", "", 0, std::move(cb)); });
    ASSERT_TRUE(bare.isSuccess) << bare.error;
    EXPECT_EQ(LastFields("ksv/update_mmr_info"), Fields{"access_token"});
    auto row = ArenaRow(uid);
    EXPECT_EQ(row["mmr"], 1000);
    EXPECT_EQ(row["lvl"], 0);

    auto full = Run<NetworkMsg_UpdateMMRInfo>([](OnNetworkMsgCallback cb) {
        VexaManager::Instance().UpdateMMRInfo(12, "Alice", kSnapshot, 1, std::move(cb));
    });
    ASSERT_TRUE(full.isSuccess) << full.error;
    EXPECT_EQ(LastFields("ksv/update_mmr_info"), (Fields{"access_token", "lvl", "name", "data", "class"}));
    EXPECT_EQ(LastValue("ksv/update_mmr_info", "lvl"), "12");
    EXPECT_EQ(LastValue("ksv/update_mmr_info", "class"), "1");
    row = ArenaRow(uid);
    EXPECT_EQ(row["lvl"], 12);
    EXPECT_EQ(row["name"], "Alice");
    EXPECT_EQ(row["data"], kSnapshot);
    EXPECT_EQ(row["hclass"], 1);

    // Only the level: the rest stays.
    ASSERT_TRUE(Run<NetworkMsg_UpdateMMRInfo>([](OnNetworkMsgCallback cb) {
                    VexaManager::Instance().UpdateMMRInfo(13, "", "", 0, std::move(cb));
                }).isSuccess);
    // The unset name must be left out rather than sent empty, or the server could take it as a new
    // value and lose "Alice".
    EXPECT_EQ(LastFields("ksv/update_mmr_info"), (Fields{"access_token", "lvl"}));
    row = ArenaRow(uid);
    EXPECT_EQ(row["lvl"], 13);
    EXPECT_EQ(row["name"], "Alice");
}

TEST_F(ArenaOperations, UpdateMMRInfoRefusalsChangeNothing) {
    const long long uid = LoginAs("alice");
    struct Case {
        int level;
        const char* data;
        int classId;
        const char* error;
    };
    // A row has one bad value and leaves the other two unset, so the error can come from that
    // value alone. The name is valid and sent each time.
    const Case cases[] = {
        {76, "", 0, "Invalid level"},
        {0, "", 9, "Invalid class"},
        {0, "not a snapshot", 0, "Invalid hero data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        auto got = Run<NetworkMsg_UpdateMMRInfo>([&](OnNetworkMsgCallback cb) {
            VexaManager::Instance().UpdateMMRInfo(c.level, "Alice", c.data, c.classId, std::move(cb));
        });
        EXPECT_FALSE(got.isSuccess);
        EXPECT_EQ(got.error, c.error);
    }
    // Not even the valid name was saved, and no default record was made: a request is checked as a
    // whole before it writes anything.
    EXPECT_TRUE(ArenaRow(uid).is_null());
}

TEST_F(ArenaOperations, CreateIDAndMMRInfoCreateTheRecordWithDefaults) {
    const long long uid = LoginAs("alice");
    // One player above the default rating of 1000, which puts alice at rank 2 below. Alone she
    // would be first, and a rank that is always 1 would go unnoticed.
    Rival("better", 1200);
    auto id =
        Run<NetworkMsg_CreateID>([](OnNetworkMsgCallback cb) { VexaManager::Instance().CreateID(std::move(cb)); });
    ASSERT_TRUE(id.isSuccess) << id.error;
    // The new ID is the account's uid, sent as text in the general msg field.
    EXPECT_EQ(id.reply.msg, std::to_string(uid));
    EXPECT_EQ(LastFields("ksv/create_id"), Fields{"access_token"});

    auto info =
        Run<NetworkMsg_GetMMRInfo>([](OnNetworkMsgCallback cb) { VexaManager::Instance().GetMMRInfo(std::move(cb)); });
    ASSERT_TRUE(info.isSuccess) << info.error;
    EXPECT_EQ(info.reply.info.name, "alice") << "falls back to the account name";
    EXPECT_EQ(info.reply.info.mmr, 1000);
    EXPECT_EQ(info.reply.info.rank, 2);
    EXPECT_EQ(info.reply.info.win, 0);
    EXPECT_EQ(info.reply.info.total, 0);
    EXPECT_EQ(LastFields("ksv/get_mmr_info"), (Fields{"access_token", "game_version"}));
    EXPECT_EQ(LastValue("ksv/get_mmr_info", "game_version"), "1.0.0");
}

TEST_F(ArenaOperations, TopTenInRankOrderWithoutBannedPlayersAndWithTheOwnUid) {
    const long long uid = LoginAs("alice");
    const long long first = Rival("first", 1500, 30, 1);
    // With 9000 this player would lead the list if the ban were not applied.
    const long long banned = Rival("cheater", 9000);
    server->Hook("ban", {{"uid", std::to_string(banned)}, {"reason", "test"}});
    const long long tieLow = Rival("tie_a", 1100);
    const long long tieHigh = Rival("tie_b", 1100);
    // Exactly as many as the seeded rivals who are not banned. A limit applied before the banned
    // row is dropped would leave only two entries, and the size check would fail.
    server->Hook("config", {{"key", "top_count"}, {"value", "3"}});

    auto got =
        Run<NetworkMsg_GetTop10>([](OnNetworkMsgCallback cb) { VexaManager::Instance().GetTop10(std::move(cb)); });
    ASSERT_TRUE(got.isSuccess) << got.error;
    const auto& list = got.reply.top10.list;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].uid, std::to_string(first));
    EXPECT_EQ(list[0].name, "first");
    EXPECT_EQ(list[0].lvl, 30);
    EXPECT_EQ(list[0].mmr, 1500);
    EXPECT_EQ(list[0].hclass, 1);
    // Equal ratings are ordered by uid, the lower first. Taking min and max keeps the check
    // independent of the order in which the two were seeded.
    EXPECT_EQ(list[1].uid, std::to_string(std::min(tieLow, tieHigh)));
    EXPECT_EQ(list[2].uid, std::to_string(std::max(tieLow, tieHigh)));
    // The player's own uid comes along even though she is not among the three listed.
    EXPECT_EQ(got.reply.top10.user_id, std::to_string(uid));
}

TEST_F(ArenaOperations, OpponentsAreTheNearestPublishedHeroes) {
    const long long uid = LoginAs("alice");
    // Alice needs a record of her own first: her level of 20 and default rating of 1000 are what
    // the differences below are measured from.
    ASSERT_TRUE(Run<NetworkMsg_UpdateMMRInfo>([](OnNetworkMsgCallback cb) {
                    VexaManager::Instance().UpdateMMRInfo(20, "Alice", kSnapshot, 1, std::move(cb));
                }).isSuccess);
    const long long near = Rival("near", 1010, 18);
    const long long far = Rival("far", 1400);
    // The same rating as Alice makes this the closest player of all, but the empty data means no
    // hero to fight, so it must be passed over.
    Rival("unpublished", 1000, 10, 0, "");
    server->Hook("config", {{"key", "opponent_count"}, {"value", "2"}});

    auto got = Run<NetworkMsg_GetMMROpponents>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().GetMMROpponents(std::move(cb)); });
    ASSERT_TRUE(got.isSuccess) << got.error;
    const auto& list = got.reply.opponents.list;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].uid, std::to_string(near));
    EXPECT_EQ(list[0].name, "near");
    EXPECT_EQ(list[0].level, 18);
    // Own level minus the opponent's: 20 - 18 = 2.
    EXPECT_EQ(list[0].diffLvl, 2);
    // Own rating minus the opponent's, 1000 - 1010 = -10. The sign is kept, in spite of the
    // field's name.
    EXPECT_EQ(list[0].absmmr, -10);
    EXPECT_EQ(list[0].data, kSnapshot);
    EXPECT_EQ(list[0].hclass, 2);
    EXPECT_EQ(list[1].uid, std::to_string(far));
    // Alice has a published hero too, at distance 0 from herself, so she has to be left out on
    // purpose.
    for (const auto& o : list) EXPECT_NE(o.uid, std::to_string(uid));
}

TEST_F(ArenaOperations, MatchMovesBothRatingsByTheSameElo) {
    const long long uid = LoginAs("alice");
    const long long rival = Rival("rival", 1000, ArenaHeroes::kMiddling.level, 2, ArenaHeroes::kMiddling.data);
    // As the game fights: its hero published, the rival offered. Alice's strong hero
    // wins whatever the seed; her weak one loses.
    auto publish = [this](const ArenaHeroes::Hero& hero) {
        return Run<NetworkMsg_UpdateMMRInfo>([&](OnNetworkMsgCallback cb) {
                   VexaManager::Instance().UpdateMMRInfo(hero.level, "Alice", hero.data, 1, std::move(cb));
               })
            .isSuccess;
    };
    ASSERT_TRUE(publish(ArenaHeroes::kStrong));
    ASSERT_TRUE(Run<NetworkMsg_GetMMROpponents>([](OnNetworkMsgCallback cb) {
                    VexaManager::Instance().GetMMROpponents(std::move(cb));
                }).isSuccess);
    auto won = Run<NetworkMsg_UpdateMatchInfo>([&](OnNetworkMsgCallback cb) {
        // The arguments after the uid are the random seed and the result as the attacker saw it, 1
        // for a win and 2 for a loss.
        VexaManager::Instance().UpdateMatchInfo(std::to_string(rival), 123456, 1, std::move(cb));
    });
    ASSERT_TRUE(won.isSuccess) << won.error;
    // Both start at 1000, so Elo expects a score of 0.5 from either side. A win moves the rating
    // by half the largest step: 32 * (1 - 0.5) = 16. Alice goes to 1016 and the rival to 984, and
    // the sum stays 2000.
    EXPECT_EQ(won.reply.result.atk_mmr, 16);
    EXPECT_EQ(won.reply.result.def_mmr, 16);
    EXPECT_EQ(LastFields("ksv/update_match_info"),
              (Fields{"access_token", "def_uid", "random", "result", "game_version"}));
    EXPECT_EQ(LastValue("ksv/update_match_info", "random"), "123456");
    EXPECT_EQ(ArenaRow(uid)["mmr"], 1016);
    EXPECT_EQ(ArenaRow(uid)["win"], 1);
    EXPECT_EQ(ArenaRow(rival)["mmr"], 984);
    EXPECT_EQ(ArenaRow(rival)["total"], 1);

    // The weak hero must be published before the fight, so that the reported loss agrees with the
    // heroes the server has.
    ASSERT_TRUE(publish(ArenaHeroes::kWeak));
    auto lost = Run<NetworkMsg_UpdateMatchInfo>([&](OnNetworkMsgCallback cb) {
        VexaManager::Instance().UpdateMatchInfo(std::to_string(rival), 7, 2, std::move(cb));
    });
    ASSERT_TRUE(lost.isSuccess);
    // The loss is reported as a positive size, and the caller has to subtract it. At 1016 against
    // 984 Alice is the favourite, so losing costs her more than an even match would. The exact
    // number is left open, and the saved rating is checked against the reply instead.
    EXPECT_GT(lost.reply.result.atk_mmr, 0) << "sizes, never negative";
    EXPECT_EQ(ArenaRow(uid)["mmr"], 1016 - lost.reply.result.atk_mmr);
    EXPECT_EQ(server->Table("matches").size(), 2u);
}

TEST_F(ArenaOperations, MatchRefusals) {
    const long long uid = LoginAs("alice");
    const long long rival = Rival("rival", 1000);
    const long long banned = Rival("banned", 1000);
    server->Hook("ban", {{"uid", std::to_string(banned)}, {"reason", "test"}});
    struct Case {
        std::string def;
        int random;
        int result;
        const char* error;
    };
    // In order: the player herself, a uid nobody has, a banned player, a negative seed, and a
    // result that is neither 1 nor 2. The banned player gets the same text as the unknown one, so
    // the reply does not reveal the ban.
    const Case cases[] = {
        {std::to_string(uid), 1, 1, "Invalid opponent"},    {"999", 1, 1, "Player not found"},
        {std::to_string(banned), 1, 1, "Player not found"}, {std::to_string(rival), -1, 1, "Invalid match"},
        {std::to_string(rival), 1, 3, "Invalid match"},
    };
    for (const auto& c : cases) {
        // The error texts repeat between rows, so the trace is built from the inputs to tell which
        // row failed.
        SCOPED_TRACE(c.def + " " + std::to_string(c.random) + " " + std::to_string(c.result));
        auto got = Run<NetworkMsg_UpdateMatchInfo>([&](OnNetworkMsgCallback cb) {
            VexaManager::Instance().UpdateMatchInfo(c.def, c.random, c.result, std::move(cb));
        });
        EXPECT_FALSE(got.isSuccess);
        EXPECT_EQ(got.error, c.error);
    }
    // A refused match must leave no trace: nothing is saved as a match, and the rival's rating has
    // not moved.
    EXPECT_TRUE(server->Table("matches").empty());
    EXPECT_EQ(ArenaRow(rival)["mmr"], 1000);
}

TEST_F(ArenaOperations, HeroInfoAndServerCombat) {
    LoginAs("alice");
    // Level 33 differs from the helper's default of 10, so the reply is shown to carry this
    // player's level.
    const long long rival = Rival("rival", 1000, 33, 2);
    auto hero = Run<NetworkMsg_GetHeroInfo>(
        [&](OnNetworkMsgCallback cb) { VexaManager::Instance().GetHeroInfo(std::to_string(rival), std::move(cb)); });
    ASSERT_TRUE(hero.isSuccess) << hero.error;
    EXPECT_EQ(hero.reply.info.uid, std::to_string(rival));
    EXPECT_EQ(hero.reply.info.hname, "rival");
    EXPECT_EQ(hero.reply.info.hdata, kSnapshot);
    EXPECT_EQ(hero.reply.info.hlvl, 33);
    EXPECT_EQ(hero.reply.info.hclass, 2);
    EXPECT_EQ(LastFields("ksv/get_hero_info"), (Fields{"access_token", "uid"}));

    auto missing = Run<NetworkMsg_GetHeroInfo>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().GetHeroInfo("424242", std::move(cb)); });
    EXPECT_FALSE(missing.isSuccess);
    EXPECT_EQ(missing.error, "Player not found");

    auto fight = Run<NetworkMsg_Combat>(
        [&](OnNetworkMsgCallback cb) { VexaManager::Instance().Combat(std::to_string(rival), std::move(cb)); });
    ASSERT_TRUE(fight.isSuccess) << fight.error;
    // The fight's course is not fixed here, so the check asks only that the text of the combat
    // names the rival.
    EXPECT_NE(fight.reply.combat.find("rival"), std::string::npos);
    EXPECT_EQ(LastFields("ksv/combat"), (Fields{"access_token", "def"}));
    // The same unknown uid as for the hero request. Only the refusal is checked this time, not its
    // text.
    auto unknown = Run<NetworkMsg_Combat>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().Combat("424242", std::move(cb)); });
    EXPECT_FALSE(unknown.isSuccess);
}
