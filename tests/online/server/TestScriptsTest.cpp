// The developer test scripts and `kestrivon-tools server` against the local server.
#include <cstring>
#include <sstream>

#include "online/ServerRoutes.h"
#include "online/scripts/ServerCommand.h"
#include "online/scripts/Test_VexaKSV.h"
#include "online/scripts/Test_VexaUserAPI.h"
#include "platform/scene/GameObject.h"
#include "server/LocalServerTest.h"

namespace {

// Runs the script components and the command line against a live local server and compares what
// they log or print with exact texts. The fixture puts both scripts on one object, and Do starts
// an operation, pumps frames until it reports, and returns the lines written meanwhile. Tests
// build on server state left by their earlier steps, such as a login, a created character or an
// upload, so their steps cannot be reordered freely. The request log and tables serve as the
// second witness of what was really sent and stored.
class TestScripts : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        host = GameObject::Create("Scripts");
        user = host->AddComponent<Test_VexaUserAPI>();
        ksv = host->AddComponent<Test_VexaKSV>();
    }

    // Runs one script operation to its report; the log lines it wrote.
    template <class Script>
    std::vector<Line> Do(Script* script, void (Script::*op)()) {
        // Lines from earlier operations stay in the list, so the starting position is remembered
        // and just the newer ones are returned.
        const size_t before = lines.size();
        int done = 0;
        // The callback holds a reference to the local counter, which is why it is cleared before
        // returning: a later report would write to a dead variable.
        script->onDone = [&](bool, const std::string&) { ++done; };
        (script->*op)();
        EXPECT_TRUE(PumpFramesUntil([&] { return done > 0; }));
        // A few more frames give a second report time to arrive; the count must still be exactly
        // one.
        PumpFrames(3);
        EXPECT_EQ(done, 1);
        script->onDone = nullptr;
        // Only the script's own lines: not the client's reply bodies.
        std::vector<Line> own;
        for (size_t i = before; i < lines.size(); ++i)
            if (lines[i].text.rfind("Server reply of ", 0) != 0) own.push_back(lines[i]);
        return own;
    }

    static std::vector<std::string> Texts(const std::vector<Line>& in) {
        std::vector<std::string> out;
        for (const auto& l : in) out.push_back(l.text);
        return out;
    }

    GameObject* host = nullptr;
    Test_VexaUserAPI* user = nullptr;
    Test_VexaKSV* ksv = nullptr;
};

using Texts_ = std::vector<std::string>;

}  // namespace

TEST_F(TestScripts, UserAPIScriptLogsItsResults) {
    user->reg_username = "tester";
    user->reg_password = "secret-pass";
    user->reg_email = "tester@example.com";
    // The whole list is compared, so an extra line fails as much as a wrong one.
    EXPECT_EQ(Texts(Do(user, &Test_VexaUserAPI::Register)), Texts_{"Success"});
    auto again = Do(user, &Test_VexaUserAPI::Register);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].level, LogLevel::Error);
    EXPECT_EQ(again[0].text, "Username already exists");

    user->username = "tester";
    user->password = "secret-pass";
    EXPECT_EQ(Texts(Do(user, &Test_VexaUserAPI::Login)), (Texts_{"Login with credentials tester", "Success"}));
    // The script must show the token the manager holds; the emptiness check rules out two blank
    // tokens matching.
    EXPECT_EQ(user->token, VexaManager::Instance().Token());
    EXPECT_FALSE(user->token.empty());
    EXPECT_EQ(Texts(Do(user, &Test_VexaUserAPI::Authenticate)), Texts_{"Success"});
    EXPECT_EQ(Texts(Do(user, &Test_VexaUserAPI::Ping)), Texts_{"Server response"});
    EXPECT_TRUE(Do(user, &Test_VexaUserAPI::GetServerTime).empty());
    // Looks for the token and password in the log as a whole, including the client lines that Do
    // filters out.
    EXPECT_FALSE(LoggedAnywhere(user->token));
    EXPECT_FALSE(LoggedAnywhere("secret-pass"));

    // Destroys the server object, so nothing after this point may use it.
    server.reset();  // the server goes down
    auto down = Do(user, &Test_VexaUserAPI::Ping);
    ASSERT_FALSE(down.empty());
    // The last line is the one compared, leaving room for other lines before it.
    EXPECT_EQ(down.back().text, "Server unresponse");
}

TEST_F(TestScripts, KSVScriptLogsItsResults) {
    // Before any login: refused at once, nothing sent.
    auto refused = Do(ksv, &Test_VexaKSV::CreateID);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].level, LogLevel::Error);
    EXPECT_EQ(refused[0].text, "Error! Please login again!");
    // The refusal was decided on the client: the server saw no request at all.
    EXPECT_TRUE(server->Table("request_log").empty());

    // An empty top ten writes no line.
    ksv->username = "tester";
    // The wrong password goes first, so the failure is not masked by a session from a good login.
    ksv->password = "wrong-pass";
    server->SeedAccount("tester", "secret-pass");
    EXPECT_EQ(
        Texts(Do(ksv, &Test_VexaKSV::Login)),
        (Texts_{"Login with credentials tester", "<color=red>Login failed! Invalid username or password</color>"}));
    ksv->password = "secret-pass";
    EXPECT_EQ(Texts(Do(ksv, &Test_VexaKSV::Login)),
              (Texts_{"Login with credentials tester", "<color=green>Login success</color>"}));
    // Must run before CreateID: the list is empty here and holds the tester once the character
    // exists.
    EXPECT_TRUE(Do(ksv, &Test_VexaKSV::GetTop10).empty());
    EXPECT_EQ(Texts(Do(ksv, &Test_VexaKSV::CreateID)), Texts_{"<color=green>Create character success</color>"});
    EXPECT_EQ(Texts(Do(ksv, &Test_VexaKSV::GetMMRInfo)),
              Texts_{"<color=green>Get Information success : Name tester - Rank 1</color>"});
    EXPECT_EQ(Texts(Do(ksv, &Test_VexaKSV::GetTop10)), Texts_{"<color=green>UID 1 - Name tester</color>"});

    const long long rival = server->SeedAccount("rival", "secret-pass");
    server->Hook("seed_arena", {{"uid", std::to_string(rival)},
                                {"name", "Rival"},
                                {"lvl", "5"},
                                {"hclass", "1"},
                                {"data", "||||||||#;0;0;0;0#0,0,0,0,0"}});
    // The player's own entry is in the arena too, yet the list names just the rival.
    EXPECT_EQ(Texts(Do(ksv, &Test_VexaKSV::GetMMROpponents)),
              Texts_{"<color=green>UID " + std::to_string(rival) + " - Name Rival</color>"});

    ksv->data = "cloud text";
    auto upload = Do(ksv, &Test_VexaKSV::UploadData);
    ASSERT_EQ(upload.size(), 2u);  // the device line, then the checksum
    // The expected checksum is read from the stored row and not computed here, so the script's
    // line is tied to what the server kept.
    const std::string checksum = server->Table("cloud_saves")[0]["update_checksum"];
    EXPECT_EQ(upload[1].text, "<color=green>" + checksum + "</color>");
    EXPECT_EQ(Texts(Do(ksv, &Test_VexaKSV::DownloadData)),
              Texts_{"<color=green>" + checksum + " - Data cloud text</color>"});
    const std::string when = server->Table("cloud_saves")[0]["last_update"];
    const std::string device = server->Table("cloud_saves")[0]["device_update"];
    EXPECT_EQ(Texts(Do(ksv, &Test_VexaKSV::GetLatestDownloadInfo)),
              (Texts_{"<color=green> Update as " + device + "</color>", when}));

    ksv->uid = std::to_string(rival);
    auto combat = Do(ksv, &Test_VexaKSV::Combat);
    ASSERT_EQ(combat.size(), 1u);
    // Checks just the success colour; the rest of the combat text is left open.
    EXPECT_EQ(combat[0].text.rfind("<color=green>", 0), 0u);
    // Two accounts exist in this test, and 999 is neither.
    ksv->uid = "999";
    auto unknown = Do(ksv, &Test_VexaKSV::Combat);
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0].level, LogLevel::Error);
    EXPECT_EQ(unknown[0].text, "Player not found");
}

TEST_F(TestScripts, CommandLineExitsZeroOnSuccessAndOneWithTheError) {
    server->SeedAccount("tester", "secret-pass");
    // The command takes its login from these variables, so they must be set before the first run.
    setenv("KESTRIVON_USERNAME", "tester", 1);
    setenv("KESTRIVON_PASSWORD", "secret-pass", 1);
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* out;  // a line the output holds
        const char* err;  // the error text, when failing
    };
    // The cases share one server and run in order: download expects the "text" that the upload
    // before it stored, and combat names a uid that was not seeded.
    const std::vector<Case> cases = {
        {{"ping"}, 0, "Server response", ""},
        {{"mmr-info"}, 0, "<color=green>Get Information success : Name tester - Rank 1</color>", ""},
        {{"upload", "--data", "text"}, 0, "<color=green>", ""},
        {{"download"}, 0, " - Data text</color>", ""},
        {{"combat", "--uid", "77"}, 1, "error: Player not found", "kestrivon-tools server combat: Player not found"},
        {{"launch"}, 1, "", "unknown server operation launch"},
        {{}, 1, "", "usage:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        std::ostringstream out, err;
        EXPECT_EQ(ServerCommand::Run(c.args, out, err), c.code);
        EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
        // Holds for failing cases as well as successful ones.
        EXPECT_EQ(out.str().find("secret-pass"), std::string::npos);
    }
    setenv("KESTRIVON_PASSWORD", "wrong-pass", 1);
    std::ostringstream out, err;
    // The login fails before the operation is reached, so the message speaks of the login and not
    // of top10.
    EXPECT_EQ(ServerCommand::Run({"top10"}, out, err), 1);
    EXPECT_NE(err.str().find("login failed: Invalid username or password"), std::string::npos) << err.str();
    // Environment variables last for the whole process, so they are removed to keep later tests
    // from inheriting them.
    unsetenv("KESTRIVON_USERNAME");
    unsetenv("KESTRIVON_PASSWORD");
}

TEST_F(TestScripts, TheRouteListNamesEveryRouteOnceAndSendsNothing) {
    std::ostringstream out, err;
    ASSERT_EQ(ServerCommand::Run({"routes"}, out, err), 0) << err.str();
    const std::string list = out.str();
    for (const ServerRoutes::Row* row : ServerRoutes::kAll) {
        SCOPED_TRACE(row->path);
        // The blanks on both sides keep a path from matching inside a longer one that begins or
        // ends the same way.
        const std::string path = std::string(" ") + row->path + " ";
        const size_t at = list.find(path);
        ASSERT_NE(at, std::string::npos) << list;
        // Searching again from one character past the first match finds a duplicate anywhere later
        // in the list.
        EXPECT_EQ(list.find(path, at + 1), std::string::npos) << "listed twice";
        // Its line: the name first, then the method and the path.
        const size_t line = list.rfind('\n', at) + 1;
        // The blank after the name is compared too, so a longer name with the same beginning does
        // not pass.
        EXPECT_EQ(list.compare(line, std::strlen(row->name) + 1, std::string(row->name) + " "), 0);
        // The method is looked for between the line's start and the path, so a match on another
        // line does not count.
        EXPECT_NE(list.substr(line, at - line).find(ServerRoutes::MethodName(row->method)), std::string::npos);
    }
    std::ostringstream out2, err2;
    // The listing takes no options, and a surplus one is an error instead of being ignored.
    EXPECT_EQ(ServerCommand::Run({"routes", "--uid", "1"}, out2, err2), 1);
    EXPECT_NE(err2.str().find("unknown argument --uid"), std::string::npos) << err2.str();
    // Covers both runs above: neither listing the routes nor refusing the argument contacted the
    // server, not even to log in.
    EXPECT_TRUE(server->Table("request_log").empty());
}
