#include "online/scripts/ServerCommand.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <thread>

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

struct Outcome {
    bool done = false;
    bool success = false;
    std::string error;
};

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Runs frames until the operation reported.
bool Await(Outcome& outcome) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitSeconds);
    while (!outcome.done) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        EngineHooks::RunFrameServices();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Starts one operation and waits for it; false with the error on failure.
bool Step(const std::function<void(std::function<void(bool, const std::string&)>)>& start, std::string& error) {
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
    error = outcome.error;
    return outcome.success;
}

struct Operation {
    bool ksv;  // a game operation: logs in first
    std::function<void(Test_VexaUserAPI&, Test_VexaKSV&)> run;
};

const std::map<std::string, Operation>& Operations() {
    static const std::map<std::string, Operation> ops = {
        {"ping", {false, [](Test_VexaUserAPI& u, Test_VexaKSV&) { u.Ping(); }}},
        {"time", {false, [](Test_VexaUserAPI& u, Test_VexaKSV&) { u.GetServerTime(); }}},
        {"register", {false, [](Test_VexaUserAPI& u, Test_VexaKSV&) { u.Register(); }}},
        {"login", {false, [](Test_VexaUserAPI& u, Test_VexaKSV&) { u.Login(); }}},
        {"authenticate", {true, [](Test_VexaUserAPI& u, Test_VexaKSV&) { u.Authenticate(); }}},
        {"create-id", {true, [](Test_VexaUserAPI&, Test_VexaKSV& k) { k.CreateID(); }}},
        {"mmr-info", {true, [](Test_VexaUserAPI&, Test_VexaKSV& k) { k.GetMMRInfo(); }}},
        {"top10", {true, [](Test_VexaUserAPI&, Test_VexaKSV& k) { k.GetTop10(); }}},
        {"opponents", {true, [](Test_VexaUserAPI&, Test_VexaKSV& k) { k.GetMMROpponents(); }}},
        {"upload", {true, [](Test_VexaUserAPI&, Test_VexaKSV& k) { k.UploadData(); }}},
        {"download", {true, [](Test_VexaUserAPI&, Test_VexaKSV& k) { k.DownloadData(); }}},
        {"upload-info", {true, [](Test_VexaUserAPI&, Test_VexaKSV& k) { k.GetLatestDownloadInfo(); }}},
        {"combat", {true, [](Test_VexaUserAPI&, Test_VexaKSV& k) { k.Combat(); }}},
    };
    return ops;
}

}  // namespace

const char* ServerCommand::Usage() {
    return "usage: kestrivon-tools server <operation> [--uid UID] [--data TEXT]\n"
           "  operations: ping time register login authenticate create-id mmr-info top10\n"
           "              opponents upload download upload-info combat\n"
           "  KESTRIVON_SERVER_URL       the game server (http only to a loopback host)\n"
           "  KESTRIVON_USERNAME, KESTRIVON_PASSWORD   the account (game operations log in first)\n"
           "  KESTRIVON_EMAIL            the e-mail of register\n";
}

int ServerCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << Usage();
        return 1;
    }
    auto op = Operations().find(args[0]);
    if (op == Operations().end()) {
        err << "unknown server operation " << args[0] << "\n" << Usage();
        return 1;
    }
    std::string uid, data;
    for (size_t i = 1; i < args.size(); ++i) {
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
    if (op->second.ksv) {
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
                ksv->onDone = std::move(done);
                op->second.run(*user, *ksv);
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
