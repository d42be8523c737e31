#pragma once
// The first-generation server client against the local game server: a kestrivon-server
// child process with a fresh database, the classic addresses pointed at it, the
// network system started on its own object.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "legacy/NetworkSystem.h"
#include "legacy/online/ConnectAPI.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/testing/TestDriver.h"
#include "server/FramePump.h"
#include "server/GameServerProcess.h"

class LegacyServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(GAME_DATA_DIR);
        server = std::make_unique<GameServerProcess>();
        setenv("KESTRIVON_LEGACY_SERVER_URL", server->Url().c_str(), 1);
        setenv("KESTRIVON_NEWS_URL", server->Url().c_str(), 1);
        Log::SetEcho(false);
        Log::AddListener([this](LogLevel, const std::string& message, const std::string& detail) {
            lines.push_back(detail.empty() ? message : message + " " + detail);
        });
    }
    void TearDown() override {
        unsetenv("KESTRIVON_LEGACY_SERVER_URL");
        unsetenv("KESTRIVON_NEWS_URL");
        server.reset();
    }

    // Starts the system (reading "__UserNetworkData__" as it stands now).
    void StartSystem() {
        auto* object = GameObject::Create("NetworkSystem");
        object->AddComponent<NetworkSystem>()->ForceStart();
        ASSERT_NE(NetworkSystem::API(), nullptr);
    }
    ConnectAPI& Api() { return *NetworkSystem::API(); }
    UserNetworkData& Data() { return *NetworkSystem::UserData(); }

    // Game frames, with real waits for the sockets, until done holds; then a few more
    // to show nothing else arrives.
    bool Until(const std::function<bool()>& done, double limitSeconds = 20.0) {
        const bool ok = GameFramesUntil(done, 1.0f / 32.0f, limitSeconds);
        for (int i = 0; i < 12; ++i) TestDriver::Frame(1.0f / 32.0f);
        return ok;
    }

    // Runs an int-result call; the code and the number of callbacks.
    struct IntResult {
        int calls = 0;
        int code = 0;
    };
    IntResult RunInt(const std::function<void(ConnectAPI::apicallback<int>)>& start) {
        auto got = std::make_shared<IntResult>();
        start([got](int code) {
            ++got->calls;
            got->code = code;
        });
        EXPECT_TRUE(Until([&] { return got->calls > 0; })) << "no callback";
        EXPECT_EQ(got->calls, 1);
        return *got;
    }

    int SeedAccount(const std::string& username, const std::string& password, const HookFields& extra = {}) {
        HookFields fields = {{"username", username}, {"password", password}};
        fields.insert(fields.end(), extra.begin(), extra.end());
        return std::stoi(server->Hook("seed_fg_account", fields));
    }
    // Logs in through the client (sets uid in memory).
    int LoginAs(const std::string& username, const std::string& password = "secret1", const HookFields& extra = {}) {
        const int uid = SeedAccount(username, password, extra);
        auto r = RunInt([&](auto cb) { Api().LoginServer(username, password, cb); });
        EXPECT_EQ(r.code, ConnectCode::LOGIN_SUCCESS);
        return uid;
    }
    void Answer(const std::string& body, int count = 1) {
        server->Fault("kestrivonre/connection.php", "body", {{"msg", body}}, count);
    }
    bool Logged(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<GameServerProcess> server;
    std::vector<std::string> lines;
};
