#pragma once
// The game-server client against the local game server: a kestrivon-server child
// process with a fresh database per test, the client pointed at it, the log captured.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/VexaManager.h"
#include "online/messages/NetworkMsg_Account.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "server/FramePump.h"
#include "server/GameServerProcess.h"

// What one callback received (a copy of the typed record when it was one).
template <class T>
struct Received {
    int calls = 0;
    bool isSuccess = false;
    std::string error;
    bool typed = false;
    T reply{};
    const NetworkMsg* address = nullptr;
    bool beforeReturn = false;  // the callback ran before the operation returned
};

class LocalServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(GAME_DATA_DIR);
        server = std::make_unique<GameServerProcess>();
        setenv("KESTRIVON_SERVER_URL", server->Url().c_str(), 1);
        Log::SetEcho(false);
        Log::AddListener([this](LogLevel level, const std::string& message, const std::string& detail) {
            lines.push_back({level, detail.empty() ? message : message + " " + detail});
        });
    }
    void TearDown() override {
        unsetenv("KESTRIVON_SERVER_URL");
        server.reset();
    }

    // Starts an operation and runs frames until it called back, then a few more to
    // show that it calls back only once.
    template <class T>
    Received<T> Run(const std::function<void(OnNetworkMsgCallback)>& start, double limitSeconds = 20.0) {
        auto got = std::make_shared<Received<T>>();
        auto returned = std::make_shared<bool>(false);
        start([got, returned](const NetworkMsg& msg) {
            ++got->calls;
            got->isSuccess = msg.isSuccess;
            got->error = msg.error;
            got->address = &msg;
            got->beforeReturn = !*returned;
            if (auto* typed = msg.As<T>()) {
                got->typed = true;
                got->reply = *typed;
            }
        });
        *returned = true;
        EXPECT_TRUE(PumpFramesUntil([&] { return got->calls > 0; }, limitSeconds)) << "no callback";
        PumpFrames(3);
        EXPECT_EQ(got->calls, 1);
        return *got;
    }

    // An account on the server, logged in through the client (its token stored).
    long long LoginAs(const std::string& username, const std::string& password = "secret-pass") {
        const long long uid = server->SeedAccount(username, password);
        auto got = Run<NetworkMsg_Login>(
            [&](OnNetworkMsgCallback cb) { VexaManager::Instance().Login(username, password, std::move(cb)); });
        EXPECT_TRUE(got.isSuccess) << got.error;
        return uid;
    }

    // The requests of one path the server received, and the field names of the last.
    nlohmann::json Requests(const std::string& path) { return server->Requests(path); }
    size_t RequestCount(const std::string& path) { return Requests(path).size(); }
    // The next `count` calls of a path answer this status and body.
    void Answer(const std::string& path, const std::string& body, int status = 200, int count = 1000) {
        server->Fault(path, "raw", {{"status", std::to_string(status)}, {"msg", body}}, count);
    }
    std::vector<std::string> LastFields(const std::string& path) {
        auto requests = Requests(path);
        if (requests.empty()) return {"<no request>"};
        return GameServerProcess::FieldNames(requests.back());
    }
    std::string LastValue(const std::string& path, const std::string& field) {
        auto requests = Requests(path);
        if (requests.empty()) return "<no request>";
        return GameServerProcess::FieldValue(requests.back(), field);
    }

    bool Logged(LogLevel level, const std::string& part) const {
        for (const auto& l : lines)
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }
    bool LoggedAnywhere(const std::string& part) const {
        for (const auto& l : lines)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }

    struct Line {
        LogLevel level;
        std::string text;
    };
    std::unique_ptr<GameServerProcess> server;
    std::vector<Line> lines;
};
