// What a hostile client sends the local server, and what it answers: secrets kept out
// of the request log whatever the body's shape, moderator guesses slowed per sender,
// growth bounded per account, forged arena results and unprintable arena names
// refused with the database unchanged.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "server/ArenaHeroes.h"
#include "server/GameServerProcess.h"

namespace {

// One request on its own connection from a chosen loopback address; the whole reply
// (empty when none came).
std::string RawText(int port, const std::string& request, const char* from = "127.0.0.1") {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return "";
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
    std::string reply;
    // The chain stops at the first step that fails and leaves the reply empty, as does a send that
    // takes only part of the request. MSG_NOSIGNAL turns a write to a connection the server
    // already closed into an error instead of a SIGPIPE that would end the test process.
    if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
        connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0 &&
        send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buf[4096];
        // Reading ends when recv returns 0 or an error, so the request has to ask for Connection:
        // close. On a kept-alive connection the loop would block until the server dropped it.
        ssize_t n;
        while ((n = recv(fd, buf, sizeof buf, 0)) > 0) reply.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    return reply;
}

// The reply body (empty when none came).
std::string RawRequest(int port, const std::string& request, const char* from = "127.0.0.1") {
    const std::string reply = RawText(port, request, from);
    // The first blank line ends the headers, and the 4 added below skips its CR LF CR LF. A reply
    // without one gives the same empty string as a reply whose body is empty.
    const size_t body = reply.find("\r\n\r\n");
    return body == std::string::npos ? "" : reply.substr(body + 4);
}

// Sends the body byte for byte with no encoding, so a caller can post malformed text or a body
// that contradicts its Content-Type. The path goes in without a leading slash, and Content-Length
// counts bytes, so an embedded NUL or a broken sequence still arrives whole.
std::string RawPost(int port, const std::string& path, const std::string& body, const char* from = "127.0.0.1",
                    const std::string& type = "application/x-www-form-urlencoded") {
    return RawRequest(port,
                      "POST /" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: " + type +
                          "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
                      from);
}

// Reads in binary so that bytes compare exactly. A file that does not exist gives an empty string
// rather than an error, which callers rely on when they add a side file that may be absent.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The account's token, logged in with the form the game sends.
std::string Login(GameServerProcess& server, const std::string& name) {
    auto reply = server.Post("vexa/login", {{"username", name}, {"password", "secret-pass"}, {"code", "kestrivon"}});
    // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and so need a
    // void function. After a failed login the caller goes on with whatever msg held, and the dump
    // shows why.
    EXPECT_EQ(reply.value("state", 0), 1) << reply.dump();
    return reply.value("msg", "");
}

// The server wraps its data as JSON text inside the msg string, so it is parsed a second time
// here. With exceptions turned off, unreadable text gives a discarded value, and a missing msg
// gives JSON null.
nlohmann::json Payload(const nlohmann::json& reply) {
    return nlohmann::json::parse(reply.value("msg", std::string("null")), nullptr, false);
}

}  // namespace

// ---- The request log -----------------------------------------------------------

TEST(HostileRequests, TheRequestLogRedactsSecretsInEveryBodyShape) {
    GameServerProcess server;
    const int port = server.Port();
    // One body to post and what the log must show for it. The declared type and the body's real
    // format are separate fields, so a shape can pair a JSON or multipart body with a form's
    // Content-Type.
    struct Shape {
        const char* what;
        std::string type;
        std::string body;
        std::vector<std::pair<std::string, std::string>> logged;  // fields expected, in order
    };
    const std::string boundary = "----kestrivon42";
    // The part name PassWord checks that names match in any case. The file part is logged by its
    // size alone: its content, secret-file, is 11 characters, hence the 11 bytes expected below,
    // and its filename must not be logged in place of that.
    const std::string multipart =
        "--" + boundary + "\r\nContent-Disposition: form-data; name=\"username\"\r\n\r\nbob\r\n--" + boundary +
        "\r\nContent-Disposition: form-data; name=\"PassWord\"\r\n\r\nsecret-multipart\r\n--" + boundary +
        "\r\nContent-Disposition: form-data; name=\"save\"; filename=\"password.txt\"\r\n"
        "Content-Type: text/plain\r\n\r\nsecret-file\r\n--" +
        boundary + "--\r\n";
    // The closing quote and brace are left off, so no field can be picked out. The log then holds
    // one entry that gives the body's length, computed from this string so that the expectation
    // follows any edit to it.
    const std::string cutJson = R"({"username":"bob","password":"secret-json5)";
    // Without an equals sign the whole text parses as one field name with an empty value. Logging
    // that name would reveal the password inside it, so its length stands in: 33 bytes here.
    const std::string oddForm = "user name:bob password:secret-odd";
    const Shape shapes[] = {
        {"form, names in any case",
         "application/x-www-form-urlencoded",
         "username=bob&Password=secret-form1&PW=secret-form2&Access_Token=secret-form3&SECRET=secret-form4"
         "&new_password=secret-form5&code=kestrivon",
         {{"username", "bob"},
          {"Password", "<redacted>"},
          {"PW", "<redacted>"},
          {"Access_Token", "<redacted>"},
          {"SECRET", "<redacted>"},
          {"new_password", "<redacted>"},
          {"code", "kestrivon"}}},
        {"JSON",
         "application/json",
         R"({"username":"bob","Password":"secret-json1","profile":{"token":"secret-json2","level":3},"list":[{"pw":"secret-json3"}]})",
         {{"username", "bob"},
          {"Password", "<redacted>"},
          {"profile", R"({"token":"<redacted>","level":3})"},
          {"list", R"([{"pw":"<redacted>"}])"}}},
        {"JSON sent as a form",
         "application/x-www-form-urlencoded",
         R"(  {"username":"bob","password":"secret-json4"})",
         {{"username", "bob"}, {"password", "<redacted>"}}},
        {"JSON cut short",
         "application/json",
         cutJson,
         {{"<body>", std::to_string(cutJson.size()) + " bytes, not readable as JSON"}}},
        {"multipart sent as a form",
         "application/x-www-form-urlencoded",
         multipart,
         {{"username", "bob"}, {"PassWord", "<redacted>"}, {"save", "<file of 11 bytes>"}}},
        {"a form whose field name holds the text",
         "application/x-www-form-urlencoded",
         oddForm,
         {{"<field name of " + std::to_string(oddForm.size()) + " bytes>", ""}}},
    };
    // Every shape posts to the same path and the log grows by one row each time, so the last row
    // belongs to the shape just sent. These logins need not succeed, since the test looks at the
    // log and not at the reply.
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.what);
        RawPost(port, "vexa/login", shape.body, "127.0.0.1", shape.type);
        auto rows = server.Requests("vexa/login");
        // Fatal, because calling back() on an empty array below would be undefined behaviour.
        ASSERT_FALSE(rows.empty());
        std::vector<std::pair<std::string, std::string>> logged;
        // Each logged field is a two-element array of name and value. Copying them into a vector
        // of pairs makes the comparison cover order, duplicates and unexpected extra fields, which
        // a lookup by name would miss.
        for (const auto& f : rows.back()["fields"]) logged.emplace_back(f[0], f[1]);
        EXPECT_EQ(logged, shape.logged);
    }
    // A query string, as a get carries it.
    RawRequest(port,
               "GET /vexa/login?username=bob&passWord=secret-query&Token=secret-query2 HTTP/1.1\r\n"
               "Host: 127.0.0.1\r\nConnection: close\r\n\r\n");
    auto get = server.Requests("vexa/login").back();
    EXPECT_EQ(get["method"], "GET");
    EXPECT_EQ(GameServerProcess::FieldValue(get, "passWord"), "<redacted>");
    EXPECT_EQ(GameServerProcess::FieldValue(get, "Token"), "<redacted>");
    // A real multipart body is refused before any route reads it; its parts are logged
    // by name, and nothing of it is kept in clear.
    RawPost(port, "vexa/login", multipart, "127.0.0.1", "multipart/form-data; boundary=" + boundary);
    const auto refused = server.Requests("vexa/login").back();
    std::vector<std::pair<std::string, std::string>> parts;
    for (const auto& f : refused["fields"]) parts.emplace_back(f[0], f[1]);
    EXPECT_EQ(parts, (std::vector<std::pair<std::string, std::string>>{
                         {"username", "bob"}, {"PassWord", "<redacted>"}, {"save", "<file of 11 bytes>"}}));

    // A part whose name is not quoted is redacted by its name as well.
    RawPost(port, "vexa/login",
            "--b\r\nContent-Disposition: form-data; name=Password\r\n\r\nsecret-unquoted\r\n--b--\r\n", "127.0.0.1",
            "multipart/form-data; boundary=b");
    EXPECT_EQ(GameServerProcess::FieldValue(server.Requests("vexa/login").back(), "Password"), "<redacted>");
    // A value shaped like a token is redacted whatever its field's name, and so is a
    // token in a path, which a 404 logs too.
    const std::string token = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    RawPost(port, "vexa/login", "username=bob&note=" + token);
    EXPECT_EQ(GameServerProcess::FieldValue(server.Requests("vexa/login").back(), "note"), "<redacted>");
    RawPost(port, "vexa/login", "{\"username\":\"bob\",\"note\":\"" + token + "\"}", "127.0.0.1", "application/json");
    EXPECT_EQ(GameServerProcess::FieldValue(server.Requests("vexa/login").back(), "note"), "<redacted>");
    RawRequest(port, "GET /ksv/" + token + "/download_data HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    // The row is looked up by its path after redaction. Finding exactly one shows that the log
    // replaced just the token segment and left the rest of the path usable for a search.
    EXPECT_EQ(server.Requests("ksv/<redacted>/download_data").size(), 1u);
    // The device id the game sends (32 digits) stays readable.
    RawPost(port, "vexa/login", "username=bob&device_uid=0123456789abcdef0123456789abcdef");
    EXPECT_EQ(GameServerProcess::FieldValue(server.Requests("vexa/login").back(), "device_uid"),
              "0123456789abcdef0123456789abcdef");

    // Each planted password or token value above, apart from the 64-digit one, starts with the
    // same prefix, so one search over the whole table covers every shape. A new case has to keep
    // that prefix or it escapes this check.
    const std::string all = server.Table("request_log").dump();
    EXPECT_EQ(all.find("secret-"), std::string::npos) << all;
    EXPECT_EQ(all.find(token), std::string::npos) << all;
    EXPECT_EQ(server.ServerLog().find(token), std::string::npos);
}

// Sends 4116 requests numbered 0 to 4115 against a bound of 4096, so numbers 0 to 19 must have
// been dropped and the rows left run from 20 to 4115.
TEST(HostileRequests, TheRequestLogIsBoundedAndKeptOnlyWithTestHooks) {
    GameServerProcess server;
    const size_t kept = 4096;  // the server's bound
    for (size_t i = 0; i < kept + 20; ++i) RawPost(server.Port(), "ksv/get_mail", "latest_id=" + std::to_string(i));
    auto rows = server.Table("request_log");
    ASSERT_EQ(rows.size(), kept);
    // In the raw table the fields column is JSON text, not an array as in Requests, so the value
    // is searched with its quotes. Without them, 20 would also match inside a number such as 4020.
    EXPECT_NE(rows.back()["fields"].get<std::string>().find("\"" + std::to_string(kept + 19) + "\""),
              std::string::npos);
    EXPECT_NE(rows.front()["fields"].get<std::string>().find("\"20\""), std::string::npos) << "the oldest went first";

    // Nothing of a request reaches the database file, with or without the hooks.
    for (bool hooks : {true, false}) {
        GameServerProcess other(hooks);
        // The register and login calls make the server write real account data, so the database
        // has something to be searched. The extra marker field belongs to no account and could
        // only get there by way of a logged request.
        RawPost(other.Port(), "vexa/register", "username=alice&password=pass-word&email=a%40example.com");
        RawPost(other.Port(), "vexa/login", "username=alice&password=pass-word&code=kestrivon&marker=logged-field");
        // The server is stopped before its files are read, so nothing is still being written. The
        // -wal file is read as well, because with write-ahead logging recent changes can sit there
        // before they reach the main file.
        other.Stop();
        const std::string stored = FileText(other.DatabasePath()) + FileText(other.DatabasePath() + "-wal");
        // Guards the two searches below, which would pass trivially on a wrong path or an empty
        // file.
        EXPECT_FALSE(stored.empty());
        EXPECT_EQ(stored.find("logged-field"), std::string::npos) << "hooks " << hooks;
        EXPECT_EQ(stored.find("pass-word"), std::string::npos) << "hooks " << hooks;
    }
}

// ---- The moderator secret ------------------------------------------------------

namespace {

// A moderator call's status, Retry-After and body.
struct Answer {
    // Stays 0 when no HTTP reply came, so a dropped connection can be told from both a 200 and a
    // 429.
    int status = 0;
    std::string retryAfter;
    std::string body;
};

Answer Moderator(int port, const std::string& path, const std::string& body, const char* from = "127.0.0.1") {
    const std::string text = RawText(port,
                                     "POST /index.php/admin/" + path +
                                         " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: "
                                         "application/x-www-form-urlencoded\r\nContent-Length: " +
                                         std::to_string(body.size()) + "\r\n\r\n" + body,
                                     from);
    Answer answer;
    // The prefix is 9 characters long, so the number starts at offset 9, and atoi stops at the
    // blank after it: "HTTP/1.1 429 ..." gives 429.
    if (text.rfind("HTTP/1.1 ", 0) == 0) answer.status = std::atoi(text.c_str() + 9);
    const size_t end = text.find("\r\n\r\n");
    // A reply cut off inside its headers returns with the status alone, leaving the other two
    // fields empty.
    if (end == std::string::npos) return answer;
    answer.body = text.substr(end + 4);
    const std::string head = text.substr(0, end);
    // The match spans 15 characters, the leading CR LF and the header name up to its blank, so the
    // value starts at at + 15. The search for its end begins at at + 2 to step over that first CR
    // LF. If this is the last header there is no closing CR LF, and the huge count from npos makes
    // substr run to the end.
    if (auto at = head.find("\r\nRetry-After: "); at != std::string::npos)
        answer.retryAfter = head.substr(at + 15, head.find("\r\n", at + 2) - at - 15);
    return answer;
}

}  // namespace

// Wrong guesses from one sender until seven were compared, after which its pause is
// 500 ms: the first three are answered at once; from then on a guess that comes
// before the sender's pause is over is not compared but told to wait.
void GuessUntilPaused(int port, const std::string& path, const std::string& fields, const char* from) {
    // Counts only answers with status 200, meaning the guess was really checked. A 429 costs a try
    // but not a count, so the loop keeps knocking through each pause. By the schedule of 100, 200,
    // 300 and 400 ms, reaching seven takes at least about a second.
    int compared = 0;
    // The cap on tries ends the loop if the server never compares seven guesses. The final check
    // then fails instead of the test hanging.
    for (int tries = 0; compared < 7 && tries < 100000; ++tries) {
        const Answer a = Moderator(port, path, fields, from);
        EXPECT_EQ(a.body, "0");
        if (a.status == 200) {
            ++compared;
        } else {
            EXPECT_EQ(a.status, 429);
            // Retry-After is in whole seconds, so pauses of 100 to 500 ms are all rounded up to 1.
            // A caller that waits that long is past the pause.
            EXPECT_EQ(a.retryAfter, "1");
            EXPECT_GE(compared, 3) << "the first three guesses are free";
        }
    }
    EXPECT_EQ(compared, 7);
}

TEST(HostileRequests, WrongModeratorSecretsSlowTheirSenderAndNeverLockTheRightOneOut) {
    GameServerProcess server;
    const int port = server.Port();
    const std::string secret = server.ModeratorSecret();
    // Takes just the guess and the sender, so the checks below differ only in those two. The
    // default sender is the address that does the guessing.
    auto check = [&](const std::string& guess, const char* from = "127.0.0.1") {
        return Moderator(port, "check_secret", "secret=" + guess, from);
    };
    // Returns right after the seventh comparison, so the 500 ms pause has only just begun. The
    // next call must follow at once: a slow step put in between would let the pause run out and
    // turn the expected 429 into a 200.
    GuessUntilPaused(port, "check_secret", "secret=guess", "127.0.0.1");
    // Within the pause the right secret is not compared either: it is told to wait.
    const Answer early = check(secret);
    EXPECT_EQ(early.status, 429);
    EXPECT_EQ(early.retryAfter, "1");
    EXPECT_EQ(early.body, "0");
    // Another sender is neither locked out nor kept waiting by the first one's guesses.
    EXPECT_EQ(check(secret, "127.0.0.2").body, "1");
    // The right secret, sent once the wait is over, is answered; it forgives the
    // sender, whose next guesses are free again.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const Answer right = check(secret);
    EXPECT_EQ(right.status, 200);
    EXPECT_EQ(right.body, "1");
    // Three guesses in a row without a 429 show that the count went back to zero. Had the seven
    // earlier ones still counted, the first of these would have started another pause.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(check("guess").status, 200);

    // A ban with the right secret goes through after a burst of wrong ones, once the
    // sender has waited as told.
    const char* banner = "127.0.0.3";
    const long long uid = server.SeedAccount("cheater", "pass-word");
    // The secret comes last with its value left open, so the same string serves for the wrong
    // guess and the right secret. Both calls name the same account and differ in nothing else.
    const std::string fields = "uid=" + std::to_string(uid) + "&reason=r&secret=";
    GuessUntilPaused(port, "ban_player_uid", fields + "wrong", banner);
    const Answer refused = Moderator(port, "ban_player_uid", fields + secret, banner);
    EXPECT_EQ(refused.status, 429);
    // The refused call carried the right secret, so an empty table shows that the pause is checked
    // before the ban is carried out.
    EXPECT_TRUE(server.Table("bans").empty());
    // Sleeps for the time the server itself named, as an obedient client would. The header has to
    // hold a number, since stoi throws on an empty string.
    std::this_thread::sleep_for(std::chrono::seconds(std::stoi(refused.retryAfter)));
    EXPECT_EQ(Moderator(port, "ban_player_uid", fields + secret, banner).body, "1");
    EXPECT_EQ(server.Table("bans").size(), 1u);
}

TEST(HostileRequests, ParallelModeratorGuessesGainNothingAndHoldNoWorker) {
    GameServerProcess server;
    const int port = server.Port();
    // Eighty guessers looping at once from one sender, for two seconds.
    std::atomic<bool> stop{false};
    // The guessing threads only tally, and the main thread judges the totals after joining them.
    // The third counter catches everything else, including a connection that failed and left the
    // status at 0.
    std::atomic<int> compared{0}, slowed{0}, other{0};
    std::vector<std::thread> guessers;
    for (int i = 0; i < 80; ++i)
        guessers.emplace_back([&] {
            while (!stop) {
                // The nested conditional picks one of the three atomics by reference, and the
                // increment outside the parentheses applies to the one picked.
                const Answer a = Moderator(port, "check_secret", "secret=guess");
                (a.status == 200 && a.body == "0" ? compared : a.status == 429 && a.body == "0" ? slowed : other)++;
            }
        });
    // Meanwhile every other call is answered, the right secret from another sender too.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int calls = 0;
    // The test lasts these two seconds on the main thread. A server whose workers all sat waiting
    // on slowed guesses would hold these calls up as well, so their answers show that workers stay
    // free.
    while (std::chrono::steady_clock::now() < end) {
        EXPECT_EQ(server.Post("ksv/get_mail", {{"latest_id", "0"}}).value("state", 0), 1);
        EXPECT_EQ(Moderator(port, "check_secret", "secret=" + server.ModeratorSecret(), "127.0.0.2").body, "1");
        ++calls;
    }
    stop = true;
    // The threads hold references to this function's locals, so they must all have ended before it
    // returns. The join also settles the counters before they are read.
    for (auto& t : guessers) t.join();
    EXPECT_GT(calls, 0);
    EXPECT_EQ(other, 0);
    EXPECT_GT(slowed, 80) << "the guessers were answered, not kept waiting";
    // Three free guesses, then one after each pause (100 ms, 200 ms, ... within 2 s):
    // about eight compared, whatever the number of guessers.
    EXPECT_LE(compared, 10);
}

// ---- Growth per account --------------------------------------------------------

TEST(HostileRequests, LiveTokensPerAccountAreBounded) {
    GameServerProcess server;
    const long long uid = server.SeedAccount("alice", "secret-pass");
    std::vector<std::string> tokens;
    // Fourteen logins against a bound of ten: tokens 0 to 3 are pushed out and tokens 4 to 13
    // stay. The indexes checked below sit on both sides of that edge.
    for (int i = 0; i < 14; ++i) tokens.push_back(Login(server, "alice"));
    auto rows = server.Table("tokens");
    EXPECT_EQ(rows.size(), 10u);
    for (const auto& row : rows) EXPECT_EQ(row["uid"], uid);
    auto authenticate = [&](const std::string& token) {
        return server.Post("vexa/authenticate", {{"access_token", token}});
    };
    // The newest ten work; the oldest answer what a client shows for an ended session.
    EXPECT_EQ(authenticate(tokens.back())["state"], 1);
    EXPECT_EQ(authenticate(tokens[4])["state"], 1);
    EXPECT_EQ(authenticate(tokens[0])["msg"], "Session expired, please login again");
    // Token 3 is the youngest one pushed out. This route words an ended session differently from
    // authenticate, so each text is pinned separately.
    EXPECT_EQ(server.Post("ksv/get_rewards", {{"access_token", tokens[3]}})["msg"], "Error! Please login again!");

    // A renewed token counts as recently used and outlives newer idle ones.
    server.Hook("clock", {{"offset", "60"}});
    EXPECT_EQ(authenticate(tokens[4])["state"], 1);
    // Nine new logins and the renewed token 4 fill the ten places, which pushes out tokens 5 to
    // 13. Token 13 was made last of the first batch and still goes, so it is recent use that
    // counts and not age.
    for (int i = 0; i < 9; ++i) Login(server, "alice");
    EXPECT_EQ(authenticate(tokens[4])["state"], 1);
    EXPECT_EQ(authenticate(tokens[13])["state"], 0);

    // Revoked and expired rows go at the next login.
    server.Hook("revoke_tokens", {{"uid", std::to_string(uid)}});
    Login(server, "alice");
    // The ten revoked rows are cleared as the new one goes in, so a single row is left.
    EXPECT_EQ(server.Table("tokens").size(), 1u);
}

TEST(HostileRequests, ChatLinesPerAccountAndSecondAreBounded) {
    GameServerProcess server;
    server.SeedAccount("mallory", "secret-pass");
    server.SeedAccount("bob", "secret-pass");
    const std::string mallory = Login(server, "mallory");
    const std::string bob = Login(server, "bob");
    // Pins the clock so that all the lines fall within the same second however slowly the test
    // runs. Without this a second boundary could pass between two posts and let the fourth line
    // through.
    server.Hook("clock", {{"fixed", "2024-03-01 10:20:30"}});
    auto say = [&](const std::string& token, const std::string& line) {
        return server.Post("ksv/send_chat", {{"chat", line}, {"game_version", "1"}, {"access_token", token}});
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(say(mallory, "flood " + std::to_string(i))["state"], 1);
    auto refused = say(mallory, "flood 3");
    EXPECT_EQ(refused["state"], 0);
    EXPECT_EQ(refused["msg"], "You are sending messages too fast");
    EXPECT_EQ(server.Table("chat").size(), 3u) << "the refused line is not kept";
    EXPECT_EQ(say(bob, "hello")["state"], 1) << "others still talk";
    server.Hook("clock", {{"fixed", "2024-03-01 10:20:31"}});
    EXPECT_EQ(say(mallory, "flood 4")["state"], 1);
    // Three lines from the first second, one from bob and one from the next second. The refused
    // line is missing from the count.
    EXPECT_EQ(server.Table("chat").size(), 5u);
}

TEST(HostileRequests, CloudHistoryIsBoundedInCopiesAndBytes) {
    GameServerProcess server;
    server.SeedAccount("alice", "secret-pass");
    const std::string token = Login(server, "alice");
    auto upload = [&](const std::string& data) {
        return server.Post("ksv/upload_data",
                           {{"access_token", token}, {"data", data}, {"device_uid", "d"}, {"device_update", "p"}});
    };
    // Two uploads more than the ten copies kept, so here it is the count that limits and not the
    // size.
    for (int i = 0; i < 12; ++i) ASSERT_EQ(upload("small " + std::to_string(i))["state"], 1);
    EXPECT_EQ(server.Table("cloud_save_history").size(), 10u);
    // 6 MiB saves: the newest copies that fit in 32 MiB, at most.
    const size_t big = 6u * 1024u * 1024u;
    // Five copies make 30 MiB and a sixth would make 36, over the 32 allowed. Seven uploads push
    // out the small saves and then the copies of a and b, leaving c to g. The distinct letters
    // tell the copies apart.
    for (int i = 0; i < 7; ++i) ASSERT_EQ(upload(std::string(big, static_cast<char>('a' + i)))["state"], 1);
    auto history = server.Table("cloud_save_history");
    size_t bytes = 0;
    for (const auto& row : history) bytes += row["data"].get<std::string>().size();
    EXPECT_EQ(history.size(), 5u);
    EXPECT_LE(bytes, 32u * 1024u * 1024u);
    EXPECT_EQ(history.back()["data"].get<std::string>()[0], 'g') << "the newest copy stays";
    // The account's record keeps its text only in the newest copy, which it points to:
    // the bound counts each save's bytes once, and never takes that copy.
    auto record = server.Table("cloud_saves");
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0]["history_id"], history.back()["id"]);
    auto noted = server.Table("cloud_save_history_bytes");
    // Sizes are noted in a table of their own, one row per kept copy. The row count shows that a
    // dropped copy takes its note with it, and the sum shows that the noted sizes match the real
    // text.
    ASSERT_EQ(noted.size(), history.size());
    size_t notedBytes = 0;
    for (const auto& row : noted) notedBytes += row["bytes"].get<size_t>();
    EXPECT_EQ(notedBytes, bytes);
    auto down = server.Post("ksv/download_data", {{"access_token", token}});
    // Cut to 200 characters because a successful reply carries the whole 6 MiB save.
    ASSERT_EQ(down["state"], 1) << down.dump().substr(0, 200);
    EXPECT_EQ(Payload(down)["data"], std::string(big, 'g'));
    // A small save joins them within the budget.
    EXPECT_EQ(upload("small again")["state"], 1);
    // The five big copies plus 11 bytes stay under 32 MiB, and six copies stay under ten, so
    // neither bound removes anything.
    EXPECT_EQ(server.Table("cloud_save_history").size(), 6u);
    EXPECT_EQ(server.Table("cloud_saves")[0]["data"], "small again");
    EXPECT_EQ(server.Hook("integrity"), "ok");
}

// ---- The arena -----------------------------------------------------------------

namespace {

// Sets up one attacker and three kinds of target: a rival offered to Alice, one published but not
// offered, and an account with no arena record. gtest builds a new fixture for each test, so every
// test gets its own server and none sees another's matches.
class HostileArena : public ::testing::Test {
protected:
    void SetUp() override {
        // With one opponent per list, just the nearest rival by rating is offered, so the rival at
        // 1010 is chosen over the one at 1500. Both must be seeded before the list is asked for
        // below.
        server.Hook("config", {{"key", "opponent_count"}, {"value", "1"}});
        alice = server.SeedAccount("alice", "secret-pass");
        aliceToken = Login(server, "alice");
        ASSERT_EQ(Publish(aliceToken)["state"], 1);
        offered = Rival("offered", 1010);
        notOffered = Rival("far_away", 1500);
        unpublished = server.SeedAccount("ghost", "secret-pass");
        // This call does more than read: it also records who was offered to Alice, and
        // update_match_info is judged against that record. Without it every match in these tests
        // would be refused as not offered.
        auto list = Payload(server.Post("ksv/get_mmr_opponents", {{"access_token", aliceToken}}))["list"];
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on an arena
        // that was not set up as assumed.
        ASSERT_EQ(list.size(), 1u);
        ASSERT_EQ(list[0]["uid"], std::to_string(offered));
    }
    // Alice's hero beats every rival's, whatever the seed.
    nlohmann::json Publish(const std::string& token, const ArenaHeroes::Hero& hero = ArenaHeroes::kStrong) {
        return server.Post("ksv/update_mmr_info", {{"access_token", token},
                                                   {"lvl", std::to_string(hero.level)},
                                                   {"name", "Hero"},
                                                   {"data", hero.data},
                                                   {"class", "1"}});
    }
    // Writes the arena record through a test hook, because the rating has to be chosen and the
    // game's own publish call does not take one. Seeding the same account again replaces its hero
    // and rating, which several tests use. The account has the common password, so a rival can
    // also log in.
    long long Rival(const std::string& name, int mmr, const ArenaHeroes::Hero& hero = ArenaHeroes::kWeak) {
        const long long uid = server.SeedAccount(name, "secret-pass");
        server.Hook("seed_arena", {{"uid", std::to_string(uid)},
                                   {"name", name},
                                   {"lvl", std::to_string(hero.level)},
                                   {"mmr", std::to_string(mmr)},
                                   {"hclass", "2"},
                                   {"data", hero.data}});
        return uid;
    }
    // The attacker is the token's account. Result 1 means that the attacker won and 2 that the
    // defender did, and random is the seed that settles the fight.
    nlohmann::json Match(const std::string& token, long long def, long long random, int result = 1) {
        return server.Post("ksv/update_match_info", {{"access_token", token},
                                                     {"def_uid", std::to_string(def)},
                                                     {"random", std::to_string(random)},
                                                     {"result", std::to_string(result)},
                                                     {"game_version", "1.0.0"}});
    }
    // Both tables as text, compared before and after a refused call. Any change in a rating, a win
    // count or a match row shows up, whichever column it is in.
    std::string State() { return server.Table("arena").dump() + server.Table("matches").dump(); }

    GameServerProcess server;
    long long alice = 0, offered = 0, notOffered = 0, unpublished = 0;
    std::string aliceToken;
};

}  // namespace

TEST_F(HostileArena, ForgedMatchesAreRefusedLoggedAndChangeNothing) {
    // Players who never published: one without any arena record, one whose record
    // another call made with defaults.
    server.SeedAccount("lurker", "secret-pass");
    const std::string lurker = Login(server, "lurker");
    server.SeedAccount("idler", "secret-pass");
    const std::string idler = Login(server, "idler");
    ASSERT_EQ(server.Post("ksv/create_id", {{"access_token", idler}})["state"], 1);
    server.Post("ksv/get_mmr_opponents", {{"access_token", idler}});

    ASSERT_EQ(Match(aliceToken, offered, 1000)["state"], 1);  // the one honest match
    struct Case {
        const char* what;
        std::string token;
        long long def;
        long long random;
        const char* answer;
    };
    // Except in the repeated-seed case, each seed is new, so the duplicate rule cannot be what
    // refuses the match. The first case also pins the order of the checks: that player was never
    // offered either, yet the answer is that it was not found.
    const Case cases[] = {
        {"against a player without an arena record", aliceToken, unpublished, 2000, "Player not found"},
        {"against a published player never offered", aliceToken, notOffered, 2001,
         "This opponent was not offered to you"},
        {"from a player without an arena record", lurker, offered, 2002, "Publish your hero in the arena first"},
        {"from a player who never published", idler, offered, 2003, "Publish your hero in the arena first"},
        {"the same seed again for the pair", aliceToken, offered, 1000, "This fight was already reported"},
        {"against oneself", aliceToken, alice, 2004, "Invalid opponent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = State();
        auto reply = Match(c.token, c.def, c.random);
        EXPECT_EQ(reply["state"], 0);
        EXPECT_EQ(reply["msg"], c.answer);
        EXPECT_EQ(State(), before);
        // The log line must name the opponent, seed, result and reason. As each case has its own
        // mix of these, a line left by an earlier case cannot satisfy a later one.
        EXPECT_NE(server.ServerLog().find("against " + std::to_string(c.def) + " (random " + std::to_string(c.random) +
                                          ", result 1): " + c.answer),
                  std::string::npos)
            << server.ServerLog();
    }
    // The same seed from the defender's side is the same fight.
    const std::string offeredToken = Login(server, "offered");
    // Raises the list length so that Alice is among the opponents offered to this rival. With a
    // list of one, someone nearer could take her place and the match would be refused for that
    // reason instead.
    server.Hook("config", {{"key", "opponent_count"}, {"value", "5"}});
    server.Post("ksv/get_mmr_opponents", {{"access_token", offeredToken}});
    EXPECT_EQ(Match(offeredToken, alice, 1000)["msg"], "This fight was already reported");
    // A new seed from the defender's side is accepted. The result is 2 because the weaker hero now
    // attacks and loses.
    EXPECT_EQ(Match(offeredToken, alice, 1001, 2)["state"], 1);
    EXPECT_EQ(server.Table("matches").size(), 2u);
}

TEST_F(HostileArena, AnOfferLastsUntilTheNextOneAndAllowsARematch) {
    // The opponent's card stays in the game after a fight: a new seed is a new fight.
    EXPECT_EQ(Match(aliceToken, offered, 10)["state"], 1);
    EXPECT_EQ(Match(aliceToken, offered, 11)["state"], 1);
    // Once the far player is the nearest and is offered instead, only it can be fought.
    server.Hook("seed_arena", {{"uid", std::to_string(offered)},
                               {"name", "offered"},
                               {"lvl", "1"},
                               {"mmr", "3000"},
                               {"hclass", "2"},
                               {"data", ArenaHeroes::kWeak.data}});
    auto list = Payload(server.Post("ksv/get_mmr_opponents", {{"access_token", aliceToken}}))["list"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["uid"], std::to_string(notOffered));
    EXPECT_EQ(Match(aliceToken, offered, 12)["msg"], "This opponent was not offered to you");
    // The seed 12 refused just above is accepted here, since a refused report stores nothing and
    // seeds are counted per pair of players.
    EXPECT_EQ(Match(aliceToken, notOffered, 12)["state"], 1);
    EXPECT_EQ(server.Table("matches").size(), 3u);
}

TEST_F(HostileArena, APostedResultMustBeTheFightsOwn) {
    // The offered rival may fight back: Alice is among the opponents offered to it.
    const std::string rivalToken = Login(server, "offered");
    server.Hook("config", {{"key", "opponent_count"}, {"value", "5"}});
    server.Post("ksv/get_mmr_opponents", {{"access_token", rivalToken}});
    struct Case {
        const char* what;
        std::string token;
        long long atk, def;
        int truth;                     // the fight's own result, whatever the seed
        std::vector<long long> seeds;  // a seed counts once for the pair, either side
    };
    // The six seeds all differ because both cases involve the same two players, and they reach
    // from 0 to 2147483646, just below the largest signed 32-bit value. Taking the truth from the
    // heroes' strength works because the gap between them decides the fight for any seed.
    const Case cases[] = {
        {"the stronger hero attacks", aliceToken, alice, offered, 1, {0, 77, 2147483646}},
        {"the weaker hero attacks", rivalToken, offered, alice, 2, {1, 78, 2147483645}},
    };
    for (const auto& c : cases) {
        for (long long seed : c.seeds) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            // Swaps the two results: 1 becomes 2 and 2 becomes 1.
            const int forged = 3 - c.truth;
            const std::string before = State();
            auto refused = Match(c.token, c.def, seed, forged);
            EXPECT_EQ(refused["state"], 0);
            EXPECT_EQ(refused["msg"], "Result does not match the fight");
            EXPECT_EQ(State(), before);
            EXPECT_NE(
                server.ServerLog().find("match of " + std::to_string(c.atk) + " against " + std::to_string(c.def) +
                                        " (random " + std::to_string(seed) + "): posted " + std::to_string(forged) +
                                        ", the fight gives " + std::to_string(c.truth)),
                std::string::npos)
                << server.ServerLog();
            // The fight's own result is taken, and recorded.
            ASSERT_EQ(Match(c.token, c.def, seed, c.truth)["state"], 1);
            const auto recorded = server.Table("matches").back();
            EXPECT_EQ(recorded["atk_uid"], c.atk);
            EXPECT_EQ(recorded["result"], c.truth);
        }
    }
    const auto rows = server.Table("arena");
    for (const auto& row : rows) {
        if (row["uid"] == alice) {
            // Three wins as attacker and three as defender, so a fight that someone else starts
            // counts for her too.
            EXPECT_EQ(row["win"], 6) << "every fight of Alice's a win, either side";
        }
    }

    // A hero the game cannot rebuild gives no fight, and so no result to match.
    server.Hook("seed_arena", {{"uid", std::to_string(offered)},
                               {"name", "offered"},
                               {"lvl", "1"},
                               {"mmr", "1010"},
                               {"hclass", "9"},
                               {"data", ArenaHeroes::kWeak.data}});
    // Asks for the list again so that the offer takes in the changed hero. The earlier offer still
    // holds the old one, which can be rebuilt and would give a result.
    server.Post("ksv/get_mmr_opponents", {{"access_token", aliceToken}});
    const std::string before = State();
    EXPECT_EQ(Match(aliceToken, offered, 5)["msg"], "Result does not match the fight");
    EXPECT_EQ(State(), before);
    EXPECT_NE(server.ServerLog().find("the fight gives no result (a hero cannot be rebuilt)"), std::string::npos);
}

TEST_F(HostileArena, AMatchIsFoughtAgainstTheHeroAsItWasOffered) {
    // The rival's hero grows after it was offered; the game fought the one offered.
    server.Hook("seed_arena", {{"uid", std::to_string(offered)},
                               {"name", "offered"},
                               {"lvl", std::to_string(ArenaHeroes::kStrong.level)},
                               {"mmr", "1010"},
                               {"hclass", "2"},
                               {"data", ArenaHeroes::kStrong.data}});
    // Alice attacks, so result 2 would mean that the grown rival beat her. The fight is worked out
    // from the weak hero kept in the offer, which loses, so only result 1 is taken.
    EXPECT_EQ(Match(aliceToken, offered, 31, 2)["msg"], "Result does not match the fight");
    EXPECT_EQ(Match(aliceToken, offered, 31, 1)["state"], 1);
    // Offered again, it is the grown hero that is fought.
    server.Post("ksv/get_mmr_opponents", {{"access_token", aliceToken}});
    const auto offers = server.Table("arena_offers");
    // One row, although Alice has asked twice: the new list replaced the earlier offer instead of
    // adding to it.
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]["lvl"], ArenaHeroes::kStrong.level);
    EXPECT_EQ(offers[0]["data"], ArenaHeroes::kStrong.data);
}

TEST_F(HostileArena, APublishedHeroHoldsNoMoreAttributePointsThanItsLevelGives) {
    // Five points a level above the first; a negative counter counts as none.
    struct Case {
        const char* what;
        HookFields fields;
        bool accepted;
    };
    // The allowance is 5 * (level - 1), and the points are the five numbers after the second #.
    // Level 75 gives 370, and 186 + 185 is 371. Level 10 gives 45: 0 + 46 is over, while a plain
    // sum of -5 and 46 would pass at 41. The cases run in order and build on each other: once five
    // nines are stored at level 10, a snapshot with 46 points is refused, and level 11 alone is
    // fine with 45 of 50.
    const Case cases[] = {
        {"one point over, level 75", {{"lvl", "75"}, {"data", "||||||||#;0;0;0;0#186,0,185,0,0"}}, false},
        {"any point at level 1", {{"lvl", "1"}, {"data", "||||||||#;0;0;0;0#0,0,0,0,1"}}, false},
        {"a negative counter beside too many", {{"lvl", "10"}, {"data", "||||||||#;0;0;0;0#-5,46,0,0,0"}}, false},
        {"a lower level alone, the stored points kept", {{"lvl", "10"}}, false},
        {"all the points of level 10", {{"lvl", "10"}, {"data", "||||||||#;0;0;0;0#9,9,9,9,9"}}, true},
        {"a snapshot alone, checked at the stored level", {{"data", "||||||||#;0;0;0;0#10,9,9,9,9"}}, false},
        {"a higher level alone", {{"lvl", "11"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = server.Table("arena").dump();
        HookFields fields = {{"access_token", aliceToken}};
        // Adds just the fields the case names. A field left out keeps its stored value, so a level
        // or a snapshot sent alone is checked together with the stored other half.
        fields.insert(fields.end(), c.fields.begin(), c.fields.end());
        auto reply = server.Post("ksv/update_mmr_info", fields);
        EXPECT_EQ(reply["state"], c.accepted ? 1 : 0) << reply.dump();
        if (!c.accepted) {
            EXPECT_EQ(reply["msg"], "Invalid hero data: more attribute points than the level gives");
            EXPECT_EQ(server.Table("arena").dump(), before);
        }
    }
}

TEST_F(HostileArena, ArenaNamesAreStoredNormalisedAndUnprintableOrInvisibleOnesRefused) {
    struct Case {
        const char* what;
        std::string name;
        bool accepted;
        // Left empty, it means that the name is kept exactly as sent, so only the cases that
        // normalisation changes fill it in.
        std::string stored = "";  // when accepted: as kept, if not as sent
    };
    // The NUL case passes its length, 8, because a string built from the literal alone would end
    // at the NUL. Two names are split into adjacent literals because a hex escape takes in every
    // hex digit that follows, and the e of "ered" is one. The changed names show what is folded: o
    // plus U+0301 becomes U+00F3, and full-width letters and the fi ligature become plain letters.
    const Case cases[] = {
        {"NUL", std::string("Bad\0Name", 8), false},
        {"tab", "Tab\tName", false},
        {"escape", "\x1b[31mRed", false},
        {"DEL", "Del\x7f", false},
        {"C1 control", "Next\xc2\x85Line", false},
        {"right-to-left override", "Evil\xe2\x80\xaetxt.exe", false},
        {"right-to-left isolate", "\xe2\x81\xa7Name", false},
        {"right-to-left mark", "Name\xe2\x80\x8f", false},
        {"byte-order mark", "\xef\xbb\xbfName", false},
        {"not UTF-8", "Caf\xe9", false},
        {"an overlong slash", "a\xc0\xaf", false},
        {"zero-width space", "offe\xe2\x80\x8bred", false},
        {"zero-width joiner", "offered\xe2\x80\x8d", false},
        {"word joiner",
         "off\xe2\x81\xa0"
         "ered",
         false},
        {"soft hyphen", "offe\xc2\xadred", false},
        {"Hangul filler", "\xe3\x85\xa4", false},
        {"variation selector", "offered\xef\xb8\x8f", false},
        {"accents", "Ys\xc3\xb3lde", true},
        {"an accent as a combining mark", "Yso\xcc\x81lde", true, "Ys\xc3\xb3lde"},
        {"full-width letters",
         "\xef\xbd\x8f\xef\xbd\x86\xef\xbd\x86"
         "ered",
         true, "offered"},
        {"a ligature", "\xef\xac\x81re", true, "fire"},
        {"markup, escaped by the client", "<b>Bold</b>", true},
        {"blanks and signs", "Valkyrie of the North!", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = server.Table("arena").dump();
        auto reply = server.Post("ksv/update_mmr_info", {{"access_token", aliceToken}, {"name", c.name}});
        EXPECT_EQ(reply["state"], c.accepted ? 1 : 0) << reply.dump();
        if (!c.accepted) {
            EXPECT_EQ(reply["msg"], "Invalid name");
            EXPECT_EQ(server.Table("arena").dump(), before);
            continue;
        }
        // The table also holds the rivals' rows, so Alice's is picked by uid. One rival is itself
        // called offered, and her full-width spelling is still accepted as that name, so names
        // need not be unique.
        for (const auto& row : server.Table("arena")) {
            if (row["uid"] == alice) {
                EXPECT_EQ(row["name"], c.stored.empty() ? c.name : c.stored);
            }
        }
    }
    // The moderator's lookup finds a name in whichever form it is typed.
    auto lookUp = [&](const std::string& name) {
        const auto found =
            nlohmann::json::parse(RawPost(server.Port(), "index.php/admin/get_player_info_name_not_banned",
                                          GameServerProcess::Encode({{"name", name}})),
                                  nullptr, false);
        return found.is_object() ? found.value("uid", "") : std::string("<none>");
    };
    // The name fire was stored by an earlier case and overwritten by the later ones, so a lookup
    // that still found it would be working from an old name.
    EXPECT_EQ(lookUp("\xef\xac\x81re"), "<none>") << "the last name kept is not fire";
    ASSERT_EQ(server.Post("ksv/update_mmr_info", {{"access_token", aliceToken}, {"name", "fire"}})["state"], 1);
    // The name was stored in plain letters and is looked up with the ligature. The two meet only
    // if the lookup folds its input in the same way as the publish call does.
    EXPECT_EQ(lookUp("\xef\xac\x81re"), std::to_string(alice));
}
