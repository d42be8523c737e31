/*
 * Turns one command line into one server call and an exit code. Run rejects bad arguments first,
 * then puts both test components on a temporary GameObject, and Step starts an operation and pumps
 * frames until its onDone reports. A row marked as a game operation gets a login step before its
 * own. The components share the VexaManager singleton, which is how a login made by one serves the
 * other. The operation table drives the lookup, the login decision and the usage text, so a new
 * row appears in all three.
 */
#include "online/scripts/ServerCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "online/ServerRoutes.h"
#include "online/VexaGameConfiguration.h"
#include "online/scripts/Test_VexaKSV.h"
#include "online/scripts/Test_VexaUserAPI.h"
#include "platform/EngineHooks.h"
#include "platform/http/Http.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace {

constexpr double kWaitSeconds = 120.0;  // above the HTTP client's own time limits

// Filled by the completion callback and polled by Await; done is what ends the wait, whatever the
// result was.
struct Outcome {
    bool done = false;
    bool success = false;
    std::string error;
};

// An unset variable and an empty one give the same result, so callers need only test for empty.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Runs frames until the operation reported.
bool Await(Outcome& outcome) {
    // The steady clock keeps the limit right when the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitSeconds);
    while (!outcome.done) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Replies arrive through the frame services, on this thread; a plain sleep here would wait
        // out the whole limit.
        EngineHooks::RunFrameServices();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Starts one operation and waits for it; false with the error on failure.
bool Step(const std::function<void(std::function<void(bool, const std::string&)>)>& start, std::string& error) {
    // The callback writes to this local by reference, so it may run only while Step is active.
    // That holds because Run pumps no frames after a step that timed out. A callback made inside
    // start itself is fine too: done is then already set and Await returns without running a
    // frame.
    Outcome outcome;
    start([&outcome](bool success, const std::string& why) {
        outcome.done = true;
        outcome.success = success;
        outcome.error = why;
    });
    if (!Await(outcome)) {
        error = "no reply from the server";
        return false;
    }
    // Copied on success as well, which clears any text left in error.
    error = outcome.error;
    return outcome.success;
}

// One test-script operation and the route it sends.
struct Operation {
    const char* name;
    // A reference and not a copy, because Usage recognises the ping row by the address of its
    // route.
    const ServerRoutes::Row& route;
    bool ksv;  // a game operation: logs in first
    std::function<void(Test_VexaUserAPI&, Test_VexaKSV&)> run;
};

const std::vector<Operation>& Operations() {
    using U = Test_VexaUserAPI;
    using K = Test_VexaKSV;
    // The flag follows the need for a session, not the component: "authenticate" runs on the user
    // component but passes no credentials, so it needs the login step. "login" is itself a login
    // and goes without.
    static const std::vector<Operation> ops = {
        {"ping", ServerRoutes::Ping, false, [](U& u, K&) { u.Ping(); }},
        {"time", ServerRoutes::GetServerTime, false, [](U& u, K&) { u.GetServerTime(); }},
        {"register", ServerRoutes::Register, false, [](U& u, K&) { u.Register(); }},
        {"login", ServerRoutes::Login, false, [](U& u, K&) { u.Login(); }},
        {"authenticate", ServerRoutes::Authenticate, true, [](U& u, K&) { u.Authenticate(); }},
        {"create-id", ServerRoutes::CreateID, true, [](U&, K& k) { k.CreateID(); }},
        {"mmr-info", ServerRoutes::GetMMRInfo, true, [](U&, K& k) { k.GetMMRInfo(); }},
        {"top10", ServerRoutes::GetTop10, true, [](U&, K& k) { k.GetTop10(); }},
        {"opponents", ServerRoutes::GetMMROpponents, true, [](U&, K& k) { k.GetMMROpponents(); }},
        {"upload", ServerRoutes::UploadData, true, [](U&, K& k) { k.UploadData(); }},
        {"download", ServerRoutes::DownloadData, true, [](U&, K& k) { k.DownloadData(); }},
        {"upload-info", ServerRoutes::GetLatestUploadInfo, true, [](U&, K& k) { k.GetLatestDownloadInfo(); }},
        {"combat", ServerRoutes::Combat, true, [](U&, K& k) { k.Combat(); }},
    };
    return ops;
}

// Exact, case-sensitive match; null for an unknown name. The pointer stays valid because the table
// is static and const.
const Operation* FindOperation(const std::string& name) {
    for (const auto& op : Operations())
        if (name == op.name) return &op;
    return nullptr;
}

const char* TokenText(ServerRoutes::Token token) {
    switch (token) {
        case ServerRoutes::Token::None: return "-";
        case ServerRoutes::Token::Sent: return "sent";
        case ServerRoutes::Token::Required: return "required";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new enumerator is left out.
    return "";
}

const char* HostText(ServerRoutes::Host host) {
    switch (host) {
        case ServerRoutes::Host::Game: return "game";
        case ServerRoutes::Host::Classic: return "classic";
        case ServerRoutes::Host::News: return "news";
        case ServerRoutes::Host::Moderator: return "moderator";
    }
    return "";
}

// Left-aligned in a column of `width` characters.
std::string Cell(const std::string& text, size_t width) {
    // Text that fills the column still gets one space, so neighbours never touch. "authenticate"
    // has 12 characters: a width of 14 adds two spaces, a width of 12 adds one.
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// Every row of the route table, one a line, in columns as wide as their longest text.
std::string RouteList() {
    std::vector<std::vector<std::string>> rows = {{"route", "method", "path", "token", "host", "reply", "logged"}};
    for (const ServerRoutes::Row* row : ServerRoutes::kAll)
        rows.push_back({row->name, ServerRoutes::MethodName(row->method), row->path, TokenText(row->token),
                        HostText(row->host), row->reply, row->log == ServerRoutes::Logged::Yes ? "yes" : "no"});
    std::vector<size_t> widths(rows[0].size(), 0);
    // The heading row is measured too, so "route" makes its column at least 7 wide, 5 characters
    // plus 2 of gap.
    for (const auto& row : rows)
        for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size() + 2);
    std::string list;
    for (const auto& row : rows) {
        // Stops before the last column, which is added unpadded to avoid trailing spaces.
        for (size_t i = 0; i + 1 < row.size(); ++i) list += Cell(row[i], widths[i]);
        list += row.back() + "\n";
    }
    return list;
}

}  // namespace

const char* ServerCommand::Usage() {
    // Built once, on the first call. Being static, it keeps the pointer from c_str valid after the
    // function returns.
    static const std::string usage = [] {
        std::string text =
            "usage: kestrivon-tools server <operation> [--uid UID] [--data TEXT]\n"
            "       kestrivon-tools server routes    (every route of the game's clients and the local server)\n"
            "  operations, with the route each sends:\n";
        for (const auto& op : Operations()) {
            text += "    " + Cell(op.name, 14) + Cell(ServerRoutes::MethodName(op.route.method), 5) + op.route.path;
            if (&op.route == &ServerRoutes::Ping) text += " (or the configured ping path)";
            text += "\n";
        }
        text +=
            "  KESTRIVON_SERVER_URL       the game server (http only to a loopback host)\n"
            "  KESTRIVON_USERNAME, KESTRIVON_PASSWORD   the account (game operations log in first)\n"
            "  KESTRIVON_EMAIL            the e-mail of register\n";
        return text;
    }();
    return usage.c_str();
}

int ServerCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << Usage();
        return 1;
    }
    // Handled ahead of the address check, so the table prints with no server configured.
    if (args[0] == "routes") {
        if (args.size() > 1) {
            err << "unknown argument " << args[1] << "\n" << Usage();
            return 1;
        }
        out << RouteList();
        return 0;
    }
    const Operation* op = FindOperation(args[0]);
    if (!op) {
        err << "unknown server operation " << args[0] << "\n" << Usage();
        return 1;
    }
    std::string uid, data;
    for (size_t i = 1; i < args.size(); ++i) {
        // The value is taken as it stands: "--uid --data" sets uid to "--data". A flag in last
        // place has no value and is reported as unknown, and a repeated flag keeps its last value.
        if ((args[i] == "--uid" || args[i] == "--data") && i + 1 < args.size()) {
            (args[i] == "--uid" ? uid : data) = args[i + 1];
            ++i;
        } else {
            err << "unknown argument " << args[i] << "\n" << Usage();
            return 1;
        }
    }

    // The configured address is the game's own; a test script goes only where it is told.
    if (Env(VexaGameConfiguration::kServerUrlVariable).empty()) {
        err << "kestrivon-tools server " << args[0] << ": " << VexaGameConfiguration::kServerUrlVariable
            << " is not set\n";
        return 1;
    }

    // Holds a reference to the caller's stream, so it has to be removed before Run returns.
    const int listener = Log::AddListener([&out](LogLevel level, const std::string& message, const std::string&) {
        out << (level == LogLevel::Error ? "error: " : "") << message << "\n";
    });
    GameObject* host = GameObject::Create("__SERVER_COMMAND__");
    auto* user = host->AddComponent<Test_VexaUserAPI>();
    auto* ksv = host->AddComponent<Test_VexaKSV>();
    user->username = ksv->username = Env("KESTRIVON_USERNAME");
    user->password = ksv->password = Env("KESTRIVON_PASSWORD");
    user->reg_username = user->username;
    user->reg_password = user->password;
    user->reg_email = Env("KESTRIVON_EMAIL");
    ksv->uid = uid;
    ksv->data = data;

    std::string error;
    bool ok = true;
    if (op->ksv) {
        ok = Step(
            [&](auto done) {
                ksv->onDone = std::move(done);
                ksv->Login();
            },
            error);
        if (!ok) error = "login failed: " + error;
    }
    if (ok) {
        ok = Step(
            [&](auto done) {
                user->onDone = done;
                // Either component may run the operation, so both get the callback. The copy comes
                // first because the move leaves done empty. This also replaces the login callback,
                // whose Outcome no longer exists.
                ksv->onDone = std::move(done);
                op->run(*user, *ksv);
            },
            error);
    }
    Log::RemoveListener(listener);
    Destroy(host);
    if (!ok) {
        err << "kestrivon-tools server " << args[0] << ": " << (error.empty() ? "failed" : error) << "\n";
        return 1;
    }
    return 0;
}
