// What the local server answers to requests a hostile or broken client sends: the
// wrong method, bodies over the size limit, cut short or of a shape it does not read.
// Each leaves the database as it was. Also the size limit as the game keeps it, and
// rewards whose reply never reached the player.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "online/ServerMessageLimit.h"
#include "online/messages/NetworkMsg_Cloud.h"
#include "online/messages/NetworkMsg_Social.h"
#include "server/LocalServerTest.h"

namespace {

// One request over a plain socket, written as given.
class RawConnection {
public:
    // The constructor raises no error. When the socket or the connect fails, connected_ stays
    // false and the next Send returns false, so a caller learns of it only by checking Send.
    explicit RawConnection(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The kernel wants the port in network byte order, as it does the address above. The int
        // is narrowed to 16 bits first.
        addr.sin_port = htons(static_cast<uint16_t>(port));
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawConnection() { Close(); }
    // Copies are ruled out because two objects holding the same descriptor would each close it.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Returns true only when every byte was handed to the kernel, which does not mean that the
    // server has read them. A caller that expects the server to answer before the end of the
    // request can ignore the result and go on to ReadAll.
    bool Send(const std::string& bytes) {
        size_t sent = 0;
        while (connected_ && sent < bytes.size()) {
            // One send may take only part of a large buffer, so the loop goes on from the first
            // unsent byte. MSG_NOSIGNAL turns a write to a connection the server has already
            // closed into an error return; otherwise SIGPIPE would end the whole test process.
            ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return connected_;
    }
    // Everything the server writes until it closes the connection (or 20 s pass).
    std::string ReadAll() {
        std::string out;
        // The steady clock is used since a change of the system time must not shorten or stretch
        // the wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd_, POLLIN, 0};
            // Waiting in slices of 100 ms brings a silent server back to the deadline check about
            // ten times a second. A plain recv would block past the deadline.
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[65536];
            ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            // Zero means the server closed its side and a negative value means the connection
            // failed. Either way the bytes read so far are returned, so a reply followed by a
            // reset is still seen.
            if (n <= 0) break;
            out.append(buf, static_cast<size_t>(n));
        }
        return out;
    }
    // May be called more than once. Resetting fd_ keeps the destructor, which runs after an
    // explicit Close, from closing a descriptor number that the process has since given to
    // something else.
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

// Builds the whole request as text. A declaredLength of -1 means the true size of the body, while
// a larger value promises bytes that never come, which is how the cut-short test makes its
// requests. Targets and bodies are inserted unescaped, so the caller has to encode them.
std::string Request(const std::string& method, const std::string& target, const std::string& contentType = "",
                    const std::string& body = "", long long declaredLength = -1) {
    // Connection: close asks the server to hang up after its reply. ReadAll takes that as the end,
    // and on a connection kept open it would go on waiting, up to its deadline.
    std::string text = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!contentType.empty()) text += "Content-Type: " + contentType + "\r\n";
    // Only a POST states a length, and it does so even for an empty body (Content-Length: 0). A
    // GET or HEAD ends at the blank line.
    if (method == "POST")
        text +=
            "Content-Length: " + std::to_string(declaredLength >= 0 ? declaredLength : (long long)body.size()) + "\r\n";
    return text + "\r\n" + body;
}

struct RawReply {
    // Stays 0 when no status line came back, so a dropped connection can never pass for one of the
    // expected codes.
    int status = 0;
    std::string body;
};

RawReply Exchange(int port, const std::string& request) {
    RawConnection connection(port);
    // The result is left unchecked on purpose: a server that refuses an oversized body may stop
    // reading before all of it is sent, and its reply is still worth reading. If nothing was sent
    // at all, the status of 0 shows it.
    connection.Send(request);
    const std::string text = connection.ReadAll();
    RawReply reply;
    // The prefix is nine characters long, so atoi starts at the code and stops at the space after
    // it: "HTTP/1.1 405 ..." gives 405.
    if (text.rfind("HTTP/1.1 ", 0) == 0) reply.status = std::atoi(text.c_str() + 9);
    // The body starts after the first blank line, four bytes past the place found. It is kept as
    // sent, without undoing any transfer encoding, so comparisons are with the exact bytes on the
    // wire.
    if (auto end = text.find("\r\n\r\n"); end != std::string::npos) reply.body = text.substr(end + 4);
    return reply;
}

// Every table a request could change (the request log, in memory, notes each one).
const char* const kTables[] = {"accounts",
                               "tokens",
                               "cloud_saves",
                               "cloud_save_history",
                               "cloud_save_history_bytes",
                               "arena",
                               "arena_offers",
                               "matches",
                               "stats_rank",
                               "chat",
                               "mail",
                               "rewards",
                               "reward_deliveries",
                               "bans",
                               "config",
                               "fg_accounts",
                               "fg_matches",
                               "fg_pending_purchases"};

// Gathers the listed tables into one value keyed by table name. Comparing two snapshots then finds
// a row added, removed or altered in any of them. A new table that requests can write to has to be
// added to kTables, or changes to it go unnoticed.
nlohmann::json Snapshot(GameServerProcess& server) {
    nlohmann::json all = nlohmann::json::object();
    for (const char* table : kTables) all[table] = server.Table(table);
    return all;
}

// An account logged in on the server: its uid and token.
std::pair<long long, std::string> SeedAndLogin(GameServerProcess& server) {
    // The account is seeded directly and then logged in by the ordinary call, whose reply carries
    // the token in "msg". The tests below send that token in requests that are valid apart from
    // the one thing under test.
    const long long uid = server.SeedAccount("alice", "secret-pass");
    return {uid, server.Post("vexa/login",
                             {{"username", "alice"}, {"password", "secret-pass"}, {"code", "kestrivon"}})["msg"]};
}

const std::string kForm = "application/x-www-form-urlencoded";
// Shared by the server's replies and by the error the game shows its player, so a change of
// wording on one side alone fails a test.
const std::string kLimitText = "Request too large: the limit is 16 MiB";

}  // namespace

using HostileTransport = LocalServerTest;

TEST_F(HostileTransport, EachIsRefusedInSoManyWordsAndChangesNothing) {
    const auto [uid, token] = SeedAndLogin(*server);
    // A save and a waiting reward are put in place first, so that a forged upload would have
    // something to overwrite and a reward call something to deliver. Without them a wrongly
    // accepted request could leave the tables looking the same.
    ASSERT_EQ(server->Post("ksv/upload_data", {{"access_token", token}, {"data", "the real save"}})["state"], 1);
    server->Hook("seed_reward", {{"uid", std::to_string(uid)}, {"title", "Gift"}, {"type", "gem"}, {"content", "77"}});
    // The parts are well formed and the credentials are right, so a refusal can only be about the
    // kind of body and not about a failed login.
    const std::string multipart =
        "--XyZ\r\nContent-Disposition: form-data; name=\"username\"\r\n\r\nalice\r\n"
        "--XyZ\r\nContent-Disposition: form-data; name=\"password\"\r\n\r\nsecret-pass\r\n"
        "--XyZ\r\nContent-Disposition: form-data; name=\"code\"\r\n\r\nkestrivon\r\n--XyZ--\r\n";
    const std::string overLimit =
        "access_token=" + token + "&data=" + std::string(kServerMessageMaxBytes, 'x');  // over by the prefix
    // Replies are compared as text, so the order of keys and the spacing matter here. The keys
    // stand in alphabetical order, as nlohmann::json writes them.
    const std::string postOnly = R"({"msg":"This call takes POST only","state":0})";
    const std::string unreadable =
        R"({"msg":"Unreadable request body: a form (application/x-www-form-urlencoded) is expected","state":0})";

    // One request with its exact expected answer. The text in what appears in the failure message
    // through SCOPED_TRACE.
    struct Case {
        const char* what;
        std::string request;
        int status;
        std::string body;
    };
    // The form of a refusal follows the family of the call. The vexa, ksv and test-hook calls
    // answer 200 with state 0, the first-generation ones 200 with rs 1009, and the moderator pages
    // a real 4xx status with plain text. HEAD has an empty body because HTTP sends none for that
    // method.
    std::vector<Case> cases = {
        {"login by GET, credentials in the URL",
         Request("GET", "/vexa/login?username=alice&password=secret-pass&code=kestrivon"), 200, postOnly},
        {"upload by GET", Request("GET", "/ksv/upload_data?access_token=" + token + "&data=forged"), 200, postOnly},
        {"rewards by GET", Request("GET", "/ksv/get_rewards?access_token=" + token), 200, postOnly},
        {"test hook by GET", Request("GET", "/__test/reset"), 200, postOnly},
        {"HEAD of a writing call", Request("HEAD", "/ksv/upload_data?access_token=" + token + "&data=forged"), 200, ""},
        {"first-generation register by GET",
         Request("GET", "/kestrivonre/connection.php?act=acc&med=reg&un=mallory&pw=secret1"), 200,
         R"({"msg":"This call takes POST only","rs":1009})"},
        {"moderator ban by GET", Request("GET", "/index.php/admin/ban_player_uid?uid=1&secret=guess"), 405,
         "This call takes POST only"},
        {"login as multipart", Request("POST", "/vexa/login", "multipart/form-data; boundary=XyZ", multipart), 200,
         unreadable},
        {"upload as a broken multipart",
         Request("POST", "/ksv/upload_data", "multipart/form-data; boundary=XyZ", "--XyZ\r\nno headers"), 200,
         unreadable},
        {"login as JSON",
         Request("POST", "/vexa/login", "application/json",
                 R"({"username":"alice","password":"secret-pass","code":"kestrivon"})"),
         200, unreadable},
        {"upload as plain text", Request("POST", "/ksv/upload_data", "text/plain", "access_token=" + token + "&data=x"),
         200, unreadable},
        {"moderator ban as JSON",
         Request("POST", "/index.php/admin/ban_player_uid", "application/json", R"({"uid":1})"), 400,
         "Unreadable request body: a form (application/x-www-form-urlencoded) is expected"},
        {"upload over the limit", Request("POST", "/ksv/upload_data", kForm, overLimit), 200,
         R"({"msg":")" + kLimitText + R"(","state":0})"},
        {"first-generation call over the limit",
         Request("POST", "/kestrivonre/connection.php", kForm,
                 "act=acc&pw=" + std::string(kServerMessageMaxBytes, 'x')),
         200, R"({"msg":")" + kLimitText + R"(","rs":1009})"},
    };
    // Two lengths for one body: which one a proxy in front believed cannot be known.
    for (const std::string& second : {std::string("13"), std::string("5")}) {
        // The body "chat=hi&x=yyy" is 13 bytes long. With 13 sent twice the two headers agree and
        // the request is still refused; with 13 and 5 a reader trusting the second would stop
        // after "chat=". These requests are written out by hand since Request writes a single
        // length.
        cases.push_back({"two Content-Length headers",
                         "POST /ksv/send_chat HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: " +
                             kForm + "\r\nContent-Length: 13\r\nContent-Length: " + second + "\r\n\r\nchat=hi&x=yyy",
                         400,
                         second == "13" ? "Bad request: more than one Content-Length"
                                        : "Bad request: its Content-Length does not read"});
    }
    // Taken after the setup and before the first case, so the seeded save and reward belong to the
    // expected state.
    const nlohmann::json before = Snapshot(*server);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RawReply reply = Exchange(server->Port(), c.request);
        // Status 0 here means that no reply was read. The body is cut to 300 characters to keep
        // the failure message short.
        EXPECT_EQ(reply.status, c.status) << reply.body.substr(0, 300);
        EXPECT_EQ(reply.body, c.body);
        // Compared after each request instead of once at the end, so that a change is pinned on
        // the request that made it.
        EXPECT_EQ(Snapshot(*server), before);
    }

    // What the game reads by GET still answers by GET.
    EXPECT_EQ(Exchange(server->Port(), Request("GET", "/vexa/ping")).body, "1");
    EXPECT_EQ(Exchange(server->Port(), Request("GET", "/kestrivonre/services/api/ping.php")).body, "1");
    // Only the state is checked, since the time itself differs from run to run.
    auto time = nlohmann::json::parse(Exchange(server->Port(), Request("GET", "/vexa/get_server_time")).body);
    EXPECT_EQ(time["state"], 1);
    auto version = nlohmann::json::parse(Exchange(server->Port(), Request("GET", "/ksv/get_game_version_numb")).body);
    EXPECT_EQ(version["msg"], "1");
    EXPECT_EQ(Exchange(server->Port(), Request("GET", "/index.php/news")).status, 200);
    // An unknown path gets a 404, not the answer for calls that take POST only.
    EXPECT_EQ(Exchange(server->Port(), Request("GET", "/ksv/no_such_call")).status, 404);
}

TEST_F(HostileTransport, ABodyCutShortIsNeverActedOn) {
    const auto [uid, token] = SeedAndLogin(*server);
    ASSERT_EQ(server->Post("ksv/upload_data", {{"access_token", token}, {"data", "the whole save"}})["state"], 1);
    server->Hook("seed_reward", {{"uid", std::to_string(uid)}, {"title", "Gift"}, {"type", "gem"}, {"content", "77"}});
    // The reward seeded above is part of this state, still undelivered.
    const nlohmann::json before = Snapshot(*server);

    // Half of each declared body, then the client hangs up. Cut anywhere, the first
    // half of an upload reads as a complete (shorter) save.
    const std::string upload = "access_token=" + token + "&data=" + std::string(300000, 'i') + "&device_uid=d";
    // Half of each body is a believable request by itself. The registration is 126 bytes long, so
    // its first 63 hold the username, password and email whole plus one filler x. The upload's
    // half ends inside the run of i, with the token complete and about 150,000 characters of data.
    // Acting on either would leave a new account or a shortened save.
    const std::vector<std::pair<std::string, std::string>> cuts = {
        {"/ksv/upload_data", upload},
        {"/ksv/send_chat", "access_token=" + token + "&chat=" + std::string(100, 'c')},
        {"/vexa/register", "username=mallory&password=secret-pass&email=m%40example.com&x=" + std::string(64, 'x')},
    };
    for (const auto& [path, body] : cuts) {
        SCOPED_TRACE(path);
        RawConnection connection(server->Port());
        // The declared length is that of the whole body while only the first half is sent, so the
        // server is left waiting for the rest. Send is asserted here because a request that never
        // left would make the test pass without testing anything.
        ASSERT_TRUE(connection.Send(
            Request("POST", path, kForm, body.substr(0, body.size() / 2), static_cast<long long>(body.size()))));
        // Closed without reading a reply: the hang-up itself is what the server has to handle.
        connection.Close();
    }
    // A server acting on a cut body does so the moment the connection closes.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // One comparison covers all three cuts, since none of them may have left a trace.
    EXPECT_EQ(Snapshot(*server), before);
    auto download = server->Post("ksv/download_data", {{"access_token", token}});
    // The reply's "msg" is itself JSON text holding the save record, hence the second parse.
    EXPECT_EQ(nlohmann::json::parse(download["msg"].get<std::string>())["data"], "the whole save");
}

TEST_F(HostileTransport, ACloudSaveUploadsOnlyWhenItsDownloadFitsTheLimit) {
    const std::string token = SeedAndLogin(*server).second;
    // 4.5 MiB of backslashes: 13.5 MiB as a form, 18 MiB in the download's double
    // escaping.
    const std::string escaped(4u * 1024u * 1024u + 512u * 1024u, '\\');
    // In a form each backslash becomes %5C, three bytes, so 4.5 MiB grows to 13.5 and the request
    // is within the limit. In the download it is escaped once in the record and again in the
    // envelope, four bytes in all, which makes 18 MiB. Accepting the upload would store a save
    // that could not be sent back.
    auto refused = server->Post("ksv/upload_data", {{"access_token", token}, {"data", escaped}});
    EXPECT_EQ(refused, (nlohmann::json{{"state", 0}, {"msg", "Cloud save too large: the limit is 16 MiB"}}));
    EXPECT_TRUE(server->Table("cloud_saves").empty());

    // Every byte the download escapes, once or twice, comes back as uploaded; the
    // reply is the envelope around the record's JSON text.
    std::string every;
    // Covers the control characters and the rest of ASCII up to 127. It starts at 1, so the zero
    // byte is not part of the test.
    for (int c = 1; c < 128; ++c) every += static_cast<char>(c);
    // Adds UTF-8 characters of two, three and four bytes, then quotes and a backslash, which need
    // escaping at both levels.
    every += "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80 \"quoted\" \\ end";
    ASSERT_EQ(server->Post("ksv/upload_data", {{"access_token", token}, {"data", every}})["state"], 1);
    // A client of its own gives access to the raw reply text, which server->Post hands back
    // already parsed.
    httplib::Client client("127.0.0.1", server->Port());
    auto res = client.Post("/ksv/download_data", "access_token=" + token, kForm.c_str());
    ASSERT_TRUE(res);
    const auto row = server->Table("cloud_saves")[0];
    // The checksum and device fields are copied from the stored row, so the test fixes the shape
    // of the record without working out their values itself.
    const nlohmann::json record = {{"data", every},
                                   {"update_checksum", row["update_checksum"]},
                                   {"device_uid", row["device_uid"]},
                                   {"device_update", row["device_update"]}};
    // The inner dump turns the record into text and the outer one escapes that text again.
    // Equality of the two strings therefore covers the order of keys and each escape, not just the
    // decoded values.
    EXPECT_EQ(res->body, (nlohmann::json{{"state", 1}, {"msg", record.dump()}}).dump());
}

TEST_F(HostileTransport, TheGameKeepsTheSameLimit) {
    LoginAs("alice");
    // 10 MiB uploads and comes back whole: the game reads replies of the server's size.
    const std::string big(10u * 1024u * 1024u, 'b');
    auto upload = Run<NetworkMsg_UploadData>(
        [&](OnNetworkMsgCallback cb) { VexaManager::Instance().UploadData(big, std::move(cb)); }, 60.0);
    ASSERT_TRUE(upload.isSuccess) << upload.error;
    auto download = Run<NetworkMsg_GetDownloadData>(
        [](OnNetworkMsgCallback cb) { VexaManager::Instance().DownloadData(std::move(cb)); }, 60.0);
    ASSERT_TRUE(download.isSuccess) << download.error;
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both 10 MiB strings on a failure.
    EXPECT_TRUE(download.reply.info.data == big);

    // Over the limit: the player reads why, and the cloud copy stays.
    const std::string tooBig(kServerMessageMaxBytes, 'b');
    // The data alone is as long as the whole limit, so the other fields of the upload take the
    // message over it.
    auto refused = Run<NetworkMsg_UploadData>(
        [&](OnNetworkMsgCallback cb) { VexaManager::Instance().UploadData(tooBig, std::move(cb)); }, 60.0);
    EXPECT_FALSE(refused.isSuccess);
    EXPECT_EQ(refused.error, kLimitText);
    // The stored checksum is still the one reported for the first upload, which shows that the
    // refused save did not replace it.
    EXPECT_EQ(server->Table("cloud_saves")[0]["update_checksum"], upload.reply.info.update_checksum);
}

TEST_F(HostileTransport, RewardsWhoseReplyNeverArrivedComeWithTheNextCall) {
    const long long uid = LoginAs("alice");
    server->Hook("seed_reward", {{"uid", std::to_string(uid)}, {"title", "Gift"}, {"type", "gem"}, {"content", "77"}});
    // The reply is written after the player's client has given up and hung up.
    server->Fault("ksv/get_rewards", "delay", {{"ms", "400"}});
    {
        // A plain socket stands in for the game here, using the game's own token, so the server
        // sees the same account ask and then vanish.
        RawConnection connection(server->Port());
        ASSERT_TRUE(connection.Send(
            Request("POST", "/ksv/get_rewards", kForm, "access_token=" + VexaManager::Instance().Token())));
        connection.Close();
    }
    // Outlasts the 400 ms delay by half a second, so the server has tried to write its reply to
    // the closed connection before the tables are read.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    // The reward must still count as undelivered. Marking it when the request arrived would lose
    // it for the player.
    EXPECT_EQ(server->Table("rewards")[0]["delivered"], 0);
    EXPECT_TRUE(server->Table("reward_deliveries").empty());

    auto got =
        Run<NetworkMsg_GetRewards>([](OnNetworkMsgCallback cb) { VexaManager::Instance().GetRewards(std::move(cb)); });
    ASSERT_TRUE(got.isSuccess) << got.error;
    ASSERT_EQ(got.reply.rewardList.rewards.size(), 1u);
    EXPECT_EQ(got.reply.rewardList.rewards[0].content, "77");
    // Delivered once written out: the next call has nothing.
    ASSERT_TRUE(PumpFramesUntil([&] { return server->Table("rewards")[0]["delivered"] == 1; }));
    // One row, from the game's own call: the abandoned request added none. The mark is waited for
    // above because the server sets it once the reply is written, which can be just after the game
    // has read it.
    EXPECT_EQ(server->Table("reward_deliveries").size(), 1u);
    auto again =
        Run<NetworkMsg_GetRewards>([](OnNetworkMsgCallback cb) { VexaManager::Instance().GetRewards(std::move(cb)); });
    ASSERT_TRUE(again.isSuccess);
    EXPECT_TRUE(again.reply.rewardList.rewards.empty());
}
