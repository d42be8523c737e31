// Cloud save, stats ranking, world chat, mail and server rewards against the local
// server.
#include "online/messages/NetworkMsg_Cloud.h"
#include "online/messages/NetworkMsg_Social.h"
#include "online/messages/NetworkMsg_Stats.h"
#include "platform/device/Device.h"
#include "server/LocalServerTest.h"

using Fields = std::vector<std::string>;
using CloudSaveOperations = LocalServerTest;
using SocialOperations = LocalServerTest;

// An account that never uploaded gets two different answers. The download fails with a text, while
// the latest-upload query succeeds with empty fields. Callers therefore have to look at
// last_update, not at isSuccess, to learn that there is no save.
TEST_F(CloudSaveOperations, NothingUploadedYet) {
    LoginAs("alice");
    auto download = Run<NetworkMsg_GetDownloadData>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().DownloadData(std::move(cb)); });
    EXPECT_FALSE(download.isSuccess);
    EXPECT_EQ(download.error, "No cloud data found");
    auto info = Run<NetworkMsg_GetLatestUploadInfo>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().GetLatestUploadInfo(std::move(cb)); });
    ASSERT_TRUE(info.isSuccess) << info.error;
    EXPECT_EQ(info.reply.info.last_update, "");
    EXPECT_EQ(info.reply.info.device_uid, "");
}

// Sends a save up, reads it back and asks for its summary, checking that all three replies agree
// on checksum, device and time.
TEST_F(CloudSaveOperations, UploadThenDownloadTheSameText) {
    LoginAs("alice");
    // Fixing the server's clock first lets last_update be compared with an exact text at the end
    // of the test.
    server->Hook("clock", {{"fixed", "2024-03-01 10:20:30"}});
    // 200 * 1024 letters plus a 14-character tail, 204814 bytes in all. The tail holds quotes and
    // &, =, + and %, which separate or escape fields in a form body, so one missed escape would
    // change or cut the text compared after the download.
    const std::string save = std::string(200 * 1024, 'a') + "{\"gold\":5}&=+%";
    auto upload = Run<NetworkMsg_UploadData>(
        [&](OnNetworkMsgCallback cb) { VexaManager::Instance().UploadData(save, std::move(cb)); });
    ASSERT_TRUE(upload.isSuccess) << upload.error;
    // Only the length is checked here. That the value belongs to this save shows further down,
    // where the download has to return the same checksum.
    EXPECT_EQ(upload.reply.info.update_checksum.size(), 64u);
    // Vectors compare element by element, so the order of the field names counts as well as the
    // names.
    EXPECT_EQ(LastFields("ksv/upload_data"), (Fields{"access_token", "data", "device_uid", "device_update"}));
    EXPECT_TRUE(Logged(LogLevel::Info, "device_uid " + Device::UniqueId() + "  " + Device::DeviceName()));

    auto download = Run<NetworkMsg_GetDownloadData>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().DownloadData(std::move(cb)); });
    ASSERT_TRUE(download.isSuccess) << download.error;
    EXPECT_EQ(download.reply.info.data, save);
    EXPECT_EQ(download.reply.info.update_checksum, upload.reply.info.update_checksum);
    EXPECT_EQ(download.reply.info.device_uid, Device::UniqueId());
    EXPECT_EQ(download.reply.info.device_update, Device::DeviceName());

    auto info = Run<NetworkMsg_GetLatestUploadInfo>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().GetLatestUploadInfo(std::move(cb)); });
    ASSERT_TRUE(info.isSuccess);
    EXPECT_EQ(info.reply.info.last_update, "2024-03-01 10:20:30");
    EXPECT_EQ(info.reply.info.device_update, Device::DeviceName());
}

// Runs two uploads past the limit, so that both the trimming and its direction show.
TEST_F(CloudSaveOperations, HistoryKeepsTheLastTenUploads) {
    LoginAs("alice");
    for (int i = 0; i < 12; ++i) {
        // Each upload has to succeed before the next one starts, which keeps the numbers in the
        // texts equal to the order of arrival.
        ASSERT_TRUE(Run<NetworkMsg_UploadData>([&](OnNetworkMsgCallback cb) {
                        VexaManager::Instance().UploadData("save " + std::to_string(i), std::move(cb));
                    }).isSuccess);
    }
    auto history = server->Table("cloud_save_history");
    ASSERT_EQ(history.size(), 10u);
    // Uploads 0 to 11 make twelve. With ten kept, "save 0" and "save 1" are gone and the oldest
    // row left is "save 2".
    EXPECT_EQ(history.front()["data"], "save 2");
    // The current save sits in a table of its own and follows the newest upload, not the front of
    // the history.
    EXPECT_EQ(server->Table("cloud_saves")[0]["data"], "save 11");
}

// Ranks three accounts: alice submits through the client, while bob and carl are seeded straight
// into the server. The first half covers order and filtering, the second what happens when alice's
// next submission is marked invalid.
TEST_F(SocialOperations, StatsRankingKeepsTheLatestValidValues) {
    const long long uid = LoginAs("alice");
    const long long other = server->SeedAccount("bob", "secret-pass");
    server->Hook("seed_stats", {{"uid", std::to_string(other)}, {"phys_atk", "50"}});
    const long long invalid = server->SeedAccount("carl", "secret-pass");
    // With 999 carl would lead the list, so his absence from the ranking can only come from the
    // invalid flag.
    server->Hook("seed_stats", {{"uid", std::to_string(invalid)}, {"phys_atk", "999"}, {"invalid", "1"}});

    auto submit = Run<NetworkMsg_SubmitStatsRank>([](OnNetworkMsgCallback cb) {
        VexaManager::Instance().SubmitStatsRank(100, 70, 3, 4, 5, 6, 7, true, std::move(cb));
    });
    ASSERT_TRUE(submit.isSuccess) << submit.error;
    EXPECT_EQ(LastFields("ksv/submit_stats_rank"), (Fields{"access_token", "invalid", "hp", "phys_atk", "attack_rating",
                                                           "phys_def", "evasion", "attack_speed", "crit_chance"}));
    // The client sends the opposite of its last argument: true goes out as invalid "0", and false,
    // further down, as "1".
    EXPECT_EQ(LastValue("ksv/submit_stats_rank", "invalid"), "0");

    auto ranks = Run<NetworkMsg_GetStatsRank>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().GetStatsRank(std::move(cb)); });
    ASSERT_TRUE(ranks.isSuccess) << ranks.error;
    // A reference into the reply, not a copy. It is read only before ranks is assigned again
    // below.
    const auto& list = ranks.reply.rankList.ranks;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].uid, std::to_string(uid));
    // The ranking goes by phys_atk at this point: the second number submitted, 70, stands above
    // bob's seeded 50. The 100 submitted as hp plays no part.
    EXPECT_EQ(list[0].val, 70);
    EXPECT_EQ(list[0].hname, "alice");
    EXPECT_EQ(list[1].val, 50);

    // Changes the ranked column on the running server. The checks that follow look at who is
    // listed, not at the values.
    server->Hook("config", {{"key", "stats_column"}, {"value", "hp"}});
    ASSERT_TRUE(Run<NetworkMsg_SubmitStatsRank>([](OnNetworkMsgCallback cb) {
                    // The same numbers as before with only the last argument turned, so alice
                    // replaces her own valid entry with an invalid one.
                    VexaManager::Instance().SubmitStatsRank(100, 70, 3, 4, 5, 6, 7, false, std::move(cb));
                }).isSuccess);
    EXPECT_EQ(LastValue("ksv/submit_stats_rank", "invalid"), "1");
    ranks = Run<NetworkMsg_GetStatsRank>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().GetStatsRank(std::move(cb)); });
    ASSERT_EQ(ranks.reply.rankList.ranks.size(), 1u) << "an invalid submission leaves the player out";
    // Bob stays although his seed named only phys_atk and the ranking now goes by hp.
    EXPECT_EQ(ranks.reply.rankList.ranks[0].uid, std::to_string(other));
}

// Follows a chat line from sending to reading back, including its number, the trimming of its text
// and the start line of a query.
TEST_F(SocialOperations, ChatLinesComeBackAsJsonTextsInOrder) {
    LoginAs("alice");
    server->Hook("clock", {{"fixed", "2024-03-01 10:20:30"}});
    // Bob's line is stored first and takes number 1, so the line alice sends next has to be number
    // 2.
    server->Hook("seed_chat", {{"s", "bob"}, {"c", "first"}});
    // The outer spaces have to go and the inner quotes have to stay. The quotes pass through two
    // layers of JSON, since each line is itself a JSON text inside the reply.
    auto sent = Run<NetworkMsg_SendChat>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().SendChat("  hello \"world\"  ", std::move(cb)); });
    ASSERT_TRUE(sent.isSuccess) << sent.error;
    EXPECT_EQ(LastFields("ksv/send_chat"), (Fields{"chat", "game_version", "access_token"}));

    auto chat =
        Run<NetworkMsg_GetChat>([](OnNetworkMsgCallback cb) { VexaManager::Instance().GetChat(1, std::move(cb)); });
    ASSERT_TRUE(chat.isSuccess) << chat.error;
    EXPECT_EQ(LastFields("ksv/get_chat"), (Fields{"from_line", "game_version"}));
    EXPECT_EQ(LastValue("ksv/get_chat", "from_line"), "1");
    const auto& lines = chat.reply.content.chats;
    ASSERT_EQ(lines.size(), 2u);
    // The reply carries lines as strings, so each one needs a parse of its own before its members
    // can be read.
    auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["n"], 2);
    EXPECT_EQ(second["s"], "alice");
    EXPECT_EQ(second["c"], "hello \"world\"");
    EXPECT_EQ(second["t"], "2024-03-01 10:20:30");

    auto later =
        Run<NetworkMsg_GetChat>([](OnNetworkMsgCallback cb) { VexaManager::Instance().GetChat(2, std::move(cb)); });
    EXPECT_EQ(later.reply.content.chats.size(), 1u);

    // Nothing is left of this text once its spaces are trimmed, and an empty line is refused.
    auto blank = Run<NetworkMsg_SendChat>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().SendChat("   ", std::move(cb)); });
    EXPECT_FALSE(blank.isSuccess);
}

// No LoginAs here, on purpose: the call has to work for a player without a token, and its one
// field is latest_id.
TEST_F(SocialOperations, MailNeedsNoLogin) {
    server->Hook("seed_mail", {{"sender", "Team"}, {"content", "Welcome"}});
    server->Hook("seed_mail", {{"sender", "Team"}, {"content", "Update"}});
    auto mail =
        Run<NetworkMsg_GetMail>([](OnNetworkMsgCallback cb) { VexaManager::Instance().GetMail(std::move(cb)); });
    ASSERT_TRUE(mail.isSuccess) << mail.error;
    EXPECT_EQ(LastFields("ksv/get_mail"), Fields{"latest_id"});
    // With no mail read before, the client asks from 0 and gets both seeded mails, in the order
    // they were seeded.
    EXPECT_EQ(LastValue("ksv/get_mail", "latest_id"), "0");
    ASSERT_EQ(mail.reply.mailList.mails.size(), 2u);
    EXPECT_EQ(mail.reply.mailList.mails[0].sender, "Team");
    EXPECT_EQ(mail.reply.mailList.mails[1].content, "Update");
}

// Fetching rewards also marks them as delivered, so a client that drops the reply can't get them
// by asking again.
TEST_F(SocialOperations, RewardsAreDeliveredOnce) {
    const long long uid = LoginAs("alice");
    server->Hook(
        "seed_reward",
        {{"uid", std::to_string(uid)}, {"title", "Gift"}, {"msg", "For you"}, {"type", "gold"}, {"content", "500"}});
    server->Hook("seed_reward",
                 {{"uid", std::to_string(uid)}, {"title", "Gem"}, {"msg", ""}, {"type", "gem"}, {"content", "5"}});
    auto first =
        Run<NetworkMsg_GetRewards>([](OnNetworkMsgCallback cb) { VexaManager::Instance().GetRewards(std::move(cb)); });
    ASSERT_TRUE(first.isSuccess) << first.error;
    EXPECT_EQ(LastFields("ksv/get_rewards"), Fields{"access_token"});
    const auto& rewards = first.reply.rewardList.rewards;
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].title, "Gift");
    EXPECT_EQ(rewards[0].msg, "For you");
    EXPECT_EQ(rewards[0].type, "gold");
    // The amount stays text. Its meaning depends on type, so the reader of the reward has to
    // convert it.
    EXPECT_EQ(rewards[0].content, "500");
    EXPECT_EQ(rewards[1].type, "gem");

    auto second =
        Run<NetworkMsg_GetRewards>([](OnNetworkMsgCallback cb) { VexaManager::Instance().GetRewards(std::move(cb)); });
    ASSERT_TRUE(second.isSuccess);
    // Having nothing left to deliver is a success with an empty list, not an error.
    EXPECT_TRUE(second.reply.rewardList.rewards.empty());
    // One row for each reward from the first call; the second call added none.
    EXPECT_EQ(server->Table("reward_deliveries").size(), 2u);
}
